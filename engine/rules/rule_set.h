// The rules as data: every decision of the rules core that a rule set could make otherwise reads
// one of these fields. Only the game's own rules are filled in; an enumeration with a single value
// names the one way the game knows today, and each `switch` over it is a place that a rule set
// adding a value must decide.
#pragma once

#include <cstdint>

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
};

// What captures the King.
enum class KingCapture : std::uint8_t {
    // Attackers or hostile cells on all four sides, tested straight after an attacker's move and
    // before its own captures, which a captured King leaves unsettled. The King is never taken by
    // enclosing: an attacker's search for its captures ends where it meets him.
    Surrounded,
};

// Where only some pieces may end a move.
enum class Restriction : std::uint8_t {
    KingOnly,  // only the King ends a move there; every piece passes over it
};

// Home cells (the corners and any a layout marks) block every piece.
enum class HomeEntry : std::uint8_t {
    // The King may end a move on one that lies at the outer end of its row or column, with at
    // least one empty cell walked on the way.
    KingAtLineEnd,
    // The same, and from an edge cell beside a corner the King steps into that corner.
    KingAtLineEndOrFromBesideCorner,
};

// Where the King has reached Home and the defenders win.
enum class KingHome : std::uint8_t {
    // On entering a Home cell, or once the King stands on a corner after a defender move.
    HomeCell,
    // On entering a Home cell, or once the King stands on an edge cell beside a corner after a
    // defender move (whichever defender moved): one move from the corner counts as there.
    HomeOrBesideCorner,
};

// What a position that stands again on a line of play is worth. The game itself knows no
// repetition; the searcher and the matches between levels do.
enum class Repetition : std::uint8_t {
    Draw,
};

// What a side that has no legal move on its turn has done.
enum class NoMove : std::uint8_t {
    Loses,
};

struct RuleSet {
    Side firstToMove = Side::Defenders;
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
    HomeEntry homeEntry = HomeEntry::KingAtLineEnd;
    // How the King wins by the computer players' moves, and by a person's drag: the person's King
    // must go into the corner, the computer's wins beside it.
    KingHome kingHome = KingHome::HomeOrBesideCorner;
    KingHome kingHomeForPerson = KingHome::HomeCell;
    Repetition repetition = Repetition::Draw;
    NoMove noMove = NoMove::Loses;

    // The rules as a person's drag is judged by them.
    constexpr RuleSet ForPerson() const {
        RuleSet r = *this;
        r.kingHome = kingHomeForPerson;
        return r;
    }
    // The rules of a game a person plays (the window): the King wins only in the corner,
    // whoever plays him, and from the cell beside one he steps in.
    constexpr RuleSet AtBoard() const {
        RuleSet r = *this;
        r.kingHome = KingHome::HomeCell;
        r.kingHomeForPerson = KingHome::HomeCell;
        r.homeEntry = HomeEntry::KingAtLineEndOrFromBesideCorner;
        return r;
    }
};

// The game's own rules.
inline constexpr RuleSet kCorvantisRules{};

}  // namespace corvantis::rules
