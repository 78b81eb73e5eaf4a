// The moves of the rules core that the searcher makes at every node, inline: make and unmake with
// the captures and the King's capture, and the writes of a cell they are made of.
#pragma once

#include "engine/rules/position.h"

namespace corvantis::rules {

namespace detail {

// Captures are looked for left, right, down, up.
inline constexpr int kCaptureOrder[4] = {-1, 1, kStride, -kStride};

// No slide ends on a Home cell, so in Make a target that held one of these two kinds marks the
// King's entry into Home.
constexpr bool IsBlockedHome(std::uint8_t piece) {
    return piece == kCorner || piece == kHome;
}

// The index into `list_`, `count_` and `encloses_`: the King shares 0 with the defenders. Home
// cells and empty cells give 0 as well, so callers must pass a piece.
constexpr int SideOf(std::uint8_t piece) {
    return piece == kAttacker ? 1 : 0;
}

}  // namespace detail

// Looks at the centre alone; that `to` is empty is the caller's to ensure.
inline bool Position::MayStop(std::uint8_t piece, int to) const {
    switch (rules_.centre) {
        case Restriction::KingOnly:
            return to != centre_ || piece == kKing;
    }
    return false;
}

// The caller has walked from `from` over empty cells and stopped on `t`, so `t != from + d` means
// that at least one empty cell was crossed. With 11 columns, a King on column 9 walking right to a
// Home cell on column 11 has crossed column 10 and enters; from column 10 he needs the rule that
// lets him step into a corner from beside it.
inline bool Position::EntersHome(int from, int d, int t) const {
    if (!detail::IsBlockedHome(Cell(t))) return false;
    // The Home cell at the outer end of the line.
    const bool lineEnd = (d == -1 && ColOf(t) == 1) || (d == 1 && ColOf(t) == cols_) ||
                         (d == -kStride && RowOf(t) == 1) || (d == kStride && RowOf(t) == rows_);
    switch (rules_.homeEntry) {
        case HomeEntry::KingAtLineEnd:
            // At least one empty cell walked.
            return lineEnd && t != from + d;
        case HomeEntry::KingAtLineEndOrFromBesideCorner:
            return lineEnd && (t != from + d || (IsCorner(t) && IsNextToHome(from)));
        case HomeEntry::KingSlides:
            return true;
    }
    return false;
}

// Keeps `cell_`, `kindRow_` and `kindCol_` in step, and nothing else: the hash, the piece lists
// and `king_` are the caller's work. The old kind is read from the cell itself, so its bits are
// cleared whatever stood there.
inline void Position::SetCell(int index, std::uint8_t piece) {
    const auto i = static_cast<std::size_t>(index);
    const int r = RowOf(index), c = ColOf(index);
    const auto slot = RowSlot(r);
    const std::uint8_t old = cell_[i];
    const auto bit = static_cast<std::uint16_t>(1u << c);
    kindRow_[old][slot] &= static_cast<std::uint16_t>(~bit);
    kindRow_[piece][slot] |= bit;
    const auto colSlot = RowSlot(c);
    const auto rowBit = static_cast<std::uint16_t>(1u << r);
    kindCol_[old][colSlot] &= static_cast<std::uint16_t>(~rowBit);
    kindCol_[piece][colSlot] |= rowBit;
    cell_[i] = piece;
}

// The last piece of the list fills the gap, so the list stays dense but changes order: taking 40
// from {40, 55, 70} leaves {70, 55}. Whoever wants to undo this must note `where_` beforehand. The
// piece must be read before SetCell empties the cell, since the key and the list depend on it.
inline void Position::Remove(int index) {
    const auto i = static_cast<std::size_t>(index);
    const std::uint8_t piece = cell_[i];
    hash_ ^= PieceKey(piece, index);
    const int side = detail::SideOf(piece);
    const std::uint16_t last = list_[side][static_cast<std::size_t>(--count_[side])];
    list_[side][where_[i]] = last;
    where_[last] = where_[i];
    SetCell(index, kEmpty);
}

// Tests the King where he stands, so Make asks it only after an attackers' move; a King who steps
// between attackers himself is not taken. With `edgeHostileToKing`, a King on an edge needs only
// the three sides on the board closed: on column 1, those above, below and to the right.
inline bool Position::KingCapturedNow() const {
    switch (rules_.kingCapture) {
        case KingCapture::FourSides:
        case KingCapture::TwoSides:
            // Taken only by the move that closes in on him: never standing.
            return false;
        case KingCapture::Surrounded: {
            const int k = king_;
            const int r = RowOf(k), c = ColOf(k);
            const bool up = hostileToKing_[Cell(k - kStride)];
            const bool down = hostileToKing_[Cell(k + kStride)];
            const bool left = hostileToKing_[Cell(k - 1)];
            const bool right = hostileToKing_[Cell(k + 1)];
            const bool edge = rules_.edgeHostileToKing;
            return (edge &&
                    ((c == 1 && up && down && right) || (c == cols_ && up && down && left) ||
                     (r == 1 && left && right && down) || (r == rows_ && left && right && up))) ||
                   (up && down && left && right);
        }
    }
    return false;
}

inline bool Position::KingHomeAt(int index) const {
    return (flags_[static_cast<std::size_t>(index)] & kKingHomeFlag) != 0;
}

// Only lists what the move takes, in the order Undo promises; Make does the removing. The mover
// must already stand on `to`.
inline int Position::CaptureFor(int to, std::uint8_t mover,
                                std::array<std::uint16_t, kMaxCaptures>& at) const {
    if (mover == kKing && !rules_.kingArmed) return 0;
    const int side = detail::SideOf(mover);
    // Most moves end beside no enemy piece at all (a shieldwall, too, starts beside the mover).
    const unsigned beside = (1u << Cell(to - 1)) | (1u << Cell(to + 1)) |
                            (1u << Cell(to + kStride)) | (1u << Cell(to - kStride));
    // One bit per kind: for an attacker the mask is 4 + 8 = 12. Neighbours empty, empty, attacker
    // and wall give 1 + 2 + 64 = 67, which shares no bit with 12, so nothing can be taken.
    const unsigned enemies = side == 1 ? (1u << kDefender) | (1u << kKing) : 1u << kAttacker;
    if ((beside & enemies) == 0) return 0;
    const auto& encloses = encloses_[static_cast<std::size_t>(side)];
    int n = 0;
    for (const int d : detail::kCaptureOrder) {
        const std::uint8_t next = Cell(to + d);
        // HostileKind rather than Cell, so that an empty throne can close a capture where the
        // rules make it hostile.
        const std::uint8_t far = HostileKind(to + 2 * d);
        if (side == 1) {
            if ((next == kDefender || next == kKing) && encloses[far]) {
                if (next == kKing) {
                    switch (rules_.kingCapture) {
                        case KingCapture::Surrounded:
                            // Ends the whole scan, not just this direction: pieces found in
                            // earlier directions are kept, while later directions and the
                            // shieldwall are not looked at. The order of `kCaptureOrder` therefore
                            // affects the result.
                            return n;
                        case KingCapture::FourSides:
                        case KingCapture::TwoSides:
                            continue;  // his capture is judged on its own
                    }
                }
                at[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(to + d);
            }
        } else if (next == kAttacker && encloses[far]) {
            at[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(to + d);
        }
    }
    if (rules_.shieldwall != Shieldwall::None && IsEdge(to)) n = ShieldwallFor(to, mover, at, n);
    return n;
}

// The move must be legal for the side to move, as nothing is checked here. `toMove_` changes only
// at the end, so every test on the way reads it as the side that moved.
inline void Position::Make(Move m, Undo& undo) {
    const int from = FromOf(m), to = ToOf(m);
    const auto fi = static_cast<std::size_t>(from), ti = static_cast<std::size_t>(to);
    undo.hash = hash_;
    undo.move = m;
    undo.end = end_;
    undo.targetBefore = cell_[ti];
    const std::uint8_t piece = cell_[fi];
    const int side = detail::SideOf(piece);
    // The piece keeps its place in its side's list.
    hash_ ^= PieceKey(piece, from) ^ PieceKey(piece, to);
    list_[side][where_[fi]] = static_cast<std::uint16_t>(to);
    where_[ti] = where_[fi];
    SetCell(to, piece);
    // A corner the King leaves is Home again.
    undo.originAfter = (flags_[fi] & kCornerFlag) ? kCorner : kEmpty;
    SetCell(from, undo.originAfter);
    // Must come before the tests below, which look for the King at `king_`.
    if (piece == kKing) king_ = to;

    undo.captured = 0;
    // A move that ends the game by one of the first tests takes no pieces: those it encloses stay
    // on the board and `captured` stays 0.
    bool capturing = true;
    if (toMove_ == Side::Attackers) {
        if (KingCapturedNow()) {
            end_ = End::KingCaptured;
            capturing = false;
        }
    } else if (detail::IsBlockedHome(undo.targetBefore)) {
        end_ = End::KingEnteredHome;
        capturing = false;
    } else if (KingHomeAt(king_)) {
        switch (rules_.kingHome) {
            case KingHome::HomeCell:
                end_ = End::KingOnCorner;
                break;
            case KingHome::HomeOrBesideCorner:
                end_ = End::KingBesideCorner;
                break;
            case KingHome::EdgeCell:
                end_ = End::KingOnEdge;
                break;
        }
        capturing = false;
    }
    if (capturing) {
        undo.captured = static_cast<std::uint8_t>(CaptureFor(to, piece, undo.capturedAt));
        for (int n = 0; n < undo.captured; ++n) {
            const int at = undo.capturedAt[static_cast<std::size_t>(n)];
            // Noted just before each removal, not for all at once, because an earlier removal may
            // have moved this piece. Taking 40 and then 70 from {40, 55, 70} records slot 0 both
            // times, since 70 filled the gap that 40 left.
            undo.capturedSlot[static_cast<std::size_t>(n)] = where_[static_cast<std::size_t>(at)];
            Remove(at);
        }
        // The ends that come after the captures, asked only where the rules know them.
        End end = End::None;
        if (toMove_ == Side::Attackers) {
            // KingCapturedNow answers false for `FourSides` and `TwoSides`, so under those rules
            // the King's capture has to come from this call.
            if (rules_.kingCapture != KingCapture::Surrounded || rules_.encirclement)
                end = EndAfterAttackers(to);
        } else if (rules_.edgeFort) {
            end = EndAfterDefenders();
        }
        if (end != End::None) end_ = end;
    }
    toMove_ = Other(toMove_);
    hash_ ^= AttackersToMoveKey();
}

// Takes back the latest Make, with the Undo it filled; moves must be unmade in reverse order. The
// side is switched back first, so that `toMove_` again names the mover.
inline void Position::Unmake(const Undo& undo) {
    toMove_ = Other(toMove_);
    const int from = FromOf(undo.move), to = ToOf(undo.move);
    const auto fi = static_cast<std::size_t>(from), ti = static_cast<std::size_t>(to);
    // Taken pieces come back as plain attackers or defenders, so the King must never be among
    // `capturedAt`.
    const std::uint8_t enemy = toMove_ == Side::Attackers ? kDefender : kAttacker;
    const int enemySide = toMove_ == Side::Attackers ? 0 : 1;
    // Runs backwards to mirror Remove: the piece that filled the gap returns to the end of the
    // list and the taken one gets its slot back. From {55}, restoring 70 at slot 0 gives {70, 55},
    // then 40 at slot 0 gives {40, 55, 70}, the order before the move.
    for (int n = undo.captured - 1; n >= 0; --n) {
        const int at = undo.capturedAt[static_cast<std::size_t>(n)];
        const int slot = undo.capturedSlot[static_cast<std::size_t>(n)];
        auto& list = list_[static_cast<std::size_t>(enemySide)];
        const std::uint16_t moved = list[static_cast<std::size_t>(slot)];
        list[static_cast<std::size_t>(count_[enemySide])] = moved;
        where_[moved] = static_cast<std::uint8_t>(count_[enemySide]);
        ++count_[enemySide];
        list[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(at);
        where_[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(slot);
        SetCell(at, enemy);
    }
    const std::uint8_t piece = cell_[ti];
    const int side = detail::SideOf(piece);
    list_[side][where_[ti]] = static_cast<std::uint16_t>(from);
    where_[fi] = where_[ti];
    SetCell(from, piece);
    SetCell(to, undo.targetBefore);
    if (piece == kKing) king_ = from;
    end_ = undo.end;
    // Copied back rather than worked out, which is why the steps above leave the hash alone.
    hash_ = undo.hash;
}

// Fills in only the hash, so this Undo belongs to UnmakeNull and must not be given to Unmake. No
// piece moves, so `end_` stays as it is.
inline void Position::MakeNull(Undo& undo) {
    undo.hash = hash_;
    toMove_ = Other(toMove_);
    hash_ ^= AttackersToMoveKey();
}

inline void Position::UnmakeNull(const Undo& undo) {
    toMove_ = Other(toMove_);
    hash_ = undo.hash;
}

}  // namespace corvantis::rules
