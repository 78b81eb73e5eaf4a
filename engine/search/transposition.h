// The transposition table: what earlier searches learned of a position (its best move, a score
// and whether that score is exact or a bound), shared by every search thread without locks.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    // The table takes its memory when a search first needs it (Reserve), not before.
    explicit TranspositionTable(std::size_t bytes = kDefaultTableBytes);
    // Makes the table, every slot empty, unless it is made already.
    void Reserve();
    bool reserved() const { return table_ != nullptr; }

    bool Probe(std::uint64_t key, TableEntry& entry) const;
    void Store(std::uint64_t key, const TableEntry& entry);
    // Forgets every entry; only between searches.
    void Clear();
    // A new search: older entries give way first.
    void NextGeneration() { generation_ = (generation_ + 1) & 0x3f; }
    std::size_t bytes() const { return slots_ * sizeof(Slot); }

private:
    // The key is kept XOR-ed with the data, so a slot torn by two threads writing at once reads
    // as empty rather than as another position's entry. Both words are read and written as
    // atomics; the slots are plain words so that the table can come zeroed from the system, its
    // pages touched only as searches fill them.
    struct Slot {
        std::uint64_t check;
        std::uint64_t data;
    };
    static std::uint64_t Load(std::uint64_t& word) {
        return std::atomic_ref<std::uint64_t>(word).load(std::memory_order_relaxed);
    }
    static void Save(std::uint64_t& word, std::uint64_t value) {
        std::atomic_ref<std::uint64_t>(word).store(value, std::memory_order_relaxed);
    }
    static std::uint64_t Pack(const TableEntry& e, unsigned generation);
    static TableEntry Unpack(std::uint64_t data);

    // The slots' memory comes straight from the system, zeroed, in large pages where it can:
    // a search probes it at random, and small pages would cost a page-table walk on most probes.
    struct FreeSlots {
        std::size_t bytes;
        void operator()(Slot* table) const;
    };
    std::size_t slots_ = 0;  // a power of two
    std::unique_ptr<Slot[], FreeSlots> table_;
    unsigned generation_ = 0;
};

}  // namespace corvantis::search
