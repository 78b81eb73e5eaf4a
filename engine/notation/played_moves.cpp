/*
 * Translates between the rules core, which numbers cells by index, and the notation, which names
 * them by row and column. A grid becomes a position by way of a layout line, so LayoutOfPosition's
 * checks apply to it. A move is recorded by making it on a copy and reading what happened, and a
 * record is turned into a move by finding it among the generated legal moves. MoveOfRecord uses
 * RecordOfMove to learn what a move captures.
 */
#include "engine/notation/played_moves.h"

#include <algorithm>

namespace corvantis::notation {

namespace {

CellRef CellOf(int index) {
    return {rules::RowOf(index), rules::ColOf(index)};
}

bool Before(CellRef a, CellRef b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
}

}  // namespace

PositionGrid GridOf(const rules::Position& position) {
    PositionGrid grid = EmptyGrid({position.rows(), position.cols()});
    for (int row = 1; row <= position.rows(); ++row) {
        for (int col = 1; col <= position.cols(); ++col) {
            char& cell = grid.at({row, col});
            // Other values leave the cell as EmptyGrid filled it, with kEmptySpace.
            switch (position.at(rules::IndexOf(row, col))) {
                case rules::kAttacker:
                    cell = 't';
                    break;
                case rules::kDefender:
                    cell = 'T';
                    break;
                case rules::kKing:
                    cell = 'K';
                    break;
                default:
                    break;
            }
        }
    }
    return grid;
}

Result<rules::Position> PositionOfGrid(const PositionGrid& grid, rules::Side toMove,
                                       const rules::RuleSet& rules) {
    using R = Result<rules::Position>;
    const Result<std::string> layout = LayoutOfPosition(grid);
    if (!layout) return R::Fail(layout.error());
    // CannotPlay answers with the reason, so an empty string means that the board suits the rules.
    if (std::string why = rules::CannotPlay(rules, grid.size.rows, grid.size.cols); !why.empty())
        return R::Fail(why);
    Board board;
    board.homeCells = rules.homeCells;
    board.SetupBoard(grid.size.rows, grid.size.cols);
    // The first four characters are the rows and columns, already given to SetupBoard; what is
    // decoded starts at the King's cell. Of "07070404..." the board gets "0404...".
    board.DecodeBoardState(std::string_view(layout.value()).substr(4));
    return R::Ok(rules::Position::FromBoard(board, toMove, rules));
}

MoveRecord RecordOfMove(const rules::Position& before, rules::Move move) {
    MoveRecord record;
    const int from = rules::FromOf(move);
    record.from = CellOf(from);
    record.to = CellOf(rules::ToOf(move));
    if (before.at(from) == rules::kKing) record.piece = 'K';
    // Captures and the end of the game are known only once the move is made, so it is made on a
    // copy and `before` stays as it was.
    rules::Position after = before;
    rules::Undo undo;
    after.Make(move, undo);
    for (int n = 0; n < undo.captured; ++n)
        record.captures.push_back({0, CellOf(undo.capturedAt[static_cast<std::size_t>(n)])});
    switch (rules::OutcomeOf(after.end())) {
        case rules::Outcome::AttackersWin:
            // When the attackers win in another way than by taking the King, the record keeps its
            // default mark.
            if (after.end() == rules::End::KingCaptured) record.mark = MoveMark::KingCaptured;
            break;
        case rules::Outcome::DefendersWin:
            // An edge fort is OpenTafl's "edge fort escape".
            record.mark = MoveMark::KingEscaped;
            break;
        case rules::Outcome::None:
            break;
    }
    return record;
}

Result<rules::Move> MoveOfRecord(const rules::Position& position, const MoveRecord& record) {
    using R = Result<rules::Move>;
    const BoardSize size{position.rows(), position.cols()};
    if (record.resigns) return R::Fail("a resignation moves no piece");
    if (record.kind != "-") return R::Fail("the game has no jumps and no berserk moves");
    // Tested before IndexOf, so that only cells of this board are turned into indices.
    if (!size.Contains(record.from) || !size.Contains(record.to))
        return R::Fail("the move leaves the board");
    const rules::Move move = rules::MakeMoveOf(rules::IndexOf(record.from.row, record.from.col),
                                               rules::IndexOf(record.to.row, record.to.col));
    rules::MoveList legal;
    position.GenerateMoves(legal);
    if (std::find(legal.begin(), legal.end(), move) == legal.end()) {
        return R::Fail(
            "it is not a legal move of the " +
            std::string(position.toMove() == rules::Side::Attackers ? "attackers" : "defenders"));
    }
    if (record.captures.empty()) return R::Ok(move);
    std::vector<CellRef> listed, taken;
    for (const CapturedPiece& piece : record.captures) listed.push_back(piece.cell);
    for (const CapturedPiece& piece : RecordOfMove(position, move).captures)
        taken.push_back(piece.cell);
    // Both lists are sorted because their order may differ. Repeats still count: a record that
    // lists one captured cell twice does not match a move that captures it once.
    std::sort(listed.begin(), listed.end(), Before);
    std::sort(taken.begin(), taken.end(), Before);
    if (listed != taken) {
        std::string cells;
        for (CellRef cell : taken) cells += (cells.empty() ? "" : ", ") + SpaceName(cell, size);
        return R::Fail("the captures it lists are not the move's own (" +
                       (cells.empty() ? std::string("none") : cells) + ")");
    }
    return R::Ok(move);
}

}  // namespace corvantis::notation
