/*
 * Reads the rule tables from text into cases and writes moves and cells back as text.
 * ReadRuleTable goes line by line: a "== " line opens a case, and the lines after it fill the
 * latest one through the small parsers above it. A parser that meets bad text reports a test
 * failure and returns what it has, so one run can show several mistakes.
 */
#include "tests/support/rule_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvantis::testing {

namespace {

// Exactly four digits are required before std::stoi sees them, so it cannot throw here. "0403"
// gives row 4, column 3.
CellRef CellOf(const std::string& text) {
    if (text.size() != 4 || text.find_first_not_of("0123456789") != std::string::npos) {
        ADD_FAILURE() << "bad cell " << text;
        return {};
    }
    return {std::stoi(text.substr(0, 2)), std::stoi(text.substr(2, 2))};
}

TableMove MoveOf(const std::string& text) {
    const auto dash = text.find('-');
    if (dash == std::string::npos) {
        ADD_FAILURE() << "bad move " << text;
        return {};
    }
    return {CellOf(text.substr(0, dash)), CellOf(text.substr(dash + 1))};
}

// Made up only of cell letters. The keywords each contain some other letter, so they are not
// mistaken for rows.
bool IsRow(const std::string& line) {
    return !line.empty() && line.find_first_not_of(".adKH") == std::string::npos;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// "copenhagen fetlar: 0403,0405 attackers: king captured"
Expectation ExpectationOf(const std::string& text) {
    Expectation e;
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
        ADD_FAILURE() << "bad expectation " << text;
        return e;
    }
    for (const std::string& name : Words(text.substr(0, colon))) {
        const rules::RuleSet* set = rules::FindRuleSet(name);
        // An unknown name is reported and left out, so sets never holds a null pointer.
        if (set == nullptr) ADD_FAILURE() << "no rule set " << name;
        if (set != nullptr) e.sets.push_back(set);
    }
    std::istringstream rest(text.substr(colon + 1));
    std::string captured;
    // One word only: the captured cells must be joined by commas without spaces. A "-" stands for
    // none.
    rest >> captured;
    if (captured != "-") {
        std::istringstream cells(captured);
        for (std::string cell; std::getline(cells, cell, ',');) e.captured.push_back(CellOf(cell));
    }
    // Takes the rest of the line, since a result such as "king captured" has spaces.
    std::getline(rest >> std::ws, e.result);
    return e;
}

}  // namespace

std::vector<RuleCase> ReadRuleTable(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<RuleCase> cases;
    std::string line;
    // Skipped lines are counted too, so the numbers match the file as an editor shows it.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("== ", 0) == 0) {
            cases.push_back({});
            cases.back().name = line.substr(3);
            cases.back().line = number;
            continue;
        }
        // There is no case to fill yet, and back() on an empty vector would be undefined.
        if (cases.empty()) {
            ADD_FAILURE() << path << ":" << number << ": outside a case";
            continue;
        }
        RuleCase& c = cases.back();
        // Without a space the whole line is the key and the value is empty.
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (IsRow(line)) {
            c.rows.push_back(line);
        } else if (key == "side") {
            c.side = value == "defenders" ? rules::Side::Defenders : rules::Side::Attackers;
        } else if (key == "moves") {
            for (const std::string& m : Words(value)) c.moves.push_back(MoveOf(m));
        } else if (key == "refused") {
            for (const std::string& m : Words(value)) c.refused.push_back(MoveOf(m));
        } else if (key == "expect") {
            c.expected.push_back(ExpectationOf(value));
        } else {
            ADD_FAILURE() << path << ":" << number << ": cannot read " << line;
        }
    }
    return cases;
}

std::string RuleTablePath() {
    return std::string(CORVANTIS_TEST_SOURCE_DIR) + "/engine/rules/rule_tables.txt";
}

std::string MoveTextOf(const TableMove& move) {
    return CellText(move.from.row, move.from.col) + "-" + CellText(move.to.row, move.to.col);
}

// The "-" for no cells is the same sign the table uses, so both can be compared as text.
std::string CellsText(const std::vector<CellRef>& cells) {
    if (cells.empty()) return "-";
    std::string text;
    for (const CellRef c : cells) text += (text.empty() ? "" : ",") + CellText(c.row, c.col);
    return text;
}

}  // namespace corvantis::testing
