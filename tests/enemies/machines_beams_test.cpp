// The beams of machines: what stops them, when they find the heroine, and
// who sees them drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "enemies/beams.h"
#include "player/heroine.h"
#include "platform/platform.h"
#include "tests/enemies/machines_test_room.h"
#include "tests/support/game_harness.h"
#include "world/block_kinds.h"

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

// The plain beam the faster one must match: every solid block, shield and
// gas cloud tested at every 10-pixel step, in single precision.
namespace reference {

bool CutShort(float bx, float by) {
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (!IsSolid(b) || b.Kind == BlockKindLadder) continue;
        float left = static_cast<float>(b.X + b.Left), right = static_cast<float>(b.X + b.Right);
        float top = static_cast<float>(b.Y + b.Top), bottom = static_cast<float>(b.Y + b.Bottom);
        if (left < bx + 5 && bx - 5 < right && top < by + 5 && by - 5 < bottom) return true;
    }
    int x = static_cast<int>(bx), y = static_cast<int>(by);
    Box probe{x - 5, y - 5, x + 5, y + 5};
    return ShieldCovers(probe) || GasCloudCovers(probe);
}

BeamEnd March(float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    if (!(length >= 1)) return {x0, y0, false};
    float stepX = (dx / 20) / ((length * 0.01f) / 2);
    float stepY = (dy / 20) / ((length * 0.01f) / 2);
    float bx = x0, by = y0;
    for (int step = 0; step < 70; ++step) {
        bx += stepX;
        by += stepY;
        if (CutShort(bx, by)) return {bx, by, false};
        float rx = bx - x0, ry = by - y0;
        if (rx * rx + ry * ry > 600.0f * 600.0f) return {bx, by, true};
    }
    return {bx, by, true};
}

bool SegmentsCross(double px, double py, double qx, double qy, double ax, double ay, double bx, double by) {
    double rx = qx - px, ry = qy - py, sx = bx - ax, sy = by - ay;
    double denom = rx * sy - ry * sx;
    if (denom == 0) return false;
    double apx = ax - px, apy = ay - py;
    double t = (apx * sy - apy * sx) / denom;
    double u = (apx * ry - apy * rx) / denom;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// Lit, unhidden and not cooling down: the path alone decides.
bool Sees(float x0, float y0, float x1, float y1) {
    BeamEnd end = March(x0, y0, x1, y1);
    double fx = double(x0) - ScrollX, fy = double(y0) + ScrollY, tx = double(end.x) - ScrollX,
           ty = double(end.y) + ScrollY;
    double l = PlayerX - 10, r = PlayerX + 10, t = Crouching ? PlayerY : PlayerY - 23, b = PlayerY + 23;
    return SegmentsCross(fx, fy, tx, ty, l, t, l, b) || SegmentsCross(fx, fy, tx, ty, r, t, r, b) ||
           SegmentsCross(fx, fy, tx, ty, l, t, r, t) || SegmentsCross(fx, fy, tx, ty, l, b, r, b);
}

}  // namespace reference

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Seeded beams through real rooms, with shields and gas clouds about: the
// faster march stops at exactly the same point, and a camera finds the
// heroine exactly when the plain beam would, whether or not its beam shows.
TEST(BeamEquivalence, StopsAndSightingsMatchThePlainBeamInRealRooms) {
    const int rooms[][2] = {{0, 0}, {1, 3}, {2, 5}, {4, 2}, {6, 4}, {7, 7}};
    std::mt19937 random(20);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    int stopped = 0, seen = 0;
    for (const auto& room : rooms) {
        ASSERT_TRUE(harness::EnterNewCampaignRoom(0, room[0], room[1]));
        const double width = StageWidthScreens * 800.0, height = StageHeightScreens * 600.0;
        for (Shot& s : ShotPool) s.active = 0;
        for (int i = 0; i < 6; ++i)
            SpawnShot(i % 2 ? int{AmmoShield} : int{ShotGasCloud}, uniform(0, width), uniform(0, height), 0, 0, 0, 0);
        SpawnEnemy(FixedCamera, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
        int camera = EnemyPoolSize - 1;
        while (camera > 0 && EnemyPool[camera].kind != FixedCamera) --camera;
        ASSERT_EQ(EnemyPool[camera].kind, FixedCamera);
        PlayerHP = 100;
        PlayerState = HeroineFree;
        InLightCount = 1;
        AlertTimer = 0;
        for (int i = 0; i < 3000; ++i) {
            const float x0 = float(uniform(-20, width + 20)), y0 = float(uniform(-20, height + 20));
            const double angle = uniform(0, 2 * 3.141592), reach = i % 10 == 0 ? uniform(0, 2) : uniform(0, 900);
            const float x1 = float(x0 + std::cos(angle) * reach), y1 = float(y0 + std::sin(angle) * reach);
            const BeamEnd want = reference::March(x0, y0, x1, y1), got = MarchBeam(x0, y0, x1, y1);
            ASSERT_TRUE(SameBits(got.x, want.x) && SameBits(got.y, want.y) && got.ranOut == want.ranOut)
                << "room " << room[0] << "-" << room[1] << " beam " << x0 << "," << y0 << " to " << x1 << "," << y1;
            stopped += !want.ranOut;

            // Her box near the beam's line, often across it.
            const double along = uniform(-30, 650);
            PlayerX = int(x0 + std::cos(angle) * along + uniform(-40, 40)) - ScrollX;
            PlayerY = int(y0 + std::sin(angle) * along + uniform(-40, 40)) + ScrollY;
            Crouching = uint8_t(i % 3 == 0);
            EquippedGadget = uint8_t(i % 2 ? GadgetGoggles : GadgetNone);   // the beam hidden or shown
            EnemyPool[camera].detectCooldown = 0;
            const bool expected = reference::Sees(x0, y0, x1, y1);
            ASSERT_EQ(BeamSeesHeroine(camera, x0, y0, x1, y1, 1), expected)
                << "room " << room[0] << "-" << room[1] << " beam " << x0 << "," << y0 << " to " << x1 << "," << y1
                << " heroine " << PlayerX << "," << PlayerY;
            seen += expected;
        }
    }
    Crouching = 0;
    // The sweep must exercise both outcomes of both answers.
    EXPECT_GT(stopped, 1000);
    EXPECT_GT(seen, 1000);
}

}  // namespace

