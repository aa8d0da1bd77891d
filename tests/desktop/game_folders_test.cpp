// Where the game reads its data and keeps what it writes: beside itself when
// run from a writable build folder, the user's data folder when installed.
#include "platform/paths.h"
#include "shell/game_folders.h"
#include "tests/support/temp_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, then writes one byte, so the file exists as a regular,
// non-empty file.
void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// A copy of the game's data in `folder`: the font and two example stages.
void PutData(const fs::path& folder) {
    Touch(folder / "font/ipag.ttf");
    Touch(folder / "stage/01.stg");
    Touch(folder / "stage/02.stg");
}

// Program folder and user folder are separate temp paths, so the last check can tell whether
// anything was created under the user folder.
TEST(GameFolders, BuildFolderKeepsEverythingBesideTheProgram) {
    const fs::path game = harness::TempPath("build_game");
    const fs::path user = harness::TempPath("build_user");
    PutData(game);
    const GameFolders folders = ChooseGameFolders(game.string(), user.string());
    EXPECT_EQ(folders.data, game.string());
    EXPECT_EQ(folders.write, game.string());
    ASSERT_TRUE(PrepareWriteFolder(folders));
    EXPECT_TRUE(fs::is_directory(game / "data"));
    EXPECT_FALSE(fs::exists(user)) << "a build folder leaves the user's folder alone";
}

TEST(GameFolders, InstalledGameWritesToTheUserFolderAndCopiesExamplesOnce) {
    const fs::path prefix = harness::TempPath("prefix");
    // The user folder sits two levels below a fresh temp folder, so PrepareWriteFolder must create
    // its missing parents.
    const fs::path user = harness::TempPath("installed_user") + "/share/kagebashiri";
    fs::create_directories(prefix / "bin");
    PutData(prefix / "share/kagebashiri");
    const GameFolders folders = ChooseGameFolders((prefix / "bin").string(), user.string());
    // Both sides are normalised lexically, so a chosen path such as
    // prefix/bin/../share/kagebashiri still matches.
    EXPECT_EQ(fs::path(folders.data).lexically_normal(), (prefix / "share/kagebashiri").lexically_normal());
    EXPECT_EQ(folders.write, user.string());

    ASSERT_TRUE(PrepareWriteFolder(folders));
    EXPECT_TRUE(fs::is_directory(user / "data"));
    EXPECT_TRUE(fs::is_regular_file(user / "stage/01.stg"));
    EXPECT_TRUE(fs::is_regular_file(user / "stage/02.stg"));

    // The player deletes one example; the next start does not bring it back.
    fs::remove(user / "stage/02.stg");
    // A second prepare on the same folders must keep 01.stg and must not copy 02.stg again, so
    // examples are copied only once.
    ASSERT_TRUE(PrepareWriteFolder(folders));
    EXPECT_FALSE(fs::exists(user / "stage/02.stg"));
    EXPECT_TRUE(fs::is_regular_file(user / "stage/01.stg"));
}

TEST(GameFolders, NoUserFolderMeansNowhereToWrite) {
    const fs::path prefix = harness::TempPath("prefix_nohome");
    PutData(prefix / "share/kagebashiri");
    // An empty user folder string leaves no write folder, and PrepareWriteFolder has to report
    // failure.
    const GameFolders folders = ChooseGameFolders((prefix / "bin").string(), "");
    EXPECT_FALSE(PrepareWriteFolder(folders));
}

// Restores an environment variable when the test ends.
struct SavedVariable {
    std::string name;
    bool was;
    std::string value;
    // Records whether the variable was set at all, so the destructor can tell unset apart from set
    // to an empty string.
    explicit SavedVariable(const char* n) : name(n), was(std::getenv(n) != nullptr), value(was ? std::getenv(n) : "") {}
    ~SavedVariable() {
        if (was) setenv(name.c_str(), value.c_str(), 1);
        else unsetenv(name.c_str());
    }
};

TEST(GameFolders, UserFolderFollowsTheXdgDataHome) {
    // Both variables are saved before the loop changes them and are restored when the test ends.
    SavedVariable home("HOME"), xdg("XDG_DATA_HOME");
    struct Case {
        const char* home;
        const char* xdg;   // nullptr: unset
        const char* want;
    } cases[] = {
        {"/home/mio", "/srv/data", "/srv/data/kagebashiri"},
        {"/home/mio", nullptr, "/home/mio/.local/share/kagebashiri"},
        {"/home/mio", "", "/home/mio/.local/share/kagebashiri"},
        {"/home/mio", "relative/data", "/home/mio/.local/share/kagebashiri"},
    };
    for (const Case& c : cases) {
        setenv("HOME", c.home, 1);
        // A null case unsets the variable; the empty-string case sets it, so those two paths are
        // checked separately. Both fall back to HOME/.local/share, as a relative value does.
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(UserDataFolder(), c.want) << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
