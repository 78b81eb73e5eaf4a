// OpenTafl rules records ("dim:11 name:Copenhagen atkf:y tfr:w sw:s efe:y start:/3ttttt3/.../"):
// the entries as written, checked against the entries OpenTafl defines, and their meaning with
// every default filled in. Which of the game's rule sets a record asks for is decided elsewhere;
// here a record is only read, understood and written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell.h"
#include "engine/notation/position_record.h"
#include "engine/notation/result.h"

namespace corvantis::notation {

struct RulesEntry {
    std::string key;
    std::string value;
    friend bool operator==(const RulesEntry&, const RulesEntry&) = default;
};

// The entries in the order written: the board size first, the starting position last.
struct RulesRecord {
    std::vector<RulesEntry> entries;

    const std::string* Find(std::string_view key) const;
    friend bool operator==(const RulesRecord&, const RulesRecord&) = default;
};

// Read and checked: "dim" and "start" present, each entry given once, every value one that its
// entry takes and every space on the board. An entry that OpenTafl does not define is kept as it
// is (UnknownEntries names it). Entries are separated by blanks; the order is kept as read.
Result<RulesRecord> ReadRulesRecord(std::string_view text);
// One blank between entries.
std::string WriteRulesRecord(const RulesRecord& record);

// The keys of the record that OpenTafl does not define, in the record's order.
std::vector<std::string> UnknownEntries(const RulesRecord& record);

enum class Escape : std::uint8_t { Corner, Edge };
// What the third occurrence of a position does. OpenTafl gives the game to the side that is to
// move after it, "the player forced to respond", under 'w', and to the side whose move brought
// it about under 'l'.
enum class Threefold : std::uint8_t { Ignore, Draw, ResponderWins, ResponderLoses };
enum class KingArmed : std::uint8_t { Yes, HammerOnly, AnvilOnly, No };
// Strong: taken on four sides; StrongByCentre: four on the throne, three beside it, two
// elsewhere; Middleweight: OpenTafl's own; Weak: two sides everywhere.
enum class KingStrength : std::uint8_t { Strong, StrongByCentre, Middleweight, Weak };
enum class Jump : std::uint8_t { None, Restricted, OverEnemies, Capturing };
enum class Shieldwall : std::uint8_t { None, Weak, Strong };
enum class Berserk : std::uint8_t { None, CaptureOnly, AnyMove };

// Spaces of one kind (corners, the centre, the fortresses) and which pieces they are hostile to,
// let pass, let stop and let back in; each list is a string of piece symbols in the order
// "tcnkmgTCNKMG".
struct SpaceRules {
    std::optional<std::vector<CellRef>> cells;  // nothing: where the board puts them
    std::string hostile;
    std::string hostileWhenEmpty;  // the centre only
    std::string passable;
    std::string stoppable;
    std::string reenterable;
    friend bool operator==(const SpaceRules&, const SpaceRules&) = default;
};

// What a record means, every entry it leaves out at its default.
struct RulesSettings {
    int dimension = 0;
    std::string name;  // blanks where the record has '_'
    Escape escape = Escape::Corner;
    bool surroundingFatal = true;
    bool attackersFirst = true;
    Threefold threefold = Threefold::Draw;
    KingArmed kingArmed = KingArmed::Yes;
    KingStrength kingStrength = KingStrength::Strong;
    Jump kingJump = Jump::None;
    Jump knightJump = Jump::Capturing;
    Jump commanderJump = Jump::OverEnemies;
    Jump mercenaryJump = Jump::None;
    Jump guardJump = Jump::None;
    SpaceRules corners{{}, "tcnkTCNK", "", "K", "K", "tcnkTCNK"};
    SpaceRules centre{{}, "tcnk", "tcnkTCNK", "tcnkTCNK", "K", "tcnkTCNK"};
    SpaceRules attackerForts{
        std::vector<CellRef>{}, "TCNK", "", "tcnkTCNK", "tcnkTCNK", "tcnkTCNK"};
    SpaceRules defenderForts{std::vector<CellRef>{}, "tcnk", "", "TCNK", "TCNK", "tcnkTCNK"};
    std::string speedLimits = "-1";
    Shieldwall shieldwall = Shieldwall::None;
    bool shieldwallFlankingOnly = true;
    bool edgeFortEscape = false;
    bool linnaeanCapture = false;
    Berserk berserk = Berserk::None;
    PositionGrid start;
    bool startInverted = false;  // given as "starti"
    friend bool operator==(const RulesSettings&, const RulesSettings&) = default;
};

// The meaning of a record that ReadRulesRecord accepted.
RulesSettings SettingsOf(const RulesRecord& record);
// A record of these settings as OpenTafl writes one: the board size, the name when there is one,
// "atkf" always, every other entry only where it differs from its default, the start last.
RulesRecord RecordOf(const RulesSettings& settings);

// The entries of a record that ask for what no rule set of the game has: berserk moves, jumps,
// fortresses, speed limits, Linnaean captures, corners or a centre other than the board's own,
// the middleweight King, a King armed on one side only, and pieces other than taflmen and one
// defending King. Each is named by its key and what it asks for ("ber (berserk moves)").
std::vector<std::string> EntriesBeyondTheGame(const RulesSettings& settings);

}  // namespace corvantis::notation
