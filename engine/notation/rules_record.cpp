/*
 * Turns rules text into entries, entries into settings, and settings back into entries. Reading
 * cuts the text at blanks and each word at its first colon, then checks values against one table
 * of known keys; a key outside the table passes through untouched. SettingsOf does not check
 * again, so it must be given a record that ReadRulesRecord accepted. Small tables of member
 * pointers tie keys to fields and serve both SettingsOf and RecordOf, so the two directions stay
 * in step. The tables are constant and the functions keep no state between calls.
 */
#include "engine/notation/rules_record.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace corvantis::notation {

namespace {

// The shape of a value, which picks the check in CheckValue. It says nothing of the field the
// value ends up in; SettingsOf decides that by key.
enum class Kind { Number, Name, Letter, Spaces, Pieces, Speeds, Position };

struct EntryForm {
    std::string_view key;
    Kind kind;
    std::string_view letters;  // the values a letter entry takes
};

// Every entry OpenTafl defines, in the order it writes them.
constexpr EntryForm kEntryForms[] = {
    {"dim", Kind::Number, ""},    {"name", Kind::Name, ""},       {"esc", Kind::Letter, "ce"},
    {"surf", Kind::Letter, "yn"}, {"atkf", Kind::Letter, "yn"},   {"tfr", Kind::Letter, "idwl"},
    {"ka", Kind::Letter, "yhan"}, {"ks", Kind::Letter, "yscmwn"}, {"kj", Kind::Letter, "nrjc"},
    {"nj", Kind::Letter, "nrjc"}, {"cj", Kind::Letter, "nrjc"},   {"mj", Kind::Letter, "nrjc"},
    {"gj", Kind::Letter, "nrjc"}, {"cor", Kind::Spaces, ""},      {"cen", Kind::Spaces, ""},
    {"afor", Kind::Spaces, ""},   {"dfor", Kind::Spaces, ""},     {"spd", Kind::Speeds, ""},
    {"corp", Kind::Pieces, ""},   {"cenp", Kind::Pieces, ""},     {"aforp", Kind::Pieces, ""},
    {"dforp", Kind::Pieces, ""},  {"cors", Kind::Pieces, ""},     {"cens", Kind::Pieces, ""},
    {"afors", Kind::Pieces, ""},  {"dfors", Kind::Pieces, ""},    {"corh", Kind::Pieces, ""},
    {"cenh", Kind::Pieces, ""},   {"cenhe", Kind::Pieces, ""},    {"aforh", Kind::Pieces, ""},
    {"dforh", Kind::Pieces, ""},  {"corre", Kind::Pieces, ""},    {"cenre", Kind::Pieces, ""},
    {"aforre", Kind::Pieces, ""}, {"dforre", Kind::Pieces, ""},   {"sw", Kind::Letter, "nws"},
    {"swf", Kind::Letter, "yn"},  {"efe", Kind::Letter, "yn"},    {"linc", Kind::Letter, "yn"},
    {"ber", Kind::Letter, "ncm"}, {"start", Kind::Position, ""},  {"starti", Kind::Position, ""},
};

// The one order in which piece lists are kept, so that two lists of the same pieces are equal as
// plain strings.
constexpr std::string_view kPieceOrder = "tcnkmgTCNKMG";

// Null means a key outside the table. ReadRulesRecord takes that as leave to skip the check and
// UnknownEntries as the sign to report the key, so a key added to the settings needs a row here as
// well.
const EntryForm* EntryFormOf(std::string_view key) {
    for (const EntryForm& form : kEntryForms) {
        if (form.key == key) return &form;
    }
    return nullptr;
}

// The words of a record; entries may stand on several lines for a person to read.
std::vector<std::string_view> Words(std::string_view text) {
    // The words are views into the text, which must outlive them; EntryOf copies what it keeps.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (i < text.size()) {
        while (i < text.size() && blank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !blank(text[i])) ++i;
        // Blanks at the end of the text leave i equal to start, and without this test they would
        // add an empty word that EntryOf refuses.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Keeps empty parts: "a1,k1," gives "a1", "k1" and "", and an empty text gives one empty part.
// Callers decide what an empty part means. The parts are views into the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The bound is <= so that a separator in the last place still yields its empty part. There
    // start equals the size, find gives npos, min brings it back to the size, and the next start
    // is past the end.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A list of spaces "a1,k1," (the last comma may be left out); nothing when a space is wrong.
std::optional<std::vector<CellRef>> SpacesOf(std::string_view value, int dimension) {
    std::vector<CellRef> cells;
    for (std::string_view part : Split(value, ',')) {
        // Skipping empty parts allows the last comma, and makes an empty value a list of no spaces
        // rather than an error.
        if (part.empty()) continue;
        std::size_t used = 0;
        const auto cell = ReadSpace(part, {dimension, dimension}, used);
        // The part has to be used up to its end, so a good space with other characters after it is
        // refused. The braces return an empty optional, which differs from an empty list.
        if (!cell || used != part.size()) return {};
        cells.push_back(*cell);
    }
    return cells;
}

// Walks the fixed order rather than the input, so duplicates collapse and the order given does not
// matter: "KtK" becomes "tK". A symbol outside kPieceOrder is dropped.
std::string CanonicalPieces(std::string_view pieces) {
    std::string list;
    for (char symbol : kPieceOrder) {
        if (pieces.find(symbol) != std::string_view::npos) list += symbol;
    }
    return list;
}

// One leading minus is allowed and does not count towards maxDigits: "-1" is one digit, "-" alone
// is refused. The limit on digits also keeps a later std::stoi within range.
bool IsNumber(std::string_view text, std::size_t maxDigits) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    return !text.empty() && text.size() <= maxDigits &&
           std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

std::string Quoted(const RulesEntry& entry) {
    return "'" + entry.key + ":" + entry.value + "'";
}

// Why a value does not suit its entry; empty when it does. The board size must be known for
// spaces and positions.
std::string CheckValue(const EntryForm& form, const RulesEntry& entry, int dimension) {
    const std::string_view value = entry.value;
    switch (form.kind) {
        case Kind::Number:
            // The order of the tests matters: IsNumber comes first, so value[0] exists and
            // std::stoi gets at most two digits and cannot throw. "0" passes IsNumber and fails
            // the lower bound.
            if (!IsNumber(value, 2) || value[0] == '-' || std::stoi(entry.value) < 1 ||
                std::stoi(entry.value) > kMaxNotationSize) {
                return Quoted(entry) + ": the board size is 1 to " +
                       std::to_string(kMaxNotationSize);
            }
            return {};
        case Kind::Name:
            return {};
        case Kind::Letter:
            // The size is tested first because value[0] needs a character; an empty value is
            // refused here.
            if (value.size() != 1 || form.letters.find(value[0]) == std::string_view::npos) {
                std::string choices;
                for (char letter : form.letters) {
                    choices += (choices.empty() ? "" : ", ") + std::string(1, letter);
                }
                return Quoted(entry) + ": " + entry.key + " is one of " + choices;
            }
            return {};
        case Kind::Spaces:
            if (!SpacesOf(value, dimension)) {
                return Quoted(entry) + ": a list of spaces on the board, each followed by ','";
            }
            return {};
        case Kind::Pieces:
            // An empty list passes, since "corp:" is how a record says that no piece may do this.
            if (!std::all_of(value.begin(), value.end(), IsPieceSymbol)) {
                return Quoted(entry) + ": a list of piece symbols from " + std::string(kPieceOrder);
            }
            return {};
        case Kind::Speeds:
            for (std::string_view part : Split(value, ',')) {
                // An empty part is skipped unless it stands at the very beginning of the value. So
                // "5," passes, while "" and ",5" go on to IsNumber and are refused.
                if (part.empty() && part.data() != value.data()) continue;
                if (!IsNumber(part, 3)) return Quoted(entry) + ": speed limits are numbers";
            }
            return {};
        case Kind::Position: {
            const Result<PositionGrid> grid = ReadPositionRecord(value);
            if (!grid) return "'" + entry.key + "': " + grid.error();
            // Both sides are compared with dim, so a position that is not square is refused even
            // when one side agrees.
            if (grid->size != BoardSize{dimension, dimension}) {
                return "'" + entry.key + "': the position is " + std::to_string(grid->size.rows) +
                       " x " + std::to_string(grid->size.cols) + ", the board " +
                       std::to_string(dimension) + " x " + std::to_string(dimension);
            }
            return {};
        }
    }
    return {};
}

// Only the first colon divides the word, so a value may hold more colons or be empty. A word
// without a colon, or with nothing before it, is refused.
Result<RulesEntry> EntryOf(std::string_view word) {
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return Result<RulesEntry>::Fail("'" + std::string(word) +
                                        "' is no rules entry: an entry is key:value");
    }
    return Result<RulesEntry>::Ok(
        {std::string(word.substr(0, colon)), std::string(word.substr(colon + 1))});
}

// The settings' fields that hold piece lists, by key.
struct ListField {
    std::string_view key;
    SpaceRules RulesSettings::*space;
    std::string SpaceRules::*list;
};
// Two member pointers lead to one list: the first picks the group of spaces, the second the list
// within it, as in (s.*space).*list. RecordOf writes the lists in the order of these rows, so
// moving a row changes the written record.
constexpr std::array<ListField, 17> kListFields{{
    {"corp", &RulesSettings::corners, &SpaceRules::passable},
    {"cenp", &RulesSettings::centre, &SpaceRules::passable},
    {"aforp", &RulesSettings::attackerForts, &SpaceRules::passable},
    {"dforp", &RulesSettings::defenderForts, &SpaceRules::passable},
    {"cors", &RulesSettings::corners, &SpaceRules::stoppable},
    {"cens", &RulesSettings::centre, &SpaceRules::stoppable},
    {"afors", &RulesSettings::attackerForts, &SpaceRules::stoppable},
    {"dfors", &RulesSettings::defenderForts, &SpaceRules::stoppable},
    {"corh", &RulesSettings::corners, &SpaceRules::hostile},
    {"cenh", &RulesSettings::centre, &SpaceRules::hostile},
    {"cenhe", &RulesSettings::centre, &SpaceRules::hostileWhenEmpty},
    {"aforh", &RulesSettings::attackerForts, &SpaceRules::hostile},
    {"dforh", &RulesSettings::defenderForts, &SpaceRules::hostile},
    {"corre", &RulesSettings::corners, &SpaceRules::reenterable},
    {"cenre", &RulesSettings::centre, &SpaceRules::reenterable},
    {"aforre", &RulesSettings::attackerForts, &SpaceRules::reenterable},
    {"dforre", &RulesSettings::defenderForts, &SpaceRules::reenterable},
}};

// Leads to a whole group of spaces rather than one list in it, for the entries that say where the
// spaces are.
struct SpaceField {
    std::string_view key;
    SpaceRules RulesSettings::*space;
};
constexpr std::array<SpaceField, 4> kSpaceFields{{{"cor", &RulesSettings::corners},
                                                  {"cen", &RulesSettings::centre},
                                                  {"afor", &RulesSettings::attackerForts},
                                                  {"dfor", &RulesSettings::defenderForts}}};

// Ties a jump key to its field. The defaults differ from piece to piece, so RecordOf compares each
// field with its own default rather than with Jump::None.
struct JumpField {
    std::string_view key;
    Jump RulesSettings::*jump;
};
constexpr std::array<JumpField, 5> kJumpFields{{{"kj", &RulesSettings::kingJump},
                                                {"nj", &RulesSettings::knightJump},
                                                {"cj", &RulesSettings::commanderJump},
                                                {"mj", &RulesSettings::mercenaryJump},
                                                {"gj", &RulesSettings::guardJump}}};

// The default branch takes 'n', and also the '\0' that SettingsOf passes for an empty value.
Jump JumpOf(char letter) {
    switch (letter) {
        case 'r':
            return Jump::Restricted;
        case 'j':
            return Jump::OverEnemies;
        case 'c':
            return Jump::Capturing;
        default:
            return Jump::None;
    }
}
char LetterOf(Jump jump) {
    // The letters stand in the order of the Jump enumerators, so OverEnemies, value 2, gives 'j'.
    // Reordering the enum without this string would write wrong letters.
    return "nrjc"[static_cast<int>(jump)];
}

// Several letters share a meaning: 'w' and 'n' are both Weak, 'y' and 's' both reach Strong by the
// default branch. The letter is not kept, so a record read with "ks:n" is written back as "ks:w".
KingStrength StrengthOf(char letter) {
    switch (letter) {
        case 'c':
            return KingStrength::StrongByCentre;
        case 'm':
            return KingStrength::Middleweight;
        case 'w':
        case 'n':
            return KingStrength::Weak;
        default:
            return KingStrength::Strong;
    }
}

std::string SpacesText(const std::vector<CellRef>& cells, int dimension) {
    std::string text;
    // The comma follows each space, the last one too. An empty list gives an empty text, which
    // SpacesOf reads back as an empty list.
    for (CellRef cell : cells) text += SpaceName(cell, {dimension, dimension}) + ",";
    return text;
}

// OpenTafl's middle of a board: file and rank (dimension + 1) / 2, counted from 1.
CellRef BoardCentre(int dimension) {
    // Equals (dimension + 1) / 2 in whole numbers: 6 on a board of 11, and 4 on a board of 8,
    // where no single space is the middle. The rank still has to be turned into a row.
    const int middle = (dimension - 1) / 2 + 1;
    return {RowOfRank(middle, dimension), middle};
}

// Rows and columns count from 1. On a board of size 1 the four are the same cell, which SameCells
// reduces to one.
std::vector<CellRef> BoardCorners(int dimension) {
    return {{1, 1}, {1, dimension}, {dimension, 1}, {dimension, dimension}};
}

// Compares the lists as sets, so neither order nor repeats matter. The arguments are copies
// because both get sorted.
bool SameCells(std::vector<CellRef> a, std::vector<CellRef> b) {
    auto before = [](CellRef x, CellRef y) {
        return x.row != y.row ? x.row < y.row : x.col < y.col;
    };
    // std::unique removes only neighbours that are equal, so the sorting has to come first.
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    a.erase(std::unique(a.begin(), a.end()), a.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return a == b;
}

}  // namespace

// The pointer leads into the record's own entries: adding or removing entries may leave it
// dangling. An entry with an empty value gives a pointer to an empty string, not null.
const std::string* RulesRecord::Find(std::string_view key) const {
    for (const RulesEntry& entry : entries) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

Result<RulesRecord> ReadRulesRecord(std::string_view text) {
    using R = Result<RulesRecord>;
    RulesRecord record;
    for (std::string_view word : Words(text)) {
        Result<RulesEntry> entry = EntryOf(word);
        if (!entry) return R::Fail(entry.error());
        // Tested before the entry is added, or it would find itself. Keys that OpenTafl does not
        // define may not repeat either.
        if (record.Find(entry->key)) return R::Fail("'" + entry->key + "' is given twice");
        record.entries.push_back(entry.value());
    }
    // Taken once the entries are complete, since a later push_back could move the strings it
    // points to.
    const std::string* dim = record.Find("dim");
    if (!dim) return R::Fail("a rules record needs the board size, dim");
    if (!record.Find("start") && !record.Find("starti")) {
        return R::Fail("a rules record needs the starting position, start");
    }
    if (record.Find("start") && record.Find("starti")) {
        return R::Fail("a rules record has one starting position, start or starti");
    }
    const EntryForm* dimForm = EntryFormOf("dim");
    // The size is checked ahead of the other entries because spaces and positions are checked
    // against it, and dim need not come first in the text. The 0 stands in for the unknown size,
    // which the number check does not use.
    const std::string dimProblem = CheckValue(*dimForm, {"dim", *dim}, 0);
    if (!dimProblem.empty()) return R::Fail(dimProblem);
    const int dimension = std::stoi(*dim);
    for (const RulesEntry& entry : record.entries) {
        const EntryForm* form = EntryFormOf(entry.key);
        // An undefined key keeps its value unchecked; a caller that cares has to ask
        // UnknownEntries.
        if (!form) continue;
        const std::string problem = CheckValue(*form, entry, dimension);
        if (!problem.empty()) return R::Fail(problem);
    }
    return R::Ok(std::move(record));
}

// Writes the entries as they are, without checking them. A record that came from ReadRulesRecord
// reads back equal, though line breaks and repeated blanks in its first text are gone.
std::string WriteRulesRecord(const RulesRecord& record) {
    std::string text;
    for (const RulesEntry& entry : record.entries) {
        if (!text.empty()) text += ' ';
        text += entry.key + ":" + entry.value;
    }
    return text;
}

std::vector<std::string> UnknownEntries(const RulesRecord& record) {
    std::vector<std::string> keys;
    for (const RulesEntry& entry : record.entries) {
        if (!EntryFormOf(entry.key)) keys.push_back(entry.key);
    }
    return keys;
}

RulesSettings SettingsOf(const RulesRecord& record) {
    // Starts from the defaults, and the loop overwrites what the record names, so an entry left
    // out keeps its default without further code.
    RulesSettings s;
    // Read before the loop because SpacesOf needs the size whatever the order of the entries.
    // Without a dim entry this would dereference null.
    s.dimension = std::stoi(*record.Find("dim"));
    for (const RulesEntry& entry : record.entries) {
        const std::string& key = entry.key;
        // A name or a list may be empty, and reading its first character is avoided here; letter
        // entries have exactly one character after the check.
        const char letter = entry.value.empty() ? '\0' : entry.value[0];
        if (key == "name") {
            s.name = entry.value;
            // A blank would end the word in a record, so names carry '_' instead; RecordOf does
            // the reverse. A true underscore in a name therefore comes back as a blank.
            std::replace(s.name.begin(), s.name.end(), '_', ' ');
        } else if (key == "esc") {
            s.escape = letter == 'e' ? Escape::Edge : Escape::Corner;
        } else if (key == "surf") {
            s.surroundingFatal = letter == 'y';
        } else if (key == "atkf") {
            s.attackersFirst = letter == 'y';
        } else if (key == "tfr") {
            // The last branch takes 'd', the one remaining letter that the check lets through for
            // this key.
            s.threefold = letter == 'i'   ? Threefold::Ignore
                          : letter == 'w' ? Threefold::ResponderWins
                          : letter == 'l' ? Threefold::ResponderLoses
                                          : Threefold::Draw;
        } else if (key == "ka") {
            s.kingArmed = letter == 'h'   ? KingArmed::HammerOnly
                          : letter == 'a' ? KingArmed::AnvilOnly
                          : letter == 'n' ? KingArmed::No
                                          : KingArmed::Yes;
        } else if (key == "ks") {
            s.kingStrength = StrengthOf(letter);
        } else if (key == "spd") {
            s.speedLimits = entry.value;
        } else if (key == "sw") {
            s.shieldwall = letter == 's'   ? Shieldwall::Strong
                           : letter == 'w' ? Shieldwall::Weak
                                           : Shieldwall::None;
        } else if (key == "swf") {
            s.shieldwallFlankingOnly = letter == 'y';
        } else if (key == "efe") {
            s.edgeFortEscape = letter == 'y';
        } else if (key == "linc") {
            s.linnaeanCapture = letter == 'y';
        } else if (key == "ber") {
            s.berserk = letter == 'c'   ? Berserk::CaptureOnly
                        : letter == 'm' ? Berserk::AnyMove
                                        : Berserk::None;
        } else if (key == "start" || key == "starti") {
            // value() relies on ReadRulesRecord having read this same text as a position already.
            s.start = ReadPositionRecord(entry.value).value();
            s.startInverted = key == "starti";
        }
        // The tables are searched for each key; their keys do not occur in the chain above, so an
        // entry sets one field at most.
        for (const JumpField& field : kJumpFields) {
            if (field.key == key) s.*field.jump = JumpOf(letter);
        }
        for (const SpaceField& field : kSpaceFields) {
            // An empty value sets an empty list, meaning that the board has no such spaces. That
            // is not the same as cells without a value, which leaves them where the board puts
            // them.
            if (field.key == key) (s.*field.space).cells = SpacesOf(entry.value, s.dimension);
        }
        for (const ListField& field : kListFields) {
            // Stored in the fixed order, so "corp:Kt" and "corp:tK" give equal settings.
            if (field.key == key) (s.*field.space).*field.list = CanonicalPieces(entry.value);
        }
    }
    return s;
}

RulesRecord RecordOf(const RulesSettings& s) {
    // The same defaults that SettingsOf starts from. A changed default in RulesSettings thus
    // changes both what a missing entry means and which entries are left out here.
    const RulesSettings defaults;
    RulesRecord record;
    auto add = [&](std::string key, std::string value) {
        record.entries.push_back({std::move(key), std::move(value)});
    };
    add("dim", std::to_string(s.dimension));
    if (!s.name.empty()) {
        std::string name = s.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        add("name", name);
    }
    if (s.escape == Escape::Edge) add("esc", "e");
    if (!s.surroundingFatal) add("surf", "n");
    add("atkf", s.attackersFirst ? "y" : "n");
    // The letter is picked by the enumerator's value, ResponderWins being 2 and giving 'w'. This
    // line and those for "ka" and "ks" break if their enums are reordered.
    if (s.threefold != Threefold::Draw)
        add("tfr", std::string(1, "idwl"[static_cast<int>(s.threefold)]));
    if (s.kingArmed != KingArmed::Yes)
        add("ka", std::string(1, "yhan"[static_cast<int>(s.kingArmed)]));
    if (s.kingStrength != KingStrength::Strong) {
        add("ks", std::string(1, "scmw"[static_cast<int>(s.kingStrength)]));
    }
    for (const JumpField& field : kJumpFields) {
        if (s.*field.jump != defaults.*field.jump) {
            add(std::string(field.key), std::string(1, LetterOf(s.*field.jump)));
        }
    }
    for (const SpaceField& field : kSpaceFields) {
        const auto& cells = (s.*field.space).cells;
        // Corners and centre have no cells by default, the fortresses an empty list; both cases
        // are left out. An empty list of corners differs from the default and is written as
        // "cor:".
        if (!cells || cells == (defaults.*field.space).cells) continue;
        // Corners named one by one but equal to the board's own say nothing new. On a board of 11,
        // "cor:a1,a11,k1,k11," is left out, and reading the result gives cells without a value,
        // with the same meaning.
        if (field.key == "cor" && SameCells(*cells, BoardCorners(s.dimension))) continue;
        if (field.key == "cen" && SameCells(*cells, {BoardCentre(s.dimension)})) continue;
        add(std::string(field.key), SpacesText(*cells, s.dimension));
    }
    if (s.speedLimits != defaults.speedLimits) add("spd", s.speedLimits);
    for (const ListField& field : kListFields) {
        // Both sides are put in the fixed order first, since settings filled in by other code may
        // list their pieces differently. A list emptied against its default is written with no
        // value, as "corp:".
        const std::string list = CanonicalPieces((s.*field.space).*field.list);
        if (list != CanonicalPieces((defaults.*field.space).*field.list)) {
            add(std::string(field.key), list);
        }
    }
    if (s.shieldwall != Shieldwall::None) add("sw", s.shieldwall == Shieldwall::Strong ? "s" : "w");
    if (!s.shieldwallFlankingOnly) add("swf", "n");
    if (s.edgeFortEscape) add("efe", "y");
    if (s.linnaeanCapture) add("linc", "y");
    if (s.berserk != Berserk::None) add("ber", s.berserk == Berserk::CaptureOnly ? "c" : "m");
    // The key follows the flag while the grid is written as it stands, so a position read under
    // "starti" goes back under "starti" without being turned over.
    add(s.startInverted ? "starti" : "start", WritePositionRecord(s.start));
    return record;
}

// Looks at settings, not entries, so a value equal to its default is not reported even if the
// record spelled it out. Jumps of pieces other than the King are passed over here; such a piece is
// reported when it stands in the start position.
std::vector<std::string> EntriesBeyondTheGame(const RulesSettings& s) {
    std::vector<std::string> found;
    if (s.berserk != Berserk::None) found.emplace_back("ber (berserk moves)");
    if (s.kingJump != Jump::None) found.emplace_back("kj (the King jumps)");
    // Yes and No both pass; only the two one-sided values are reported.
    if (s.kingArmed == KingArmed::HammerOnly || s.kingArmed == KingArmed::AnvilOnly) {
        found.emplace_back("ka (the King armed on one side of a capture only)");
    }
    if (s.kingStrength == KingStrength::Middleweight)
        found.emplace_back("ks (the middleweight King)");
    // Cells without a value and an empty list both pass, so a board without corners is not
    // reported here. The centre is treated the same way below.
    if (s.corners.cells && !s.corners.cells->empty() &&
        !SameCells(*s.corners.cells, BoardCorners(s.dimension))) {
        found.emplace_back("cor (corners other than the board's four)");
    }
    if (s.centre.cells && !s.centre.cells->empty() &&
        !SameCells(*s.centre.cells, {BoardCentre(s.dimension)})) {
        found.emplace_back("cen (a centre other than the board's middle)");
    }
    if (s.attackerForts.cells && !s.attackerForts.cells->empty()) {
        found.emplace_back("afor (attacker fortresses)");
    }
    if (s.defenderForts.cells && !s.defenderForts.cells->empty()) {
        found.emplace_back("dfor (defender fortresses)");
    }
    // The limits are compared as text with the default "-1", not as numbers.
    if (s.speedLimits != "-1") found.emplace_back("spd (speed limits)");
    if (s.linnaeanCapture) found.emplace_back("linc (Linnaean captures)");
    const std::string start = s.startInverted ? "starti" : "start";
    if (s.startInverted) found.emplace_back("starti (a start position written from the top)");
    int kings = 0;
    for (int row = 1; row <= s.start.size.rows; ++row) {
        for (int col = 1; col <= s.start.size.cols; ++col) {
            const char symbol = s.start.at({row, col});
            if (symbol == 'K') ++kings;
            // Empty spaces, taflmen and the defending King pass. A lowercase 'k' does not, and is
            // reported as a piece of the attackers.
            if (symbol == kEmptySpace || symbol == 't' || symbol == 'T' || symbol == 'K') continue;
            found.push_back(start + " (the " +
                            std::string(std::islower(static_cast<unsigned char>(symbol))
                                            ? "attackers' "
                                            : "defenders' ") +
                            PieceName(symbol) + " at " + SpaceName({row, col}, s.start.size) + ")");
            // The first foreign piece is enough: going on would add an entry for each further one.
            // The scan is unfinished here, so the number of Kings is not judged.
            return found;
        }
    }
    // Reached only when the whole board held nothing foreign, so the count is complete. Exactly
    // one King adds no entry.
    if (kings != 1) found.push_back(start + (kings == 0 ? " (no King)" : " (more than one King)"));
    return found;
}

}  // namespace corvantis::notation
