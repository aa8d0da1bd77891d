// Small rooms for the heroine's tests: the map is drawn as text inside the
// test, written out as a room image and played through the real
// stage-loading and play scenes on the headless platform.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_path.h"
#include "world/room_loader.h"

namespace heroine_test {

// Pad bits of the buttons under the default key map.
constexpr uint32_t Fire = PadZ;     // action 1
constexpr uint32_t Jump = PadX;     // action 2
constexpr uint32_t Grab = PadC;     // action 3
constexpr uint32_t Sneak = PadA;    // action 4
constexpr uint32_t Pause = PadS;    // action 5
constexpr uint32_t AmmoRing = PadD; // action 6
constexpr uint32_t GadgetKey = PadQ;// action 7

struct Cell {
    char symbol;
    int value;
};

struct RoomPlan {
    std::vector<std::string> map;          // rows from the top; '.' and ' ' are empty
    std::vector<Cell> legend;              // added to: '#' wall, 'S' her start, '1' exit door 1
    int widthScreens = 1, heightScreens = 1;
    bool lit = true;
    int door1Area = 2, door1Node = 3;      // where exit door 1 leads (1-based)
    int door2Area = 0, door2Node = 0;      // where exit door 2 leads (0 = nowhere)
};

inline std::vector<uint8_t> RoomImageOf(const RoomPlan& plan) {
    std::vector<uint8_t> image(RoomImageBytes, 0);
    std::vector<Cell> legend = plan.legend;
    legend.push_back({'#', 25});
    legend.push_back({'S', 95});
    legend.push_back({'1', 1});
    for (size_t r = 0; r < plan.map.size(); ++r)
        for (size_t c = 0; c < plan.map[r].size(); ++c)
            for (const Cell& cell : legend)
                if (cell.symbol == plan.map[r][c]) {
                    image[r * MapColumns + c] = static_cast<uint8_t>(cell.value);
                    break;
                }
    image[RoomDoorExitsOffset] = static_cast<uint8_t>(plan.door1Area);
    image[RoomDoorExitsOffset + 1] = static_cast<uint8_t>(plan.door1Node);
    image[RoomDoorExitsOffset + 2] = static_cast<uint8_t>(plan.door2Area);
    image[RoomDoorExitsOffset + 3] = static_cast<uint8_t>(plan.door2Node);
    image[RoomWidthOffset] = static_cast<uint8_t>(plan.widthScreens);
    image[RoomHeightOffset] = static_cast<uint8_t>(plan.heightScreens);
    image[RoomLitOffset] = plan.lit ? 1 : 0;
    return image;
}

// A test of the compositor may have released every image behind the game's
// back: slots whose handle no longer names an image are emptied (not
// deleted, which could hit a newer image under the same number), and the
// resident images are loaded again.
inline void ForgetReleasedImages() {
    auto forget = [](int& slot) {
        if (slot > 0 && GetImageSize(slot, nullptr, nullptr) != 0) slot = 0;
    };
    for (int i = 1; i <= 3; ++i) {
        forget(HeroineSheet[i]);
        forget(HeroineGogglesSheet[i]);
    }
    forget(ItemSheet);
    forget(LoadingPicture);
    for (int& slot : SceneImage) forget(slot);
    for (int& slot : TileSheet) forget(slot);
    for (int& slot : DecorSheet) forget(slot);
    for (int& slot : EnemySheet) forget(slot);
    for (int* slot : {&BackgroundA, &BackgroundB, &BackgroundC, &BackgroundD}) forget(*slot);
    LoadResidentImages();
}

// Loads the room and runs its first play frame (the scene's set-up), with
// the first heroine, the default key map and no input.
inline bool PlayRoom(const RoomPlan& plan) {
    std::string path = harness::TempPath("heroine_test_room.bin");
    std::vector<uint8_t> image = RoomImageOf(plan);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
    SetRoomFileOverride(path);
    if (!harness::StartGame(SceneStageLoading)) return false;
    for (int k = 1; k <= 8; ++k) KeyMap[k] = k;
    // Earlier tests may have drawn elsewhere or released the images.
    SetDrawTarget(DrawTargetBackBuffer);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BlendOpaque, 0);
    ForgetReleasedImages();
    harness::RunFrames(2);
    return SceneState == ScenePlay;
}

// Plays rooms of its own and gives the room files back afterwards.
class HeroineRoomTest : public testing::Test {
protected:
    void TearDown() override { SetRoomFileOverride(""); }
};

}  // namespace heroine_test
