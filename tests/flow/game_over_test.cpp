// The game-over overlay, the continue screen and the results of an editor
// stage, played from the keys in a room.
#include <gtest/gtest.h>

#include <vector>

#include "flow/results.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/flow/flow_test_room.h"

namespace {

// She walks right off the edge of the floor and falls out of the room.
class FallTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(flow_test::StandInBareRoom("#########..........."));
        TimesIncapacitated = 0;
        for (int i = 0; i < 200 && PlayerState != HeroineDown; ++i) harness::RunFrames(1, PadRight);
        ASSERT_EQ(PlayerState, HeroineDown);
    }
    void TearDown() override { SetRoomFileOverride(""); }

    // Runs frames with the pad until the scene is left; returns how many ran.
    int FramesUntilSceneIsNot(int scene, uint32_t pad, int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            harness::RunFrames(1, pad);
            if (SceneState != scene) return n;
        }
        return limit + 1;
    }
};

TEST_F(FallTest, TheJingleCountsTheFallAndConfirmCutsItShortIntoTheFade) {
    harness::RunFrames(1);
    EXPECT_EQ(TimesIncapacitated, 1);
    EXPECT_STREQ(CurrentMusicPath(), "bzx/gameover.ogg");
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(PlayerState, HeroineDownOverlay);
    // Two a frame from the frame confirm was seen: past 253 after 126 more.
    EXPECT_EQ(FadeLevel, 2);
    EXPECT_EQ(FramesUntilSceneIsNot(ScenePlay, PadZ), 126);
    EXPECT_EQ(SceneState, SceneContinue);
    EXPECT_EQ(PlayerState, HeroineFree);
    EXPECT_EQ(TimesIncapacitated, 1);
}

TEST_F(FallTest, ContinueRestartsTheRoomWithoutCountingTheFallAgain) {
    EXPECT_LT(FramesUntilSceneIsNot(ScenePlay, PadZ), 400);
    ASSERT_EQ(SceneState, SceneContinue);
    // The confirm still held from the jingle does not choose.
    harness::RunFrames(5, PadZ);
    EXPECT_EQ(SceneState, SceneContinue);
    harness::RunFrames(1);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneStageLoading);
    harness::RunFrames(3);
    EXPECT_EQ(SceneState, ScenePlay);
    EXPECT_EQ(PlayerState, HeroineFree);
    EXPECT_EQ(TimesIncapacitated, 1);
}

TEST_F(FallTest, ContinueCanGiveUpToTheTitle) {
    EXPECT_LT(FramesUntilSceneIsNot(ScenePlay, PadZ), 400);
    harness::RunFrames(1);
    harness::RunFrames(1, PadUp);   // two entries: up wraps to the second
    EXPECT_EQ(MenuCursor, 1);
    harness::RunFrames(1);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneTitle);
    EXPECT_EQ(MenuCursor, 0);
}

// --- Results ------------------------------------------------------------------

TEST(StageScore, ScoreAndGradeLetter) {
    struct Case {
        int detected, destroyed, inRoom, hp;
        int score, letterColumn;
    } cases[] = {
        {0, 3, 3, 100, 900, 197},   // flawless
        {0, 0, 0, 100, 900, 197},   // a stage without targets costs nothing
        {1, 3, 3, 100, 850, 197},
        {2, 3, 3, 100, 800, 145},
        {0, 0, 4, 100, 600, 93},    // nothing destroyed: the whole 300
        {1, 2, 4, 50, 550, 45},     // half the targets: 150
        {0, 1, 3, 100, 700, 93},    // a third: 300 - 100
        {4, 3, 3, 50, 550, 45},
        {0, 3, 3, 16, 648, 93},
        {6, 0, 5, 40, 120, 0},
        {3, 3, 3, 67, 651, 93},
        {0, 3, 3, 50, 750, 145},
        {0, 3, 3, 67, 801, 197},
        {0, 3, 3, 66, 798, 145},
        {5, 2, 2, 1, 353, 45},
        {5, 2, 2, 0, 350, 0},
    };
    for (const auto& c : cases) {
        int score = StageScore(c.detected, c.destroyed, c.inRoom, c.hp);
        EXPECT_EQ(score, c.score) << c.detected << " " << c.destroyed << "/" << c.inRoom << " " << c.hp;
        EXPECT_EQ(GradeLetterColumn(score), c.letterColumn) << score;
    }
}

// The rightmost column of white text in a band of whole screen rows.
int RightmostInk(const std::vector<uint32_t>& rows) {
    int rightmost = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        uint32_t p = rows[i];
        bool white = (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p & 0xFF) > 200;
        int x = static_cast<int>(i % 800);
        if (white && x > rightmost && x < 480) rightmost = x;
    }
    return rightmost;
}

// The goal stands three cells to her right.
class GoalTest : public testing::Test {
protected:
    void TearDown() override { SetRoomFileOverride(""); }

    // Walks into the goal, waits out the jingle and the panel's delay, and
    // returns the picture of the grade letter's right-hand side.
    std::vector<uint32_t> ReachGoal(int timesDetected) {
        EXPECT_TRUE(flow_test::StandInBareRoom("####################", "........G..........."));
        for (int i = 0; i < 120 && PlayerState != HeroineReachedGoal; ++i) harness::RunFrames(1, PadRight);
        EXPECT_EQ(PlayerState, HeroineReachedGoal);
        EXPECT_STREQ(CurrentMusicPath(), "bzx/cleare.ogg");
        TimesDetected = static_cast<uint16_t>(timesDetected);
        PlayerHP = 100;
        for (int i = 0; i < 2000 && PlayerState == HeroineReachedGoal; ++i) harness::RunFrames(1);
        EXPECT_EQ(PlayerState, 55);
        harness::RunFrames(101);
        std::vector<uint32_t> strip;
        const uint32_t* px = BackBufferPixels();
        for (int y = 280; y < 332; ++y)
            for (int x = 456; x < 468; ++x) strip.push_back(px[y * 800 + x] & 0xFFFFFF);
        return strip;
    }
};

TEST_F(GoalTest, AFlawlessClearDoublesTheTopLetterThenConfirmFadesToTheEditor) {
    std::vector<uint32_t> good = ReachGoal(1);       // 850: the top letter once
    std::vector<uint32_t> flawless = ReachGoal(0);   // 900: twice, the second further right
    EXPECT_NE(good, flawless);
    // The life line ends in a percent sign: ink right of where the same
    // line without it ends.
    std::vector<uint32_t> lifeLine(BackBufferPixels() + 264 * 800, BackBufferPixels() + 280 * 800);
    ClearScreen();
    char withoutSign[64];
    Utf8ToSjis("残りライフ：100", withoutSign, sizeof withoutSign);   // the game's own text encoding
    DrawText(360, 264, withoutSign, MakeColour(255, 255, 255));
    const int numberEnd = RightmostInk(std::vector<uint32_t>(BackBufferPixels() + 264 * 800, BackBufferPixels() + 280 * 800));
    EXPECT_GT(RightmostInk(lifeLine), numberEnd + 4);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(PlayerState, 54);
    harness::RunFrames(126);
    EXPECT_EQ(SceneState, ScenePlay);
    harness::RunFrames(1);
    EXPECT_EQ(SceneState, SceneTestPlayReturn);
    EXPECT_NE(ActiveStageEditor, nullptr);
    EXPECT_EQ(PlayerState, HeroineFree);
}

}  // namespace
