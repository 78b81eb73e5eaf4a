/*
 * Scales 64-bit draws into fractions and list indices.
 */
#include "engine/classic/random.h"

#include <algorithm>
#include <chrono>

namespace corvantis::classic {

Random::Random() {
    engine_.seed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

double Random::Next() {
    // 53 bits convert exactly, so the result stays below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::size_t Random::Below(std::size_t n) {
    // With n = 5, a draw of 0.5 gives 2.5, cut to 2.
    return std::min(static_cast<std::size_t>(Next() * static_cast<double>(n)), n - 1);
}

}  // namespace corvantis::classic
