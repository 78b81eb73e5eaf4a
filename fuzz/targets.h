// The readers of outside text and the game's operations, each as one entry point that takes
// arbitrary bytes: the fuzzers call them, and the regression test feeds them every input a fuzzer
// ever found a fault with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvantis::fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

int LayoutFile(const std::uint8_t* data, std::size_t size);
int BoardState(const std::uint8_t* data, std::size_t size);
int ConfigFile(const std::uint8_t* data, std::size_t size);
int MovesLog(const std::uint8_t* data, std::size_t size);
int MessageStyle(const std::uint8_t* data, std::size_t size);
int SchemeFile(const std::uint8_t* data, std::size_t size);
// The computer defender's ranking of a position, which ranks the attacker's moves first.
// The position of these three is a layout line when the input starts with a digit, otherwise a
// compact one from a few bytes (see targets.cpp), so that short inputs, which the fuzzers give
// them, reach every cell of every board size.
int Rankings(const std::uint8_t* data, std::size_t size);
// A position, then bytes that each pick one of the game's operations (computer moves of both
// sides, random moves, undo, history clicks, redo, drags, rankings, a short automatic game), with
// the position checked after every one.
int GameOperations(const std::uint8_t* data, std::size_t size);
// A layout line, then a byte that picks a rule set and bytes that each pick a legal move: the
// game and the rules core's position play them together and stay the same position, and the
// core takes every move back whole.
int RuleSets(const std::uint8_t* data, std::size_t size);
// A position, then words that the console's `play` takes as its steps (at most kMostPlaySteps),
// its answer held to the console's contract: one line of error or none.
int PlaySteps(const std::uint8_t* data, std::size_t size);
inline constexpr std::size_t kMostPlaySteps = 24;

// An OpenTafl rules record, read, written back and read again to the same entries.
int RulesRecord(const std::uint8_t* data, std::size_t size);
// An OpenTafl game record, read, written back and read again to the same record; its start as a
// layout and back.
int GameRecord(const std::uint8_t* data, std::size_t size);
// Lines of the engine protocol from the host, each answered by one short printable line or none;
// the byte 0x01 stands for the brain's answer to the latest search.
int EngineLines(const std::uint8_t* data, std::size_t size);

struct NamedTarget {
    const char* name;
    Target run;
};
const std::vector<NamedTarget>& AllTargets();

}  // namespace corvantis::fuzz
