// The beams of machines: what stops them, when they find the heroine, and
// who sees them drawn.
#include <gtest/gtest.h>

#include "enemies/beams.h"
#include "player/heroine.h"
#include "platform/platform.h"
#include "tests/enemies/machines_test_room.h"

namespace {

using machines_test::EnemyRoomTest;

class MachineBeamTest : public EnemyRoomTest {
protected:
    // A camera at (380, 60) looking straight down through the heroine at (380, 400).
    void SetUp() override {
        EnemyRoomTest::SetUp();
        camera = Spawn(FixedCamera, 9, 1, 0, 90);
        PlayerX = 380;
    }
    bool LookDown(int noAlert = 1) { return BeamSeesHeroine(camera, 380, 60, 380, 660, noAlert); }
    // A level beam from the left at height y (screen and world agree here).
    bool LookAcross(int y) { return BeamSeesHeroine(camera, 100, y, 700, y, 1); }

    int camera = -1;
};

TEST_F(MachineBeamTest, NeverSeesHerInTheDarkEvenDuringAnAlertOrUnderTheOpticalCamouflage) {
    struct Case {
        int lights, gadget, alert;
        bool seen;
    };
    const Case cases[] = {
        {1, GadgetNone, 0, true},
        {0, GadgetNone, 0, false},
        {0, GadgetNone, 1500, false},                 // soldiers would see her now; beams do not
        {0, GadgetOpticalCamouflage, 0, false},       // the camouflage does not turn dark into light
        {0, GadgetOpticalCamouflage, 1500, false},
        {1, GadgetOpticalCamouflage, 0, false},       // lit, the camouflage hides her until an alert
        {1, GadgetOpticalCamouflage, 1500, true},
    };
    for (const Case& c : cases) {
        InLightCount = static_cast<int16_t>(c.lights);
        EquippedGadget = static_cast<uint8_t>(c.gadget);
        AlertTimer = static_cast<int16_t>(c.alert);
        EXPECT_EQ(LookDown(), c.seen) << "lights " << c.lights << ", gadget " << c.gadget << ", alert " << c.alert;
    }
}

TEST_F(MachineBeamTest, HidingTricksAndRecentSightingsKeepHerUnseen) {
    struct Case {
        const char* what;
        void (*set)(Enemy& camera);
        bool seen;
    };
    const Case cases[] = {
        {"in a hiding space", [](Enemy&) { PlayerState = HeroineHidden; }, false},
        {"stealth camouflage", [](Enemy&) { EquippedGadget = GadgetStealthCamouflage; }, false},
        {"box standing still", [](Enemy&) { BoxActive = 1; }, false},
        {"box walking",
         [](Enemy&) {
             BoxActive = 1;
             WalkingRight = 1;
         },
         true},
        {"at the goal", [](Enemy&) { PlayerState = HeroineReachedGoal; }, false},
        {"down", [](Enemy&) { PlayerHP = 0; }, false},
        {"camera cooling down", [](Enemy& camera) { camera.detectCooldown = 1; }, false},
    };
    for (const Case& c : cases) {
        PlayerState = HeroineFree;
        EquippedGadget = GadgetNone;
        BoxActive = WalkingRight = 0;
        PlayerHP = 100;
        EnemyPool[camera].detectCooldown = 0;
        c.set(EnemyPool[camera]);
        EXPECT_EQ(LookDown(), c.seen) << c.what;
    }
}

TEST_F(MachineBeamTest, WallsShieldsAndGasCloudsCutItShort) {
    EXPECT_TRUE(LookDown());
    PlaceBlock(25, 9, 5);   // a wall at y 200..240 between camera and heroine
    EXPECT_FALSE(LookDown()) << "wall";
    ClearBlocksAndLights();
    PlaceBlock(65, 9, 5);   // a ladder lets it through
    EXPECT_TRUE(LookDown()) << "ladder";

    SpawnShot(AmmoShield, 390, 250, 0, 0, 0, 0);
    EXPECT_FALSE(LookDown()) << "shield";
    ClearShots();
    SpawnShot(ShotGasCloud, 420, 200, 0, 0, 0, 0);   // its square reaches x 370..470
    EXPECT_FALSE(LookDown()) << "gas cloud";
    ClearShots();

    PlayerY = 640;   // 580 pixels below the lens, still within reach
    EXPECT_TRUE(LookDown());
    EXPECT_TRUE(BeamSeesHeroine(camera, 380, 60, 380, 260, 1)) << "a near end point does not shorten the beam";
    PlayerY = 700;
    EXPECT_FALSE(LookDown()) << "beyond 600 pixels";
}

TEST_F(MachineBeamTest, CrouchingSheKeepsOnlyHerLowerHalfInTheWay) {
    // Her box runs 23 pixels up and down from y 400; crouching it starts at 400.
    EXPECT_TRUE(LookAcross(385));
    EXPECT_TRUE(LookAcross(410));
    Crouching = 1;
    EXPECT_FALSE(LookAcross(385));
    EXPECT_FALSE(LookAcross(399));
    EXPECT_TRUE(LookAcross(410));
    Crouching = 0;
}

TEST_F(MachineBeamTest, ASightingStartsTheAlertOnlyWhenAllowed) {
    EXPECT_TRUE(LookDown(1));
    EXPECT_EQ(AlertTimer, 0) << "no alert from a gun";
    EXPECT_TRUE(LookDown(0));
    EXPECT_EQ(AlertTimer, AlertLength);
    EXPECT_EQ(TimesDetected, 1);
}

// Camera beams show without the goggles, laser-pointer beams only with
// them; both see her either way.
TEST_F(MachineBeamTest, GogglesSwapWhichBeamsShow) {
    int pointer = Spawn(LaserPointer, 2, 5, 0, 0);
    auto litPixels = [] {
        int n = 0;
        const uint32_t* p = BackBufferPixels();
        for (int i = 0; i < 800 * 600; ++i) n += p[i] != 0;
        return n;
    };
    struct Case {
        int gadget;
        bool cameraShows, pointerShows;
    };
    for (const Case& c : {Case{GadgetNone, true, false}, Case{GadgetGoggles, false, true}}) {
        EquippedGadget = static_cast<uint8_t>(c.gadget);
        ClearScreen();
        EXPECT_TRUE(LookDown());
        EXPECT_EQ(litPixels() > 0, c.cameraShows) << "camera, gadget " << c.gadget;
        ClearScreen();
        EXPECT_TRUE(BeamSeesHeroine(pointer, 100, 400, 700, 400, 1));
        EXPECT_EQ(litPixels() > 0, c.pointerShows) << "pointer, gadget " << c.gadget;
    }
}

}  // namespace
