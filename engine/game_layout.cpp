// A fresh game on a layout line, the one way every layout file, the console and the tests start
// one, and the rules the games started from now on play by.
#include "engine/game.h"

#include <algorithm>

namespace corvantis {

bool Game::StartLayout(std::string_view line, const std::string& name, std::string* problem) {
    auto refuse = [problem](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    if (line.empty()) return refuse("the first line is empty");
    auto field = [line](std::size_t at) {
        return LeadingNumber(line.substr(std::min(at, line.size()), 2));
    };
    const long long rows = field(0), cols = field(2), kingRow = field(4), kingCol = field(6);
    if (rows < 1 || rows > kMaxBoardSize || cols < 1 || cols > kMaxBoardSize) {
        return refuse("the board size " + std::to_string(rows) + " x " + std::to_string(cols) +
                      " is outside 1..14");
    }
    if (kingRow < 1 || kingRow > rows || kingCol < 1 || kingCol > cols) {
        return refuse("the King at row " + std::to_string(kingRow) + ", column " +
                      std::to_string(kingCol) + " is not on a playing cell of the " +
                      std::to_string(rows) + " x " + std::to_string(cols) + " board");
    }
    if (std::string why = rules::CannotPlay(rules_, static_cast<int>(rows), static_cast<int>(cols));
        !why.empty()) {
        return refuse(std::move(why));
    }
    if (problem) problem->clear();
    // Any load drops an edit under way.
    editorShowing = false;
    board_.SetupBoard(static_cast<int>(rows), static_cast<int>(cols));
    PlaceBoardState(line.substr(4));
    HideMoveOverlay();
    HideHint();
    litTargets_.clear();
    SetEnding(GameEnding::None);
    SetToMove(rules_.firstToMove == rules::Side::Attackers ? CellAttacker : CellDefender);
    undo_.Clear();
    redo_.clear();
    host_->HistoryChanged();
    host_->BoardChanged();
    RefreshAnalysis();
    if (ruleBased_) ruleBased_->NewGame();
    eventLog_.Clear();
    // This line starts without the blanks that keep the text clear of the marker, and so shows
    // none.
    AddEventLine("Loaded Layout: " + name, log_colour::kText, log_colour::kBackground);
    SetBoardEnabled(true);
    host_->LayoutLoaded(name);
    // Under a standard rule set a side may have no move from the start.
    EndIfRepeated();
    return true;
}

void Game::SetRules(const rules::RuleSet& rules) {
    ruleSet_ = rules;
    rules_ = playMode_ == PlayMode::PersonAtBoard ? ruleSet_.AtBoard() : ruleSet_;
    board_.homeCells = rules.homeCells;
}

}  // namespace corvantis
