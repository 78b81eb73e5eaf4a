// The colour table of the current colour scheme: 14 colour values (red + 256 × green + 65536 ×
// blue); 2 window, 3 menu bar, 4 buttons and highlights, 13 the custom button colour.
#pragma once

#include <array>
#include <cstdint>

namespace corvantis::files {

using SchemeColours = std::array<std::int32_t, 14>;

}  // namespace corvantis::files
