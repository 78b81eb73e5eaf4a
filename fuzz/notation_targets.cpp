// The OpenTafl notation's readers and the engine protocol: targets of their own, so that the other
// targets' binaries hold none of the notation.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/notation/game_record.h"
#include "engine/notation/otep_engine.h"
#include "engine/notation/recorded_game.h"
#include "fuzz/inputs.h"
#include "fuzz/targets.h"

namespace corvantis::fuzz {

// Parses the bytes as a rules record and stops at once on a refusal, which is a valid outcome. An
// accepted record must survive writing and reading unchanged; a trap is how the target reports a
// broken promise to the fuzzer.
int RulesRecord(const std::uint8_t* data, std::size_t size) {
    const auto record = notation::ReadRulesRecord(Text(data, size));
    if (!record) return 0;
    const auto again = notation::ReadRulesRecord(notation::WriteRulesRecord(record.value()));
    if (!again || !(again.value() == record.value())) __builtin_trap();
    const notation::RulesSettings settings = notation::SettingsOf(record.value());
    // The result is dropped: the call is made only to run it on whatever settings the input gave.
    notation::EntriesBeyondTheGame(settings);
    // Weaker than the check above: the record rebuilt from the settings must be readable, but is
    // not compared with the first.
    if (!notation::ReadRulesRecord(notation::WriteRulesRecord(notation::RecordOf(settings)))) {
        __builtin_trap();
    }
    return 0;
}

int GameRecord(const std::uint8_t* data, std::size_t size) {
    const auto record = notation::ReadGameRecord(Text(data, size));
    if (!record) return 0;
    const auto again = notation::ReadGameRecord(notation::WriteGameRecord(record.value()));
    if (!again || !(again.value() == record.value())) __builtin_trap();
    notation::MainLine(record.value());
    const notation::PositionGrid start = notation::StartOf(record.value());
    const auto layout = notation::LayoutOfPosition(start);
    // A position may have no layout, but one that has must convert back to the same grid.
    if (layout) {
        const auto back = notation::PositionOfLayout(layout.value());
        if (!back || !(back.value() == start)) __builtin_trap();
    }
    // A record the game plays, written again as the game writes it, plays as the same game.
    const auto game = notation::GameOfRecord(record.value());
    if (!game) return 0;
    const auto written = notation::RecordOfGame(game->rules.AtBoard(), game->layout, game->moves,
                                                game->resigned, {});
    if (!written) __builtin_trap();
    const auto replayed = notation::GameOfRecord(written.value());
    // Moves, layout and result are compared, not the record's text, so the two records may be
    // worded differently.
    if (!replayed || replayed->moves != game->moves || replayed->layout != game->layout ||
        !(replayed->result == game->result)) {
        __builtin_trap();
    }
    return 0;
}

namespace {

// Moves pieces along nothing in particular: the protocol, not the game, is under test.
class EchoBrain final : public notation::EngineBrain {
public:
    std::string SetRules(const notation::RulesRecord& rules) override {
        position_ = notation::SettingsOf(rules).start;
        return {};
    }
    std::string SetPosition(const notation::PositionGrid& grid, notation::Side) override {
        position_ = grid;
        return {};
    }
    notation::PositionGrid Position() const override { return position_; }
    // Refuses only an empty starting cell. The swap puts whatever stood on the target cell back on
    // the starting one, so no piece is ever lost.
    std::string PlayMove(const notation::MoveRecord& move, notation::Side) override {
        if (position_.at(move.from) == notation::kEmptySpace) return "no piece there";
        std::swap(position_.at(move.from), position_.at(move.to));
        return {};
    }
    void StartThinking(const notation::ThinkRequest& request) override { ticket = request.ticket; }
    void UpdateClock(const notation::Clock&) override {}
    void StopThinking() override {}

    // Read by EngineLines to label its answer. StopThinking leaves it as it is, so an answer can
    // also arrive after a stop, or with ticket 0 before any request.
    int ticket = 0;

private:
    notation::PositionGrid position_;
};

}  // namespace

int EngineLines(const std::uint8_t* data, std::size_t size) {
    EchoBrain brain;
    notation::OtepEngine engine(brain);
    std::string_view text = Text(data, size);
    auto check = [](const std::vector<std::string>& answer) {
        for (const std::string& line : answer) {
            // Every answer must be at most 400 characters of printable ASCII; a tab or line break
            // inside one traps too.
            if (line.size() > 400) __builtin_trap();
            for (char ch : line) {
                if (ch < ' ' || ch > '~') __builtin_trap();
            }
        }
    };
    while (!text.empty()) {
        const std::string_view line = FirstLine(text);
        // The extra one takes the line break, so even an empty line shortens the text and the loop
        // ends. For a last line "ab" without a break, min gives 2 instead of 3.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line == "\x01") {
            // The brain's answer: the first move of the board's first piece, to the next cell.
            notation::Thought thought{brain.ticket, {}};
            const notation::PositionGrid grid = brain.Position();
            // With a single column there is no next cell, so the thought goes out with no lines.
            if (grid.size.cols > 1) {
                thought.lines.push_back({{{0, {1, 1}, {1, 2}, "-", {}, {}, false}}, 0});
            }
            check(engine.OnThought(thought));
        } else {
            check(engine.OnLine(line));
        }
    }
    check(engine.OnEndOfInput());
    return 0;
}

}  // namespace corvantis::fuzz
