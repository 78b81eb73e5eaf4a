/*
 * Reads a game record's text into tags, turns and commentaries, writes one back, and derives the
 * rules, the start and the main line from it. Reader walks the text once, then checks the position
 * tag and the moves against the board size that the rules tag gives. RulesOf, StartOf and MainLine
 * parse the stored strings again and take the results without testing them, so they count on a
 * record whose strings have passed those checks or were written by MakeGameRecord.
 */
#include "engine/notation/game_record.h"

#include <algorithm>
#include <ctime>

namespace corvantis::notation {

namespace {

// Stands in the first move's place in a variation's turn; CheckMoves does not try to read it as a
// move there.
constexpr std::string_view kSkipped = ".....";

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// A newline is not a blank, because Reader has to see each one to keep its line count.
bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// "12" on the game's line; "12b.1.1a" and longer for a variation.
bool IsMainAddress(std::string_view address) {
    return !address.empty() && std::all_of(address.begin(), address.end(), IsDigit);
}
// Plain numbers pass too, so Turn can test main and variation addresses with this one call.
// Refusing a final '.' turns down "12..", whose address is "12." once Turn has cut one dot.
bool IsVariationAddress(std::string_view address) {
    if (address.empty() || !IsDigit(address.front()) || address.back() == '.') return false;
    return std::all_of(address.begin(), address.end(),
                       [](char ch) { return IsDigit(ch) || ch == 'a' || ch == 'b' || ch == '.'; });
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

// Boards are square, so one number gives both sides. The rules must hold a numeric "dim" entry.
BoardSize SizeOf(const RulesRecord& rules) {
    const int dimension = std::stoi(*rules.Find("dim"));
    return {dimension, dimension};
}

// Serves for one Read, which moves the record out at the end. The cursor at_ and the line count
// line_ must advance together, since failures are reported by line.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(Clean(text)) {}

    Result<GameRecord> Read() {
        while (at_ < text_.size()) {
            const char ch = text_[at_];
            if (IsBlank(ch)) {
                ++at_;
            } else if (ch == '\n') {
                ++at_;
                ++line_;
            } else if (ch == '[') {
                if (!Bracket()) return Failure();
            } else if (IsDigit(ch)) {
                if (!Turn()) return Failure();
            } else {
                Fail("'" + std::string(LineText()) + "' is neither a tag, a turn nor a comment");
                return Failure();
            }
        }
        // This concerns the whole text, so it is reported without a line.
        if (!rules_) return Result<GameRecord>::Fail("the record has no rules tag");
        // Checked only after the walk because the position tag may stand before the rules tag,
        // when the board size is not known yet.
        if (const std::string* position = record_.Tag("position")) {
            const Result<PositionGrid> grid = ReadPositionRecord(*position);
            if (!grid || grid->size != SizeOf(*rules_)) {
                return Result<GameRecord>::Fail(
                    "the position tag: " +
                        (grid ? std::string("not the size of the rules' board") : grid.error()),
                    positionLine_);
            }
        }
        if (!CheckMoves()) return Failure();
        return Result<GameRecord>::Ok(std::move(record_));
    }

private:
    static std::string Clean(std::string_view text) {
        // These three bytes are the UTF-8 byte order mark, which would otherwise be taken for text
        // that is neither tag nor turn.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        std::string clean;
        clean.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                // CRs that end a line go; so reading the record written back gives the same text.
                std::size_t end = i;
                while (end < text.size() && text[end] == '\r') ++end;
                // "a\r\r\n" becomes "a\n", while a CR in the middle of a line is kept. The loop's
                // own ++i then steps on from the last CR.
                if (end == text.size() || text[end] == '\n') {
                    i = end - 1;
                    continue;
                }
            }
            clean += text[i];
        }
        return clean;
    }

    // The rest of the current line from the cursor on. A last line without a newline ends with the
    // text, as min turns npos into the size.
    std::string_view LineText() const {
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        return std::string_view(text_).substr(at_, end - at_);
    }

    // Returns false so that a caller can fail and return in one statement. It records line_ as it
    // stands, so a caller that has already moved past the culprit sets line_ back first.
    bool Fail(std::string reason) {
        reason_ = std::move(reason);
        failLine_ = line_;
        return false;
    }
    Result<GameRecord> Failure() const { return Result<GameRecord>::Fail(reason_, failLine_); }

