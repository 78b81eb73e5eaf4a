// File > Save game... and File > Open game...: the game as an OpenTafl game record, and a record
// played onto the board. A record is read whole and checked move by move before the board is
// touched, so a damaged one leaves the game as it was.
#include <QLabel>

#include "engine/notation/game_record.h"
#include "engine/notation/recorded_game.h"
#include "files/layout_file.h"
#include "files/play_choices.h"
#include "files/text_file.h"
#include "ui/main/main_window.h"

namespace corvantis::ui {

namespace {

const QString kRecordTypes = QStringLiteral("*.otg");
const QString kRecordTypesName = QStringLiteral("Game Records");

// The tags a record carries from one program to the next; the rest the game writes anew.
bool Kept(const std::string& key) {
    return key != "result" && key != "termination" && key != "compiler" && key != "date" &&
           key != "variant" && key != "rules" && key != "position";
}

// The record's text, or why there is none; `line` the line at fault when one is.
notation::Result<notation::RecordedGame> ReadRecord(const std::string& path,
                                                    std::vector<notation::GameTag>& tags) {
    using R = notation::Result<notation::RecordedGame>;
    if (std::string problem = files::FileProblem(path); !problem.empty()) return R::Fail(problem);
    const auto lines = files::ReadLines(path, notation::kMostGameRecordLines + 1);
    if (!lines) return R::Fail("the file cannot be read");
    if (lines->size() > notation::kMostGameRecordLines) {
        return R::Fail("the file holds more than " +
                       std::to_string(notation::kMostGameRecordLines) + " lines");
    }
    std::string text;
    for (const std::string& line : *lines) text.append(line).append("\n");
    const notation::Result<notation::GameRecord> record = notation::ReadGameRecord(text);
    if (!record) return R::Fail(record.error(), record.line());
    tags = record->tags;
    return notation::GameOfRecord(record.value());
}

}  // namespace

void MainWindow::OpenGameRecord() {
    const QString chosen =
        prompter_->GetFileName(QStringLiteral("Select a game record to open"), kRecordTypes,
                               kRecordTypesName, ToQ(paths_.AppPath()), QStringLiteral("OPEN"));
    if (chosen.isEmpty() || RefuseLineBreak(chosen)) return;
    const std::string path = chosen.toStdString();
    std::vector<notation::GameTag> tags;
    const notation::Result<notation::RecordedGame> game = ReadRecord(path, tags);
    if (!game) {
        const std::string where =
            game.line() > 0 ? "Line " + std::to_string(game.line()) + ": " : std::string();
        host_.MsgboxA("Game record could not be opened:\n" + path + "\n" + where +
                          files::CapitalisedProblem(game.error()),
                      "vbcritical+vbok");
        return;
    }
    const rules::RuleSet before = game_.ruleSet();
    game_.SetRules(game->rules);
    std::string problem;
    if (!game_.StartLayout(game->layout, path, &problem)) {
        // The board was not touched: the game plays on under its own rules.
        game_.SetRules(before);
        host_.MsgboxA(
            "Game record could not be opened:\n" + path + "\n" + files::CapitalisedProblem(problem),
            "vbcritical+vbok");
        return;
    }
    board_->clearCaptureMarks();
    game_.PlayRecordedMoves(game->moves, game->resigned);
    // The record's set is the chosen one from now on, as a new game of it would make it: Reset
    // and the next start play it too. Classic plays only the game's own rules.
    choices_.rules = game->rules.name;
    // Reset starts the set's own layout when the record changed the set: the last layout may be
    // one the set cannot play. Kept at once, as a new game keeps it.
    if (game->rules.name != before.name) {
        settings_.CurrentLayoutPath = files::StandardLayout(game->rules);
        if (started_) WriteSettings(false);
    }
    if (!game->rules.house && choices_.level == search::Level::Classic)
        choices_.level = search::Level::Good;
    SavePlayChoices();
    ApplyPlayChoices();
    openedRecord_.tags.clear();
    for (notation::GameTag& tag : tags) {
        if (Kept(tag.key)) openedRecord_.tags.push_back({tag.key, tag.value});
    }
    openedRecord_.layout = game_.LineToHere().layout;
    layoutName_->setText(ToQ(files::LayoutDisplayName(path)));
    layoutName_->setToolTip(chosen);
}

void MainWindow::SaveGameRecord() {
    const QString chosen =
        prompter_->GetFileName(QStringLiteral("Select a game record to save"), kRecordTypes,
                               kRecordTypesName, ToQ(paths_.AppPath()), QStringLiteral("SAVE"));
    if (chosen.isEmpty() || RefuseLineBreak(chosen)) return;
    std::string path = chosen.toStdString();
    files::AddExtension(path, "otg");
    if (!files::ConfirmOverwrite(game_, path)) return;

    const Game::PlayedLine line = game_.LineToHere();
    std::vector<notation::GameTag> tags = {{"variant", game_.ruleSet().name},
                                           {"date", notation::TodayTagValue()}};
    // A game opened from a record keeps what the record said of it while it is the same game.
    if (line.layout == openedRecord_.layout) {
        for (const notation::GameTag& tag : openedRecord_.tags) tags.push_back(tag);
    }
    auto has = [&tags](std::string_view key) {
        for (const notation::GameTag& tag : tags) {
            if (tag.key == key) return true;
        }
        return false;
    };
    const std::string computer = "Corvantis " + search::LevelName(choices_.level);
    if (!has("attackers")) {
        tags.push_back(
            {"attackers", game_.computerSide() == ComputerSide::Attackers ? computer : "Player"});
    }
    if (!has("defenders")) {
        tags.push_back(
            {"defenders", game_.computerSide() == ComputerSide::Defenders ? computer : "Player"});
    }
    const GameEnding ending = game_.Ending();
    const bool resigned =
        (ending == GameEnding::AttackersResigned && game_.SideToMove() == CellAttacker) ||
        (ending == GameEnding::DefendersResigned && game_.SideToMove() == CellDefender);
    const notation::Result<notation::GameRecord> record =
        notation::RecordOfGame(game_.rules(), line.layout, line.moves, resigned, tags);
    if (!record) {
        host_.MsgboxA("Game record could not be saved to file:\n" + path + "\n" +
                          files::CapitalisedProblem(record.error()),
                      "vbcritical+vbok");
        return;
    }
    if (files::WriteFileReplacing(path, notation::WriteGameRecord(record.value()))) {
        host_.MsgboxA("Game saved to file:\n" + path, "vbinformation+vbok");
    } else {
        host_.MsgboxA("Game could not be saved to file:\n" + path, "vbcritical+vbok");
    }
}

}  // namespace corvantis::ui
