/*
 * Turns move text into MoveRecord values and back, in two notations: the algebraic one of game
 * records and the protocol, and the fixed RRCC-RRCC one. Algebraic text is read by a Reader that
 * walks it once from left to right, each step taking its part and advancing a shared offset, and
 * the first step that fails ends the reading with a message quoting the whole text. Writing emits
 * the same parts in the same order. The board size is passed in on each call because the names of
 * the spaces are read and written relative to it.
 */
#include "engine/notation/move_record.h"

#include "engine/notation/position_record.h"

namespace corvantis::notation {

namespace {

struct MarkText {
    MoveMark mark;
    std::string_view text;
};
// Reading compares a mark with all the text that is left, so "++" cannot be taken for "+" and the
// order of the rows does not matter. Writing looks up the same table.
constexpr MarkText kMarks[] = {{MoveMark::KingThreatened, "+"},
                               {MoveMark::KingCanEscape, "-"},
                               {MoveMark::KingCaptured, "++"},
                               {MoveMark::KingEscaped, "--"}};

// A piece symbol before a space: an upper-case one always is; a lower-case one only when a file
// letter follows, since "c5" is the file c.
bool PieceBeforeSpace(std::string_view text) {
    if (text.empty() || !IsPieceSymbol(text[0])) return false;
    if (text[0] >= 'A' && text[0] <= 'Z') return true;
    return text.size() > 1 && text[1] >= 'a' && text[1] <= 'z';
}

// Holds a view of the caller's text, which must outlive the Reader, and the offset of the next
// unread character. For "Ke5-e8xe9/f8--" the steps take K, e5, -, e8, then x with e9, / with f8,
// and the rest "--" is the mark.
class Reader {
public:
    Reader(std::string_view text, BoardSize size) : text_(text), size_(size) {}

    Result<MoveRecord> Read() {
        // Tested on the whole text before anything else, since a resignation has no starting space
        // and would be refused below.
        if (text_ == "---") {
            MoveRecord resignation;
            resignation.resigns = true;
            return Result<MoveRecord>::Ok(resignation);
        }
        MoveRecord move;
        if (PieceBeforeSpace(Rest())) move.piece = text_[at_++];
        if (!Space(move.from)) return Fail("no starting space on the board");
        move.kind = Kind();
        if (move.kind.empty()) return Fail("no '-' between the spaces");
        if (!Space(move.to)) return Fail("no ending space on the board");
        if (move.from == move.to) return Fail("the piece does not move");
        if (!Rest().empty() && Rest()[0] == 'x') {
            ++at_;
            // The body runs before the first test for '/', so an 'x' with no space after it is
            // refused.
            do {
                CapturedPiece captured;
                if (PieceBeforeSpace(Rest())) captured.piece = text_[at_++];
                if (!Space(captured.cell)) return Fail("a capture names no space on the board");
                move.captures.push_back(captured);
            } while (Take('/'));
        }
        if (!Rest().empty()) {
            for (const MarkText& mark : kMarks) {
                if (Rest() == mark.text) move.mark = mark.mark;
            }
            // No row of the table holds None, so None here means that nothing matched and the
            // leftover text is refused.
            if (move.mark == MoveMark::None) {
                return Fail("'" + std::string(Rest()) + "' after the move is no mark");
            }
        }
        return Result<MoveRecord>::Ok(std::move(move));
    }

private:
    std::string_view Rest() const { return text_.substr(at_); }
    bool Take(char ch) {
        if (at_ < text_.size() && text_[at_] == ch) {
            ++at_;
            return true;
        }
        return false;
    }
    // On failure neither the cell nor the offset changes.
    bool Space(CellRef& cell) {
        std::size_t used = 0;
        const auto space = ReadSpace(Rest(), size_, used);
        if (!space) return false;
        cell = *space;
        at_ += used;
        return true;
    }
    std::string Kind() {
        // "^=" has to come before "^": otherwise the "=" would be left over and read as the start
        // of the ending space.
        for (std::string_view kind : {"^=", "^", "=", "-"}) {
            if (Rest().starts_with(kind)) {
                at_ += kind.size();
                return std::string(kind);
            }
        }
        return {};
    }
    Result<MoveRecord> Fail(const std::string& why) const {
        return Result<MoveRecord>::Fail("'" + std::string(text_) + "' is no move record: " + why);
    }

    std::string_view text_;
    BoardSize size_;
    std::size_t at_ = 0;
};

}  // namespace

Result<MoveRecord> ReadMoveRecord(std::string_view text, BoardSize size) {
    return Reader(text, size).Read();
}

std::string WriteMoveRecord(const MoveRecord& move, BoardSize size, MoveForm form) {
    if (move.resigns) return "---";
    // The simple form writes "-" whatever the kind and drops the piece, captures and mark, so
    // "Ke5^e8xe9+" comes out as "e5-e8".
    if (form == MoveForm::Simple)
        return SpaceName(move.from, size) + "-" + SpaceName(move.to, size);
    std::string text;
    if (move.piece != 0) text += move.piece;
    text += SpaceName(move.from, size) + move.kind + SpaceName(move.to, size);
    for (std::size_t i = 0; i < move.captures.size(); ++i) {
        text += i == 0 ? 'x' : '/';
        if (move.captures[i].piece != 0) text += move.captures[i].piece;
        text += SpaceName(move.captures[i].cell, size);
    }
    for (const MarkText& mark : kMarks) {
        if (mark.mark == move.mark) text += mark.text;
    }
    return text;
}

std::string CellMoveText(const MoveRecord& move) {
    return CellText(move.from.row, move.from.col) + "-" + CellText(move.to.row, move.to.col);
}

Result<MoveRecord> ReadCellMove(std::string_view text, BoardSize size) {
    auto digits = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        return true;
    };
    // The length is tested first, which keeps text[4] and both digit runs, 0 to 3 and 5 to 8,
    // inside the text.
    if (text.size() != 9 || text[4] != '-' || !digits(0, 4) || !digits(5, 4)) {
        return Result<MoveRecord>::Fail("'" + std::string(text) + "' is no move RRCC-RRCC");
    }
    MoveRecord move;
    move.from = ParseCellItem(text.substr(0, 4));
    move.to = ParseCellItem(text.substr(5, 4));
    if (!size.Contains(move.from) || !size.Contains(move.to)) {
        return Result<MoveRecord>::Fail("'" + std::string(text) + "' leaves the board");
    }
    return Result<MoveRecord>::Ok(std::move(move));
}

}  // namespace corvantis::notation
