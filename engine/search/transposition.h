// The transposition table: what earlier searches learned of a position (its best move, a score
// and whether that score is exact or a bound), shared by every search thread without locks.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/rules/position.h"

namespace corvantis::search {

// The table's size unless a caller asks for another: the one place it is set.
inline constexpr std::size_t kDefaultTableBytes = std::size_t{64} << 20;

enum class Bound : std::uint8_t { None = 0, Upper = 1, Lower = 2, Exact = 3 };

struct TableEntry {
    rules::Move move = rules::kNoMove;
    int score = 0;
    int depth = 0;
    Bound bound = Bound::None;
};

class TranspositionTable {
public:
    explicit TranspositionTable(std::size_t bytes = kDefaultTableBytes);

    bool Probe(std::uint64_t key, TableEntry& entry) const;
    void Store(std::uint64_t key, const TableEntry& entry);
    void Clear();
    // A new search: older entries give way first.
    void NextGeneration() { generation_ = (generation_ + 1) & 0x3f; }
    std::size_t bytes() const { return slots_ * sizeof(Slot); }

private:
    // The key is kept XOR-ed with the data, so a slot torn by two threads writing at once reads
    // as empty rather than as another position's entry.
    struct Slot {
        std::atomic<std::uint64_t> check{0};
        std::atomic<std::uint64_t> data{0};
    };
    static std::uint64_t Pack(const TableEntry& e, unsigned generation);
    static TableEntry Unpack(std::uint64_t data);

    std::size_t slots_ = 0;  // a power of two
    std::unique_ptr<Slot[]> table_;
    unsigned generation_ = 0;
};

}  // namespace corvantis::search
