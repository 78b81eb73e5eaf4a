#include "engine/search/transposition.h"

#include <algorithm>
#include <bit>

namespace corvantis::search {

using namespace rules;

namespace {

constexpr std::uint64_t kMoveBits = 0x3ffff;  // two cell numbers of nine bits

std::uint64_t GenerationOf(std::uint64_t data) {
    return data >> 44 & 0x3f;
}
int DepthOf(std::uint64_t data) {
    return static_cast<int>(data >> 34 & 0xff);
}

}  // namespace

TranspositionTable::TranspositionTable(std::size_t bytes) {
    std::size_t slots = std::bit_floor(std::max<std::size_t>(bytes / sizeof(Slot), 2));
    slots_ = slots;
    table_ = std::make_unique<Slot[]>(slots_);
}

std::uint64_t TranspositionTable::Pack(const TableEntry& e, unsigned generation) {
    const std::uint64_t move =
        static_cast<std::uint64_t>(FromOf(e.move)) | static_cast<std::uint64_t>(ToOf(e.move)) << 9;
    const auto score = static_cast<std::uint64_t>(static_cast<std::uint16_t>(e.score));
    const auto depth = static_cast<std::uint64_t>(e.depth < 0 ? 0 : e.depth > 255 ? 255 : e.depth);
    return move | score << 18 | depth << 34 | static_cast<std::uint64_t>(e.bound) << 42 |
           static_cast<std::uint64_t>(generation) << 44;
}

TableEntry TranspositionTable::Unpack(std::uint64_t data) {
    TableEntry e;
    const int from = static_cast<int>(data & 0x1ff), to = static_cast<int>(data >> 9 & 0x1ff);
    e.move = (data & kMoveBits) ? MakeMoveOf(from, to) : kNoMove;
    e.score = static_cast<std::int16_t>(static_cast<std::uint16_t>(data >> 18 & 0xffff));
    e.depth = DepthOf(data);
    e.bound = static_cast<Bound>(data >> 42 & 3);
    return e;
}

bool TranspositionTable::Probe(std::uint64_t key, TableEntry& entry) const {
    const std::size_t base = static_cast<std::size_t>(key) & (slots_ - 1) & ~std::size_t{1};
    for (std::size_t i = base; i < base + 2; ++i) {
        const std::uint64_t data = table_[i].data.load(std::memory_order_relaxed);
        const std::uint64_t check = table_[i].check.load(std::memory_order_relaxed);
        if ((check ^ data) == key && data != 0) {
            entry = Unpack(data);
            return true;
        }
    }
    return false;
}

void TranspositionTable::Store(std::uint64_t key, const TableEntry& entry) {
    const std::size_t base = static_cast<std::size_t>(key) & (slots_ - 1) & ~std::size_t{1};
    // The slot of the same position, else the shallower or older of the two.
    std::size_t chosen = base;
    int worst = 1 << 30;
    for (std::size_t i = base; i < base + 2; ++i) {
        const std::uint64_t data = table_[i].data.load(std::memory_order_relaxed);
        const std::uint64_t check = table_[i].check.load(std::memory_order_relaxed);
        if ((check ^ data) == key) {
            // Keep a deeper result of the same search unless this one is exact.
            if (GenerationOf(data) == generation_ && DepthOf(data) > entry.depth + 2 &&
                entry.bound != Bound::Exact) {
                return;
            }
            chosen = i;
            break;
        }
        const int value = (GenerationOf(data) == generation_ ? 256 : 0) + DepthOf(data);
        if (value < worst) {
            worst = value;
            chosen = i;
        }
    }
    TableEntry stored = entry;
    if (stored.move == kNoMove) {
        TableEntry old;
        if (Probe(key, old)) stored.move = old.move;
    }
    const std::uint64_t data = Pack(stored, generation_);
    table_[chosen].data.store(data, std::memory_order_relaxed);
    table_[chosen].check.store(key ^ data, std::memory_order_relaxed);
}

void TranspositionTable::Clear() {
    for (std::size_t i = 0; i < slots_; ++i) {
        table_[i].data.store(0, std::memory_order_relaxed);
        table_[i].check.store(0, std::memory_order_relaxed);
    }
    generation_ = 0;
}

}  // namespace corvantis::search
