// The rule tables: small positions, each with the moves played on it and what every rule set it
// names makes of them, kept as text (tests/engine/rules/rule_tables.txt) so that the rules core's
// tests and the console's read the same cases.
//
//   == a defender is taken against the empty throne     the case's name
//   side attackers                                      who makes the first move
//   H.....H                                             the board, one row a line
//   ...
//   moves 0502-0402                                     played in turn, RRCC-RRCC
//   refused 0402-0404                                   not legal in the starting position
//   expect copenhagen fetlar: 0403 none                 the last move's captures, the result
#pragma once

#include <string>
#include <vector>

#include "engine/cell.h"
#include "engine/rules/rule_set.h"

namespace corvantis::testing {

struct TableMove {
    CellRef from, to;
};

struct Expectation {
    std::vector<const rules::RuleSet*> sets;
    std::vector<CellRef> captured;  // by the last move, in ascending order
    std::string result;             // as the console's [Result] writes it
};

struct RuleCase {
    std::string name;
    int line = 0;  // where it starts in the file
    rules::Side side = rules::Side::Attackers;
    std::vector<std::string> rows;
    std::vector<TableMove> moves;
    std::vector<TableMove> refused;
    std::vector<Expectation> expected;
};

// Every case of the file; a line it cannot read fails the test that reads it.
std::vector<RuleCase> ReadRuleTable(const std::string& path);
// The shipped table's path.
std::string RuleTablePath();

// "RRCC-RRCC", and the captured cells as the console writes them ("0403,0405" or "-").
std::string MoveTextOf(const TableMove& move);
std::string CellsText(const std::vector<CellRef>& cells);

}  // namespace corvantis::testing
