// Every input that once made a reader fail stays here as a case, run through the same entry
// points the fuzzers use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/targets.h"

namespace corvantis::fuzz {
namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressionTest, KeptInputsAreReadSafely) {
    const fs::path root = fs::path(CORVANTIS_FUZZ_REGRESSIONS);
    // Without the folder nothing would be run, and the run would look clean.
    ASSERT_TRUE(fs::is_directory(root)) << root;
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.path().filename() == "README.md") continue;
        const std::string name = entry.path().filename().string();
        const bool known = std::any_of(AllTargets().begin(), AllTargets().end(),
                                       [&](const NamedTarget& t) { return name == t.name; });
        EXPECT_TRUE(entry.is_directory() && known) << name << " is no target's folder";
    }
    for (const NamedTarget& target : AllTargets()) {
        const fs::path folder = root / target.name;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                      0);
        }
    }
}

}  // namespace
}  // namespace corvantis::fuzz
