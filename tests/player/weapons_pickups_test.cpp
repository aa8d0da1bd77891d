// Pickups: stocks and their caps, first aid, the jammer, keys, story items,
// and the kinds that do nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "enemies/alert.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace {

class PickupTest : public ::testing::Test {
protected:
    // Each test starts a fresh campaign, then drains the sound record so that PickupSoundsPlayed
    // counts only pickups collected in the test.
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        NewCampaign();
        TakePlayedSounds(nullptr, 0);
    }

    // Places the pickup in the room and collects it as the block pass would.
    static void Collect(int kind) {
        PlaceBlock(kind, 10, 10);
        // The pickup just placed is taken to be the last block in the pool, so BlockCount - 1 is
        // its slot.
        int slot = BlockCount - 1;
        CollectPickup(kind, slot);
        EXPECT_EQ(BlockPool[slot].InUse, 0) << "kind " << kind << " stays in the room";
    }

    static int PickupSoundsPlayed() {
        int handles[64];
        int n = TakePlayedSounds(handles, 64), count = 0;
        // Only the pickup sound is counted, and taking the record resets the count for the next
        // call.
        for (int i = 0; i < n; ++i) count += handles[i] == Sound[SoundPickup];
        return count;
    }
};

TEST_F(PickupTest, StocksStartFromZeroAndStopAtTheirCaps) {
    struct Case {
        const char* what;
        int kind;
        int16_t* stock;
        int16_t before;
        int times;
        int16_t after;
    };
    // A stock of -1 means not owned: the first pickup starts it from zero, so tranquillisers go to
    // 3 and wire to 1. Plasma adds 2 each time (0, 2, 4), and the near-cap rows end at 99. Gadgets
    // stop at one, and rations stop at five (3 plus four pickups gives 5).
    const Case cases[] = {
        {"tranquillisers not owned", 141, &AmmoCounts[0], -1, 1, 3},
        {"wire not owned", 152, &AmmoCounts[11], -1, 1, 1},
        {"metal near the cap", 143, &AmmoCounts[2], 98, 1, 99},
        {"plasma from zero", 146, &AmmoCounts[5], 0, 2, 4},
        {"material of kind 158", 158, &MaterialCounts[3], -1, 1, 2},
        {"material at the cap", 155, &MaterialCounts[0], 97, 1, 99},
        {"bio-sensor twice", 162, &GadgetCounts[2], -1, 2, 1},
        {"box twice", 168, &GadgetCounts[8], -1, 2, 1},
        {"rations up to five", 161, &GadgetCounts[1], 3, 4, 5},
    };
    for (const Case& c : cases) {
        *c.stock = c.before;
        for (int i = 0; i < c.times; ++i) Collect(c.kind);
        EXPECT_EQ(*c.stock, c.after) << c.what;
        // The pickup sound plays once per collection, even when the stock is already full.
        EXPECT_EQ(PickupSoundsPlayed(), c.times) << c.what;
    }
}

// The second heroine's optical camouflage is a gadget like any other: one at
// most, and her rations are not touched.
TEST_F(PickupTest, SecondHeroineOpticalCamouflageIsCappedLikeAnyGadget) {
    // Heroine 1 is the second heroine.
    Heroine = 1;
    GadgetCounts[GadgetRation] = 3;
    GadgetCounts[GadgetOpticalCamouflage] = -1;
    Collect(167);
    Collect(167);
    EXPECT_EQ(GadgetCounts[GadgetOpticalCamouflage], 1);
    EXPECT_EQ(GadgetCounts[GadgetRation], 3);
}

TEST_F(PickupTest, PickupsWithoutAnEffectAreTakenAndChangeNothing) {
    for (int kind : {153, 154, 159, 160, 178, 179, 180}) {
        // Each kind is compared against snapshots of every stock array and of the progress bytes,
        // taken just before it is collected.
        int16_t ammo[AmmoSlots], materials[MaterialSlots], gadgets[GadgetSlots];
        uint8_t progress[ProgressBytes];
        std::memcpy(ammo, AmmoCounts, sizeof ammo);
        std::memcpy(materials, MaterialCounts, sizeof materials);
        std::memcpy(gadgets, GadgetCounts, sizeof gadgets);
        std::memcpy(progress, LiveProgress, sizeof progress);
        PlayerHP = 40;
        Collect(kind);
        EXPECT_EQ(PickupSoundsPlayed(), 1) << kind;
        EXPECT_EQ(std::memcmp(ammo, AmmoCounts, sizeof ammo), 0) << kind;
        EXPECT_EQ(std::memcmp(materials, MaterialCounts, sizeof materials), 0) << kind;
        EXPECT_EQ(std::memcmp(gadgets, GadgetCounts, sizeof gadgets), 0) << kind;
        EXPECT_EQ(std::memcmp(progress, LiveProgress, sizeof progress), 0) << kind;
        EXPECT_EQ(PlayerHP, 40) << kind;
        EXPECT_EQ(ShutterKeys, 0) << kind;
    }
}

// Story items count in their own progress bytes, the bytes the story shutters
// 66..74 open by; the bytes either side stay untouched.
TEST_F(PickupTest, StoryItemsCountInTheirProgressBytes) {
    for (int kind = 181; kind <= 189; ++kind) {
        int byte = StoryPickupOffset(kind);
        uint8_t before = LiveProgress[byte];
        Collect(kind);
        // Each story kind from 181 to 189 raises its own byte by exactly one.
        EXPECT_EQ(LiveProgress[byte], before + 1) << kind;
    }
    // StoryItemOffset(-1) and StoryItemOffset(StoryItemCount) are the bytes just outside the story
    // range, and they must still read 0.
    EXPECT_EQ(LiveProgress[StoryItemOffset(-1)], 0);
    EXPECT_EQ(LiveProgress[StoryItemOffset(StoryItemCount)], 0);
}

TEST_F(PickupTest, FirstAidKeysAndTheJammer) {
    PlayerHP = 12;
    // First aid, kind 175, fills HP from 12 up to PlayerMaxHP.
    Collect(175);
    EXPECT_EQ(PlayerHP, PlayerMaxHP);

    // Each key, kind 177, adds one shutter key.
    Collect(177);
    Collect(177);
    EXPECT_EQ(ShutterKeys, 2);

    // With no alert running, the jammer (kind 176) is still taken from the room but spawns no
    // effect.
    AlertTimer = 0;
    Collect(176);
    EXPECT_EQ(EffectPool[0].active, 0) << "no alert, nothing to jam";

    // During an alert the jammer spawns its effect in slot 0. That effect leaves AlertTimer alone
    // for ten updates, then on the eleventh sets it to 2 and ends itself.
    AlertTimer = 1500;
    Collect(176);
    ASSERT_EQ(EffectPool[0].active, 1);
    EXPECT_EQ(EffectPool[0].kind, EffectAlertJammer);
    for (int frame = 1; frame <= 10; ++frame) {
        UpdateEffects();
        EXPECT_EQ(AlertTimer, 1500) << "still spreading at update " << frame;
    }
    UpdateEffects();
    EXPECT_EQ(AlertTimer, 2) << "the eleventh update ends the alert";
    EXPECT_EQ(EffectPool[0].active, 0);
}

}  // namespace
