/*
 * Replays games in both directions between records and the rules core. Each way builds the start
 * position, starts a referee on it and judges it, then takes the moves in order: check the move,
 * make it, and let the referee give the new result. That result decides whether another move may
 * follow, so a game already over at its start takes none. A resignation sets the result without
 * touching the position or the list of moves.
 */
#include "engine/notation/recorded_game.h"

#include <algorithm>

#include "engine/notation/played_moves.h"
#include "engine/notation/rule_set_records.h"

namespace corvantis::notation {

namespace {

std::string_view SideOf(rules::Side side) {
    return side == rules::Side::Attackers ? "attackers'" : "defenders'";
}

}  // namespace

Result<RecordedGame> GameOfRecord(const GameRecord& record) {
    using R = Result<RecordedGame>;
    // Stays 0, which stands for no known line, when the record has no rules tag; of several, the
    // last one counts.
    int rulesLine = 0;
    for (const GameTag& tag : record.tags) {
        if (tag.key == "rules") rulesLine = tag.line;
    }
    const RulesRecord rulesRecord = RulesOf(record);
    const Result<rules::RuleSet> set = RuleSetOf(rulesRecord);
    if (!set) return R::Fail("the rules tag: " + set.error(), rulesLine);
    RecordedGame game;
    game.rules = set.value();
    // The position is played under the rules as AtBoard gives them, while `game.rules` keeps the
    // set as it was found.
    const rules::RuleSet played = game.rules.AtBoard();
    const PositionGrid start = StartOf(record);
    const Result<std::string> layout = LayoutOfPosition(start);
    if (!layout) return R::Fail("the start: " + layout.error(), rulesLine);
    game.layout = layout.value();
    const rules::Side first = played.firstToMove;
    const Result<rules::Position> startPosition = PositionOfGrid(start, first, played);
    if (!startPosition) return R::Fail("the start: " + startPosition.error(), rulesLine);
    rules::Position p = startPosition.value();
    rules::Referee referee;
    referee.Start(p);
    // Judged before the first move, so that a start which already ends the game refuses any move
    // after it.
    game.result = referee.Judge(p);
    const BoardSize size{p.rows(), p.cols()};
    for (const GameTurn& turn : record.turns) {
        if (!IsMainTurn(turn)) continue;
        for (const std::string& text : turn.moves) {
            const MoveRecord move = ReadMoveRecord(text, size).value();
            // Made before the move is played, since p.toMove() must still name the side whose move
            // this is.
            const std::string where = "turn " + turn.address + ", the " +
                                      std::string(SideOf(p.toMove())) + " move " + text;
            if (game.result.over())
                return R::Fail(where + " comes after the end of the game", turn.line);
            // No move is made, so p.toMove() is still the side that resigns. The result is now
            // over, and a further move in the record meets the test above.
            if (move.resigns) {
                game.resigned = true;
                game.result = rules::LossOf(p.toMove(), rules::Reason::Resigned);
                continue;
            }
            const Result<rules::Move> legal = MoveOfRecord(p, move);
            if (!legal) return R::Fail(where + ": " + legal.error(), turn.line);
            rules::Undo undo;
            p.Make(legal.value(), undo);
            // The referee needs the position after the move together with its undo, so this
            // follows Make.
            game.result = referee.Played(p, undo);
            game.moves.push_back(legal.value());
        }
    }
    return R::Ok(std::move(game));
}

std::string ResultTagOf(const rules::GameResult& result) {
    switch (result.winner) {
        case rules::Winner::Attackers:
            return "1";
        case rules::Winner::Defenders:
            return "-1";
        case rules::Winner::Draw:
            return "0";
        case rules::Winner::None:
            break;
    }
    return "?";
}

Result<GameRecord> RecordOfGame(const rules::RuleSet& rules, std::string_view layout,
                                const std::vector<rules::Move>& moves, bool resigned,
                                std::vector<GameTag> tags) {
    using R = Result<GameRecord>;
    const Result<PositionGrid> start = PositionOfLayout(layout);
    if (!start) return R::Fail(start.error());
    const Result<RulesRecord> rulesRecord = RulesRecordOf(rules, start.value());
    if (!rulesRecord) return R::Fail(rulesRecord.error());
    // Unlike GameOfRecord, this plays the rules as they are given and does not call AtBoard.
    const Result<rules::Position> startPosition =
        PositionOfGrid(start.value(), rules.firstToMove, rules);
    if (!startPosition) return R::Fail(startPosition.error());
    rules::Position p = startPosition.value();
    rules::Referee referee;
    referee.Start(p);
    rules::GameResult result = referee.Judge(p);
    std::vector<MoveRecord> records;
    for (const rules::Move m : moves) {
        // One record is kept for each move played, so records.size() + 1 is the number of the move
        // refused: after two good moves the message says "move 3".
        if (result.over() || !p.IsLegal(m)) {
            return R::Fail("move " + std::to_string(records.size() + 1) + " (" +
                           rules::MoveText(m) + ") cannot be played");
        }
        // RecordOfMove wants the position before the move, so it comes ahead of Make.
        records.push_back(RecordOfMove(p, m));
        rules::Undo undo;
        p.Make(m, undo);
        result = referee.Played(p, undo);
    }
    // A resignation in a game that the moves have already ended is left out, and the result of the
    // last move stands.
    if (resigned && !result.over()) {
        MoveRecord resignation;
        resignation.resigns = true;
        records.push_back(resignation);
        result = rules::LossOf(p.toMove(), rules::Reason::Resigned);
    }
    // Looks at the tags as they are at each call, so a tag from the caller keeps its value and
    // keeps the computed one out.
    auto given = [&tags](std::string_view key) {
        return std::any_of(tags.begin(), tags.end(),
                           [key](const GameTag& tag) { return tag.key == key; });
    };
    if (!given("result")) tags.push_back({"result", ResultTagOf(result)});
    if (result.over() && !given("termination"))
        tags.push_back({"termination", rules::EndText(rules, result)});
    if (!given("compiler")) tags.push_back({"compiler", "Corvantis"});
    // The rules come from `rulesRecord` alone; a rules tag given by the caller would be a second
    // account of them.
    std::erase_if(tags, [](const GameTag& tag) { return tag.key == "rules"; });
    return R::Ok(MakeGameRecord(std::move(tags), rulesRecord.value(), records, MoveForm::Full));
}

}  // namespace corvantis::notation
