#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/program_paths.h"
#include "tests/support/temp_folder.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

// The game and the console both look for their shipped files this way.
TEST(ProgramPathsTest, ProgramFolderIsTheBuildTheInstallOrTheExecutablesOwn) {
    testing::TempFolder temp;
    const fs::path bin = temp.path() / "prefix" / "bin";
    const fs::path share = temp.path() / "prefix" / "share" / "corvantis";
    fs::create_directories(bin);
    fs::create_directories(share);
    const std::string here = bin.string() + "/";

    // Neither folder holds the scheme collection: beside the executable, as a build would be.
    EXPECT_EQ(FindProgramFolder(bin.string()).path, here);
    EXPECT_FALSE(FindProgramFolder(bin.string()).installed);

    std::ofstream(share / "all.col") << "default\n";
    const ProgramFolder installed = FindProgramFolder(bin.string());
    EXPECT_EQ(installed.path, share.string() + "/") << "the path is written without \"..\"";
    EXPECT_TRUE(installed.installed);

    // A build tree copies the shipped files beside the executable; they win.
    std::ofstream(bin / "all.col") << "default\n";
    EXPECT_EQ(FindProgramFolder(here).path, here);
    EXPECT_FALSE(FindProgramFolder(here).installed);
}

TEST(ProgramPathsTest, ExecutableFolderIsTheTestsOwn) {
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::exists(folder + "files_tests"));
}

}  // namespace
}  // namespace corvantis::files
