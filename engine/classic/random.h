// The one source of the Classic players' random choices: seeded from the clock, or once with a
// seed, so that a seeded automatic game repeats move for move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace corvantis::classic {

class Random {
public:
    Random();

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform in [0, 1).
    double Next();
    // Int(u × n) for a fresh u, one of 0 .. n - 1: a uniform choice among n entries (n > 0).
    std::size_t Below(std::size_t n);

private:
    std::mt19937_64 engine_;
};

}  // namespace corvantis::classic
