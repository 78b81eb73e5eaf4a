// The rules as data: every decision of the rules core that a rule set could make otherwise reads
// one of these fields. The game's own rules are the default; Copenhagen, Fetlar, Brandubh and
// Tablut fill in the same fields. Each choice with a single value would be an enumeration, so a
// rule set that adds a value is shown by the compiler every `switch` that must decide it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvantis::rules {

// 0 the defenders (with the King), 1 the attackers: the game's own cell codes.
enum class Side : std::uint8_t { Defenders = 0, Attackers = 1 };
constexpr Side Other(Side s) {
    return s == Side::Defenders ? Side::Attackers : Side::Defenders;
}

// Which pieces a kind of cell encloses: the cell stands in for an enemy of theirs.
struct Hostility {
    bool attackers = false;
    bool defenders = false;  // the King's fellows
    bool king = false;       // in the King's capture
    friend bool operator==(const Hostility&, const Hostility&) = default;
};

// Which cells are Home cells: they block every piece and only the King may enter them.
enum class HomeCells : std::uint8_t {
    CornersAndMarked,  // the four corners and every cell a layout marks "H"
    Corners,           // the four corners; an "H" elsewhere reads as an empty cell
    None,              // no special corners: every "H" reads as an empty cell
};
// Whether a cell a layout marks "H" is Home, on a corner or elsewhere.
constexpr bool MayBeHome(HomeCells home, bool corner) {
    return home == HomeCells::CornersAndMarked || (home == HomeCells::Corners && corner);
}

// What captures the King.
enum class KingCapture : std::uint8_t {
    // Attackers or hostile cells on all four sides, tested straight after an attacker's move and
    // before its own captures, which a captured King leaves unsettled. The King is never taken by
    // enclosing: an attacker's search for its captures ends where it meets him.
    Surrounded,
    // Attackers or hostile cells on all four sides, one of them the attacker that moved; the
    // move's other captures are taken as well.
    FourSides,
    // Like any piece, enclosed on a line by the attacker that moved and an attacker or a hostile
    // cell beyond him; on the centre by four attackers, beside it by three and the centre.
    TwoSides,
};

// Where only some pieces may end a move.
enum class Restriction : std::uint8_t {
    KingOnly,  // only the King ends a move there; every piece passes over it while it is empty
};

// How the King goes into a Home cell.
enum class HomeEntry : std::uint8_t {
    // One that lies at the outer end of its row or column, over at least one empty cell.
    KingAtLineEnd,
    // The same, and from an edge cell beside a corner the King steps into that corner.
    KingAtLineEndOrFromBesideCorner,
    // At the end of any move along a clear line, from the cell beside it too.
    KingSlides,
};

// Where the King has reached Home and the defenders win.
enum class KingHome : std::uint8_t {
    // On entering a Home cell, or once the King stands on a corner after a defender move.
    HomeCell,
    // On entering a Home cell, or once the King stands on an edge cell beside a corner after a
    // defender move (whichever defender moved): one move from the corner counts as there.
    HomeOrBesideCorner,
    // Once the King stands on any edge cell after a defender move.
    EdgeCell,
};

// The shieldwall: a row of two or more pieces of one side along an edge, an enemy piece in front
// of each of them, is captured by the move that brackets it at its second end (a King in the row
// stays).
enum class Shieldwall : std::uint8_t {
    None,
    Pieces,            // both brackets are pieces
    CornerMayBracket,  // a corner may stand in for one bracket
};

// What the third time the same position stands with the same side to move comes to. The game
// with its own rules knows no repetition; the searcher and the matches between levels do. The
// last three are the repetition rules of OpenTafl's records ("tfr"), which a set may take.
enum class Repetition : std::uint8_t {
    Draw,
    DefendersLose,  // perpetual repetition is the defenders'
    RepeaterLoses,  // the side whose move brings the position back the third time loses
    RepeaterWins,
    Ignored,  // a repeated position ends nothing
};

// What a side that has no legal move on its turn has done.
enum class NoMove : std::uint8_t {
    Loses,
};