    // A tag before the first turn, a commentary after one.
    bool Bracket() {
        // A bracket opened inside another is one that was never closed.
        const std::size_t end = text_.find_first_of("[]", at_ + 1);
        if (end == std::string::npos || text_[end] == '[') {
            return Fail("the '[' here is never closed");
        }
        const std::string body = text_.substr(at_ + 1, end - at_ - 1);
        const int startLine = line_;
        // The body may span lines, and the cursor jumps over its newlines, so they are counted
        // here.
        line_ += static_cast<int>(std::count(body.begin(), body.end(), '\n'));
        at_ = end + 1;
        std::string_view rest = LineText();
        while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
        if (!rest.empty()) return Fail("'" + std::string(rest) + "' follows the ']' on its line");
        // The first turn is the divide: from then on "[name:value]" is stored as a commentary, not
        // as a tag.
        if (record_.turns.empty()) return Tag(body, startLine);
        if (record_.turns.back().comment) {
            line_ = startLine;
            return Fail("a second commentary after one turn");
        }
        record_.turns.back().comment = body;
        return true;
    }

    bool Tag(const std::string& body, int startLine) {
        // Only the first colon separates: "[event:a:b]" has the name "event" and the value "a:b".
        const std::size_t colon = body.find(':');
        const std::string key = body.substr(0, colon);
        if (colon == std::string::npos || key.empty() ||
            std::any_of(key.begin(), key.end(), [](char ch) { return ch == ' ' || ch == '\n'; })) {
            line_ = startLine;
            return Fail("'[" + body.substr(0, 40) + "]' is no tag: a tag is [name:value]");
        }
        // Tag returns the first match, so a second tag of the same name could never be looked up.
        if (record_.Tag(key)) {
            line_ = startLine;
            return Fail("the tag '" + key + "' is given twice");
        }
        record_.tags.push_back({key, body.substr(colon + 1), startLine});
        // Parsed at once, since Turn refuses moves until rules_ is set.
        if (key == "rules") {
            Result<RulesRecord> rules = ReadRulesRecord(record_.tags.back().value);
            if (!rules) {
                line_ = startLine;
                return Fail("the rules tag: " + rules.error());
            }
            rules_ = rules.value();
        }
        if (key == "position") positionLine_ = startLine;
        return true;
    }

    bool Turn() {
        const std::vector<std::string> words = Words(LineText());
        // Pushed before the checks, yet it stays in step with record_.turns, because a turn that
        // fails ends the reading.
        turnLines_.push_back(line_);
        // Stops at the newline, not after it, so that Read counts the line.
        at_ = std::min(text_.find('\n', at_), text_.size());
        const std::string& number = words.front();
        // Read calls this only at a digit, so there is a first word and it is not empty. A bare
        // "1" leaves an empty address, which is refused below.
        const std::string address = number.substr(0, number.size() - 1);
        if (number.back() != '.' || !IsVariationAddress(address)) {
            return Fail("'" + number +
                        "' is no turn number: a turn starts with its number and '.'");
        }
        if (words.size() < 2 || words.size() > 3) {
            return Fail("turn " + address + " has " + std::to_string(words.size() - 1) +
                        " moves; a turn has one or two");
        }
        if (!rules_) return Fail("the moves come before the rules tag");
        record_.turns.push_back({address, {words.begin() + 1, words.end()}, {}, line_});
        return true;
    }

