/*
 * Keeps search results in an array of slots taken in pairs: the low bits of a key choose the pair,
 * and looking up or storing touches only those two slots. Each result is packed into one 64-bit
 * word together with the number of the search that wrote it, which decides what gives way when a
 * pair is full. Reserve must come before Probe or Store, which index the memory without asking
 * whether it is there.
 */
#include "engine/search/transposition.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace corvantis::search {

using namespace rules;

namespace {

constexpr std::uint64_t kMoveBits = 0x3ffff;  // two cell numbers of nine bits

// Six bits, the width at which NextGeneration wraps.
std::uint64_t GenerationOf(std::uint64_t data) {
    return data >> 44 & 0x3f;
}
int DepthOf(std::uint64_t data) {
    return static_cast<int>(data >> 34 & 0xff);
}

}  // namespace

// Rounded down to a power of two so that a mask can pick the slot: 3 MiB holds 196608 slots of 16
// bytes and gives 131072. At least two, so that one whole pair exists.
TranspositionTable::TranspositionTable(std::size_t bytes)
    : slots_(std::bit_floor(std::max<std::size_t>(bytes / sizeof(Slot), 2))) {}

void TranspositionTable::Reserve() {
    if (table_) return;
    const std::size_t bytes = slots_ * sizeof(Slot);
    // Zeroed memory: every slot empty.
#ifdef __linux__
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    madvise(memory, bytes, MADV_HUGEPAGE);  // a hint only: small pages work too
#else
    void* memory = std::calloc(slots_, sizeof(Slot));
    if (!memory) throw std::bad_alloc();
#endif
    // The deleter carries the size because munmap must be told the length.
    table_ = std::unique_ptr<Slot[], FreeSlots>(static_cast<Slot*>(memory), FreeSlots{bytes});
}

void TranspositionTable::FreeSlots::operator()(Slot* table) const {
#ifdef __linux__
    munmap(table, bytes);
#else
    std::free(table);
#endif
}

std::uint64_t TranspositionTable::Pack(const TableEntry& e, unsigned generation) {
    const std::uint64_t move =
        static_cast<std::uint64_t>(FromOf(e.move)) | static_cast<std::uint64_t>(ToOf(e.move)) << 9;
    // Cast to 16 bits first, or the sign bits of a negative score would overwrite the fields
    // above: -1 is stored as 0xffff and Unpack's signed cast makes it -1 again.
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
    // Clearing the lowest bit gives the even slot of the pair: with 8 slots, key 13 masks to 5,
    // then to 4, so slots 4 and 5 are searched.
    const std::size_t base = static_cast<std::size_t>(key) & (slots_ - 1) & ~std::size_t{1};
    for (std::size_t i = base; i < base + 2; ++i) {
        const std::uint64_t data = Load(table_[i].data);
        const std::uint64_t check = Load(table_[i].check);
        // An empty slot is zero in both words and would match key 0 without the second test.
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
        const std::uint64_t data = Load(table_[i].data);
        const std::uint64_t check = Load(table_[i].check);
        if ((check ^ data) == key) {
            // Keep a deeper result of the same search unless this one is exact.
            if (GenerationOf(data) == generation_ && DepthOf(data) > entry.depth + 2 &&
                entry.bound != Bound::Exact) {
                return;
            }
            chosen = i;
            break;
        }
        // 256 is more than the greatest depth, 255, so an entry of another generation goes before
        // one of the current search, however deep it is.
        const int value = (GenerationOf(data) == generation_ ? 256 : 0) + DepthOf(data);
        if (value < worst) {
            worst = value;
            chosen = i;
        }
    }
    TableEntry stored = entry;
    if (stored.move == kNoMove) {
        TableEntry old;
        // A result without a move inherits the one already known for this position; this has to
        // happen before the slot is overwritten.
        if (Probe(key, old)) stored.move = old.move;
    }
    const std::uint64_t data = Pack(stored, generation_);
    Save(table_[chosen].data, data);
    Save(table_[chosen].check, key ^ data);
}

void TranspositionTable::Clear() {
    if (table_) std::memset(table_.get(), 0, slots_ * sizeof(Slot));
    // Back to the start as well, so that replacement after clearing goes as in a new table.
    generation_ = 0;
}

}  // namespace corvantis::search