struct RuleSet {
    // As the window and the console show it; the console takes it in any case.
    const char* name = "Corvantis";
    // The game's own rules: the rule-based players play only these, and the game keeps its own
    // messages and knows no end by repetition or by a side without a move.
    bool house = true;
    Side firstToMove = Side::Defenders;
    HomeCells homeCells = HomeCells::CornersAndMarked;
    KingCapture kingCapture = KingCapture::Surrounded;
    // On the board's edge the missing outside neighbour counts for the attackers in the King's
    // capture (three attackers suffice there); it encloses nobody else.
    bool edgeHostileToKing = true;
    // The King captures and helps to capture like any defender.
    bool kingArmed = true;
    // A corner encloses for the side that moved, whichever it is, and closes in the King.
    Hostility corners{true, true, true};
    // Home cells other than the corners, and the guard ring, enclose nobody.
    Hostility otherHome{false, false, false};
    Restriction centre = Restriction::KingOnly;
    // The centre as a throne: whom it encloses while it stands empty (the King on it encloses
    // as the King does). A set with a throne is played on boards of odd size only.
    bool throne = false;
    Hostility emptyThrone{false, false, false};
    HomeEntry homeEntry = HomeEntry::KingAtLineEnd;
    // How the King wins by the computer players' moves, and by a person's drag: the person's King
    // must go into the corner, the computer's wins beside it.
    KingHome kingHome = KingHome::HomeOrBesideCorner;
    KingHome kingHomeForPerson = KingHome::HomeCell;
    Shieldwall shieldwall = Shieldwall::None;
    // After a defenders' move, a King on the edge in a fort the attackers can never break wins.
    bool edgeFort = false;
    // After an attackers' move, the King and every defender shut off from the edge lose.
    bool encirclement = false;
    Repetition repetition = Repetition::Draw;
    NoMove noMove = NoMove::Loses;

    // The rules as a person's drag is judged by them.
    constexpr RuleSet ForPerson() const {
        RuleSet r = *this;
        r.kingHome = kingHomeForPerson;
        return r;
    }
    // The rules of a game a person plays (the window): under the game's own rules the King wins
    // only in the corner, whoever plays him, and from the cell beside one he steps in. The
    // standard sets are played at the board as they are.
    constexpr RuleSet AtBoard() const {
        RuleSet r = *this;
        if (!house) return r;
        r.kingHome = KingHome::HomeCell;
        r.kingHomeForPerson = KingHome::HomeCell;
        r.homeEntry = HomeEntry::KingAtLineEndOrFromBesideCorner;
        return r;
    }
};

// The game's own rules.
inline constexpr RuleSet kCorvantisRules{};

namespace detail {
// What the standard sets share: the attackers first, throne and corners restricted and hostile
// to everyone (the throne to the defenders only while empty), the King armed and winning on a
// corner, the edge hostile to nobody.
constexpr RuleSet StandardRules(const char* name) {
    RuleSet r;
    r.name = name;
    r.house = false;
    r.firstToMove = Side::Attackers;
    r.homeCells = HomeCells::Corners;
    r.kingCapture = KingCapture::FourSides;
    r.edgeHostileToKing = false;
    r.kingArmed = true;
    r.corners = {true, true, true};
    r.throne = true;
    r.emptyThrone = {true, true, true};
    r.homeEntry = HomeEntry::KingSlides;
    r.kingHome = KingHome::HomeCell;
    r.kingHomeForPerson = KingHome::HomeCell;
    return r;
}

constexpr RuleSet Copenhagen() {
    RuleSet r = StandardRules("Copenhagen");
    r.shieldwall = Shieldwall::CornerMayBracket;
    r.edgeFort = true;
    r.encirclement = true;
    r.repetition = Repetition::DefendersLose;
    return r;
}

constexpr RuleSet Fetlar() {
    RuleSet r = StandardRules("Fetlar");
    r.encirclement = true;
    return r;
}

constexpr RuleSet Brandubh() {
    RuleSet r = StandardRules("Brandubh");
    r.kingCapture = KingCapture::TwoSides;
    return r;
}

constexpr RuleSet Tablut() {
    RuleSet r = StandardRules("Tablut");
    r.homeCells = HomeCells::None;
    r.corners = {};
    r.kingCapture = KingCapture::TwoSides;
    r.kingHome = KingHome::EdgeCell;
    r.kingHomeForPerson = KingHome::EdgeCell;
    return r;
}
}  // namespace detail

inline constexpr RuleSet kCopenhagenRules = detail::Copenhagen();
inline constexpr RuleSet kFetlarRules = detail::Fetlar();
inline constexpr RuleSet kBrandubhRules = detail::Brandubh();
inline constexpr RuleSet kTablutRules = detail::Tablut();

// Every rule set, the game's own first.
std::span<const RuleSet> AllRuleSets();
// The set of that name, compared without regard to case; nothing when there is none.
const RuleSet* FindRuleSet(std::string_view name);
// The set's name in lower case, as the console writes it.
std::string ConsoleName(const RuleSet& rules);
// Why the set cannot be played on a board of that size ("Copenhagen has a throne: it needs a
// board of odd size, not 10 x 10"); empty when it can.
std::string CannotPlay(const RuleSet& rules, int rows, int cols);

}  // namespace corvantis::rules