    // Every move readable on the rules' board; the game's turns 1, 2, 3 ... in order, only the
    // last of them with one move.
    bool CheckMoves() {
        const BoardSize size = SizeOf(*rules_);
        int expected = 1;
        bool ended = false;
        bool resigned = false;
        for (std::size_t i = 0; i < record_.turns.size(); ++i) {
            const GameTurn& turn = record_.turns[i];
            line_ = turnLines_[i];
            const bool main = IsMainAddress(turn.address);
            for (std::size_t m = 0; m < turn.moves.size(); ++m) {
                // Only the first move of a variation's turn may be skipped; on the main line the
                // dots go to ReadMoveRecord like any other move.
                if (!main && m == 0 && turn.moves[m] == kSkipped) continue;
                const Result<MoveRecord> move = ReadMoveRecord(turn.moves[m], size);
                if (!move) return Fail(move.error());
                if (!main) continue;
                // Tested before the flag is updated, so the resignation itself passes and the next
                // main-line move fails.
                if (resigned)
                    return Fail("turn " + turn.address + " has a move after the resignation");
                resigned = move->resigns;
            }
            if (!main) continue;
            if (ended) return Fail("turn " + turn.address + " follows a turn of one move");
            // Compared as text, so "01" is refused where "1" is due.
            if (turn.address != std::to_string(expected)) {
                return Fail("turn " + turn.address + " where turn " + std::to_string(expected) +
                            " was due");
            }
            ++expected;
            // A turn of one move is allowed only at the end; any main turn after it fails the test
            // above.
            ended = turn.moves.size() == 1;
        }
        return true;
    }

    std::string text_;
    std::size_t at_ = 0;
    int line_ = 1;
    GameRecord record_;
    std::optional<RulesRecord> rules_;
    std::vector<int> turnLines_;
    int positionLine_ = 0;
    std::string reason_;
    int failLine_ = 0;
};

}  // namespace

// The pointer leads into tags, so it holds only until that list changes. Null when there is no
// such tag.
const std::string* GameRecord::Tag(std::string_view key) const {
    for (const GameTag& tag : tags) {
        if (tag.key == key) return &tag.value;
    }
    return nullptr;
}

Result<GameRecord> ReadGameRecord(std::string_view text) {
    return Reader(text).Read();
}

// Puts back the '.' that Turn cuts from the address. Words are joined by single spaces, so the
// spacing of a text that was read is not kept.
std::string WriteGameRecord(const GameRecord& record) {
    std::string text;
    for (const GameTag& tag : record.tags) text += "[" + tag.key + ":" + tag.value + "]\n";
    text += "\n";
    for (const GameTurn& turn : record.turns) {
        text += turn.address + ".";
        for (const std::string& move : turn.moves) text += " " + move;
        text += "\n";
        if (turn.comment) text += "[" + *turn.comment + "]\n\n";
    }
    return text;
}

RulesRecord RulesOf(const GameRecord& record) {
    return ReadRulesRecord(*record.Tag("rules")).value();
}

// A position tag takes precedence over the starting layout of the rules.
PositionGrid StartOf(const GameRecord& record) {
    if (const std::string* position = record.Tag("position")) {
        return ReadPositionRecord(*position).value();
    }
    return SettingsOf(RulesOf(record)).start;
}

bool IsMainTurn(const GameTurn& turn) {
    return IsMainAddress(turn.address);
}

// In a record that passed CheckMoves only the last main turn can be short, so move i of the
// result, counted from 0, belongs to turn i / 2 + 1.
std::vector<MoveRecord> MainLine(const GameRecord& record) {
    const BoardSize size = SizeOf(RulesOf(record));
    std::vector<MoveRecord> moves;
    for (const GameTurn& turn : record.turns) {
        if (!IsMainAddress(turn.address)) continue;
        for (const std::string& move : turn.moves)
            moves.push_back(ReadMoveRecord(move, size).value());
    }
    return moves;
}

// The tags passed in should not include "rules": it is added here, and Reader refuses a tag given
// twice.
GameRecord MakeGameRecord(std::vector<GameTag> tags, const RulesRecord& rules,
                          const std::vector<MoveRecord>& moves, MoveForm form) {
    GameRecord record;
    record.tags = std::move(tags);
    record.tags.push_back({"rules", WriteRulesRecord(rules)});
    const BoardSize size = SizeOf(rules);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Three moves make turn 1 with moves 0 and 1, and turn 2 with move 2 alone. Opening a turn
        // at each even index also ensures that back() below has one.
        if (i % 2 == 0) record.turns.push_back({std::to_string(i / 2 + 1), {}, {}});
        record.turns.back().moves.push_back(WriteMoveRecord(moves[i], size, form));
    }
    return record;
}

std::string TodayTagValue() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Gives the date in the machine's local time zone, written to a struct of our own instead of
    // the shared one that std::localtime returns.
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

}  // namespace corvantis::notation
