// One libFuzzer binary per reader; CORVANTIS_FUZZ_TARGET names it.
#include <cstddef>
#include <cstdint>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return corvantis::fuzz::CORVANTIS_FUZZ_TARGET(data, size);
}
