// Every kind of file the game reads, missing, empty, cut in half, grown past
// its size or replaced by random bytes: the game never crashes, shows the
// error screen, a safe default or a refusal, says on stderr which file it
// refused, and never overwrites a player's file it could not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/scene_numbers.h"
#include "tests/damaged/runner_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/replay.h"
#include "tests/support/temp_path.h"

namespace {

using damaged::Damage;

constexpr Damage EveryDamage[] = {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Oversized,
                                  Damage::RandomBytes};
// A loose file in front of a packed one cannot be missing: the packed one is read.
constexpr Damage DamageInFront[] = {Damage::Empty, Damage::Truncated, Damage::Oversized, Damage::RandomBytes};

// Frames from a cold start to the title's menu.
constexpr int ToTheTitle = 460;

std::vector<uint8_t> GameFile(const std::string& name) {
    return harness::ReadFileBytes(std::string(KAGE_GAME_DIR) + "/" + name);
}
std::vector<uint8_t> ContentFile(const std::string& name) {
    return harness::ReadFileBytes(std::string(KAGE_CONTENT_DIR) + "/" + name);
}

struct Seen {
    int scene;          // where the player is after the run
    bool named;         // stderr names the file (or its archive)
};

void ExpectRun(const damaged::RunnerResult& r, const std::string& what, const std::string& file, Seen expected) {
    ASSERT_EQ(r.status, 0) << what << " crashed or failed:\n" << r.errors;
    EXPECT_EQ(harness::DumpNumber(r.dump, "SceneState"), expected.scene) << what << "\n" << r.errors;
    if (expected.named) {
        EXPECT_NE(r.errors.find(file), std::string::npos) << what << " not named:\n" << r.errors;
    }
}

// The archives, any damage making one unusable (its index must end it): without
// the tables' or the pictures' archive the file error
// screen, without the patch archive the version error screen; sounds, music,
// tiles and story files missing leave the title silent or bare but running.
TEST(DamagedData, Archives) {
    struct Case {
        const char* archive;
        int sceneWhenUnusable;
        bool readByTheTitle;   // a file of it is read on the way to the title, so the refusal is said
        int frames;            // long enough for the screen the player is left on
    } cases[] = {{"bin.akn", SceneFileError, true, 10},   {"patch.akn", SceneVersionError, true, 10},
                 {"gsx.akn", SceneFileError, true, 40},   {"efx.akn", SceneTitle, true, ToTheTitle},
                 {"bzx.akn", SceneTitle, true, ToTheTitle}, {"csx.akn", SceneTitle, false, ToTheTitle},
                 {"evx.akn", SceneTitle, false, ToTheTitle}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> good = GameFile(c.archive);
        ASSERT_FALSE(good.empty()) << c.archive;
        for (Damage d : EveryDamage) {
            damaged::DataFolder data;
            if (d == Damage::Missing) data.Remove(c.archive);
            else data.Put(c.archive, damaged::Damaged(good, d));
            damaged::RunnerResult r =
                damaged::RunRunner("--data " + data.path() + " --frames " + std::to_string(c.frames));
            ExpectRun(r, std::string(c.archive) + " " + damaged::DamageName(d), c.archive,
                      {c.sceneWhenUnusable, c.readByTheTitle});
        }
    }
}

// Without the tile sheets a room still plays, and the player is told why it
// has no terrain.
TEST(DamagedData, RoomWithoutItsTileSheets) {
    damaged::DataFolder data;
    data.Remove("csx.akn");
    damaged::RunnerResult r = damaged::RunRunner("--data " + data.path() + " --room 0 0 --frames 30");
    ExpectRun(r, "csx.akn missing in a room", "no archive csx.akn", {ScenePlay, true});
}

// The three stage tables, a damaged copy in front of the packed one: refused
// whole at start-up (the file error screen) unless the bytes still fill the
// table, whose numbers are then checked where they are used.
TEST(DamagedData, StageTables) {
    for (const char* table : {"bin/Door.tbl", "bin/Event.tbl", "bin/Cinema.tbl"}) {
        const std::vector<uint8_t> good = ContentFile(table);
        ASSERT_FALSE(good.empty()) << table;
        for (Damage d : DamageInFront) {
            damaged::DataFolder data;
            data.Put(table, damaged::Damaged(good, d));
            const bool refused = d != Damage::RandomBytes;
            damaged::RunnerResult r =
                damaged::RunRunner("--data " + data.path() + " --frames " + std::to_string(ToTheTitle));
            ExpectRun(r, std::string(table) + " " + damaged::DamageName(d), std::string("data file ") + table,
                      {refused ? SceneFileError : SceneTitle, refused});
        }
    }
}

// Pictures and sounds in front of the packed ones: a damaged logo stops at
// the file error screen, a damaged sound leaves the game running without it.
// Bytes past a picture's or a sound's end are never read, and a sound cut
// short plays what it has.
TEST(DamagedData, PicturesAndSounds) {
    struct Case {
        const char* file;
        int sceneWhenRefused;
        bool refusedWhenTruncated;
    } cases[] = {{"gsx/ef_01.png", SceneFileError, true}, {"efx/17_cursor_01.wav", SceneTitle, false}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> good = ContentFile(c.file);
        ASSERT_FALSE(good.empty()) << c.file;
        for (Damage d : DamageInFront) {
            damaged::DataFolder data;
            data.Put(c.file, damaged::Damaged(good, d));
            damaged::RunnerResult r =
                damaged::RunRunner("--data " + data.path() + " --frames " + std::to_string(ToTheTitle));
            const bool refused = d == Damage::Empty || d == Damage::RandomBytes ||
                                 (d == Damage::Truncated && c.refusedWhenTruncated);
            ExpectRun(r, std::string(c.file) + " " + damaged::DamageName(d), std::string("data file ") + c.file,
                      {refused ? c.sceneWhenRefused : SceneTitle, refused});
        }
    }
}

// The player's own files: a damaged save slot, settings file or editor stage
// shows its screen and stays on disk as it was, for the player to keep; only
// a missing one is made anew.
TEST(DamagedData, PlayersFilesStayAsTheyWere) {
    std::vector<uint8_t> goodSlot(512, 0);
    goodSlot[0] = 1;
    goodSlot[8] = 1;
    goodSlot[9] = 2;
    std::vector<uint8_t> goodSettings(50, 0);
    goodSettings[9] = goodSettings[10] = 80;
    const std::vector<uint8_t> goodStage = ContentFile("bin/1-1");   // a stage file is a room image
    struct Case {
        const char* file;
        std::vector<uint8_t> good;
        std::string arguments;
        int scene;
        size_t madeWhenMissing;   // bytes of the file made in place of a missing one; 0: none is made
    } cases[] = {
        {"data/save1.dat", goodSlot, "--scene 9 --frames 40", SceneSaveSlots, 512},
        {"pre.dat", goodSettings, "--frames " + std::to_string(ToTheTitle), SceneTitle, 50},
        {"stage/01.stg", goodStage, "--scene 49 --frames 40", SceneEditorStageList, 0},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.good.empty()) << c.file;
        for (Damage d : EveryDamage) {
            const std::string what = std::string(c.file) + " " + damaged::DamageName(d);
            const std::string home = harness::TempPath("home_" + std::to_string(&c - cases) + "_" + std::to_string(int(d)));
            std::filesystem::create_directories(home + "/data");
            std::filesystem::create_directories(home + "/stage");
            const std::vector<uint8_t> bytes = damaged::Damaged(c.good, d);
            if (d != Damage::Missing) harness::WriteFileBytes(home + "/" + c.file, bytes);
            damaged::RunnerResult r = damaged::RunRunner("--home " + home + " " + c.arguments);
            ExpectRun(r, what, c.file, {c.scene, false});
            const std::vector<uint8_t> after = harness::ReadFileBytes(home + "/" + c.file);
            if (d == Damage::Missing) {
                EXPECT_EQ(after.size(), c.madeWhenMissing) << what;
            } else {
                EXPECT_EQ(after, bytes) << what << ": the player's file was changed";
            }
        }
    }
}

}  // namespace
