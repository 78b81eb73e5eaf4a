// The readers of outside text, each as one entry point that takes arbitrary bytes: the fuzzers
// call them, and the regression test feeds them every input a fuzzer ever found a fault with.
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

struct NamedTarget {
    const char* name;
    Target run;
};
const std::vector<NamedTarget>& AllTargets();

}  // namespace corvantis::fuzz
