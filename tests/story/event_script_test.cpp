// Event scripts played through the frame loop: how many frames each command
// takes and where it leaves the portraits, window and text; the campaign
// changes scripts make; and what a damaged script does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/alert.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene.h"
#include "story/event_script.h"
#include "tests/story/script_fixture.h"
#include "tests/support/game_harness.h"

namespace {

using story_test::FramesUntilLine;
using story_test::StartScript;

// Scripts that nobody has written: their own file is missing.
constexpr int UnwrittenEvent = 9999;

// Each case starts a fresh story scene and runs the command under test followed by "wait", which
// holds a cut-scene's script. FramesUntilLine(1, ...) therefore counts only the frames the first
// command needs, for example 21 for char1_on against 20 for char2_on.
TEST(EventScript, EachCommandTakesItsFramesAndEndsWhereItShould) {
    struct Case {
        const char* command;
        const char* argument;
        uint32_t pad;
        int frames;                         // until the next line
        // This is a plain function pointer, so the lambdas in the table must capture nothing to
        // convert to it.
        int (*after)(const EventScript&);  // a value the command leaves behind
        int expected;
    };
    const Case cases[] = {
        // Line alphas start at 255: the first line shows at once.
        {"talk_1", "影走り", 0, 1, [](const EventScript& s) { return s.textAlpha[0]; }, 255},
        {"char1_on", "", 0, 21, [](const EventScript& s) { return s.x[ScriptLeft]; }, 20},
        {"char2_on", "", 0, 20, [](const EventScript& s) { return s.x[ScriptRight]; }, 430},
        {"window_on", "", 0, 12, [](const EventScript& s) { return s.windowAlpha; }, 255},
        {"char1_off", "", 0, 1, [](const EventScript& s) { return s.x[ScriptLeft]; }, -420},
        // Confirm held passes the wait as soon as it is reached; the lines fade.
        {"key_wait", "", PadZ, 16, [](const EventScript& s) { return s.textAlpha[0]; }, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(harness::StartGame(SceneStory));
        EventScript* s = StartScript(UnwrittenEvent, ScriptModeCutscene, {{c.command, c.argument}, {"wait", ""}});
        EXPECT_EQ(FramesUntilLine(1, 100, c.pad), c.frames);
        EXPECT_EQ(c.after(*s), c.expected);
    }
}

TEST(EventScript, TextWaitsForConfirmAndTheNextLineFadesIn) {
    ASSERT_TRUE(harness::StartGame(SceneStory));
    EventScript* s = StartScript(UnwrittenEvent, ScriptModeCutscene,
                                 {{"talk_1", "一行目"}, {"talk_2", "二行目"}, {"key_wait", ""},
                                  {"talk_1", "次の話"}, {"wait", ""}});
    EXPECT_EQ(FramesUntilLine(2, 10), 2);
    // Forty idle frames with no pad input show that key_wait never times out on its own.
    harness::RunFrames(40);
    EXPECT_EQ(s->currentLine, 2) << "no confirm, no next line";
    // With Z held the wait passes and the lines fade over 16 frames, the same count as the
    // key_wait case above.
    EXPECT_EQ(FramesUntilLine(3, 40, PadZ), 16);
    // After the fade-out the next line starts from its low alpha and
    // empties the second line.
    EXPECT_EQ(FramesUntilLine(4, 40), 15);
    // After the 15 frames of fade-in the new first line is back at full alpha.
    EXPECT_EQ(s->textAlpha[0], 255);
    EXPECT_EQ(s->text[1][0], 0);
}

// char2_on brings the right portrait to 430 in 20 frames. gra_change "2" then takes 39 frames to
// send it out and back, and it returns at 410 with variant 1.
TEST(EventScript, PictureChangeSendsTheRightPortraitOutAndBackChanged) {
    ASSERT_TRUE(harness::StartGame(SceneStory));
    EventScript* s = StartScript(UnwrittenEvent, ScriptModeCutscene,
                                 {{"char2_on", ""}, {"gra_change", "2"}, {"gra_change", "1"}, {"wait", ""}});
    EXPECT_EQ(FramesUntilLine(1, 40), 20);
    EXPECT_EQ(FramesUntilLine(2, 100), 39);
    EXPECT_EQ(s->x[ScriptRight], 410);
    EXPECT_EQ(s->variant[ScriptRight], 1);
    EXPECT_EQ(s->changePhase, 0) << "cleared for the next line";
    EXPECT_EQ(FramesUntilLine(3, 5), 1);
    EXPECT_EQ(s->variant[ScriptLeft], 1) << "\"1\" swaps the left one on the spot";
}

// Each face and focus command takes one frame, so three frames run the first three lines and two
// more run the last two. In this script 怒り gives face 4, 悩み gives face 3, and 通常 gives 0, the same
// as an unknown word.
TEST(EventScript, FacesAndFocusFollowTheirWords) {
    ASSERT_TRUE(harness::StartGame(SceneStory));
    EventScript* s = StartScript(UnwrittenEvent, ScriptModeCutscene,
                                 {{"face_1", "怒り"}, {"face_2", "悩み"}, {"char_forcus_on", "2"},
                                  {"face_1", "通常"}, {"face_2", "ねむい"}, {"wait", ""}});
    harness::RunFrames(3);
    EXPECT_EQ(s->face[ScriptLeft], 4);
    EXPECT_EQ(s->face[ScriptRight], 3);
    EXPECT_EQ(s->focus[ScriptRight], 1);
    EXPECT_EQ(s->focus[ScriptLeft], 0);
    harness::RunFrames(2);
    EXPECT_EQ(s->face[ScriptLeft], 0);
    EXPECT_EQ(s->face[ScriptRight], 0) << "an unknown word is the plain face";
}

// The preset counts give each branch its own starting point: ammo type 1 not carried, type 2
// empty, type 3 at five, gadget 4 holding its last one, gadget 5 holding three, and material 2 not
// carried.
TEST(EventScript, ScriptsChangeTheCampaign) {
    ASSERT_TRUE(harness::StartGame(SceneStory));
    AmmoCounts[1] = -1;
    AmmoCounts[2] = 0;
    AmmoCounts[3] = 5;
    GadgetCounts[4] = 1;
    GadgetCounts[5] = 3;
    MaterialCounts[2] = -1;
    // A byte the script names by number: the first room's best targets.
    const int scriptedByte = BestTargetsOffset(0, 0);
    // Starting this byte at 255, the top of a byte's range, is what lets the last check see a wrap
    // to 0.
    LiveProgress[scriptedByte] = 255;
    StartScript(UnwrittenEvent, ScriptModeCutscene,
                {{"get_bullet", "1"}, {"get_bullet", "2"}, {"get_bullet", "3"}, {"del_gadget", "4"},
                 {"del_gadget", "5"}, {"get_ammo", "2"}, {"set_target_st", "3"}, {"set_target_num", "1"},
                 {"get_item", "300"}, {"get_bullet", "99"}, {"get_item", "600"}, {"wait", ""}});
    // Twelve frames are enough to carry the script past every command to its final "wait". The
    // out-of-range lines at the end therefore still advance the script.
    harness::RunFrames(12);
    EXPECT_EQ(AmmoCounts[1], 1) << "a type not carried comes with one round";
    EXPECT_EQ(AmmoCounts[2], 1);
    EXPECT_EQ(AmmoCounts[3], 6);
    EXPECT_EQ(GadgetCounts[4], -1) << "the last one gone: not carried";
    EXPECT_EQ(GadgetCounts[5], 2);
    EXPECT_EQ(MaterialCounts[2], 1);
    EXPECT_EQ(LiveProgress[SaveObjectiveArea], 2);
    EXPECT_EQ(LiveProgress[SaveObjectiveRoom], 0);
    EXPECT_EQ(LiveProgress[scriptedByte], 0) << "bytes wrap";
    EXPECT_EQ(ActiveEventScript->currentLine, 11) << "indices outside their tables change nothing";
}

// The window's text as drawn: the pixels a line changes over the empty window.
struct TextInk {
    // The counts cover pixels that differ from the empty window, those whose channel sum is lower
    // than the empty pixel's, and those whose blue exceeds red by more than 60.
    int changed = 0, dark = 0, blue = 0;
};

// The window is drawn twice in fresh story scenes, with an empty line and with text, for the given
// event number. After 20 frames, past window_on's 12-frame fade, the two 800-wide back buffers are
// compared over the box x 60..259, y 445..474.
TextInk InkOfLine(int event) {
    auto windowWith = [event](const char* text) {
        EXPECT_TRUE(harness::StartGame(SceneStory));
        StartScript(event, ScriptModeCutscene,
                    {{"window_load", ""}, {"window_on", ""}, {"talk_1", text}, {"wait", ""}});
        harness::RunFrames(20);
        const uint32_t* p = BackBufferPixels();
        return std::vector<uint32_t>(p, p + 800 * 600);
    };
    std::vector<uint32_t> empty = windowWith(""), written = windowWith("影走り、夜の船へ");
    TextInk ink;
    for (int y = 445; y < 475; ++y) {
        for (int x = 60; x < 260; ++x) {
            uint32_t a = empty[y * 800 + x], b = written[y * 800 + x];
            if (a == b) continue;
            int r = (b >> 16) & 255, g = (b >> 8) & 255, bl = b & 255;
            ++ink.changed;
            if (r + g + bl < int(((a >> 16) & 255) + ((a >> 8) & 255) + (a & 255))) ++ink.dark;
            if (bl > r + 60) ++ink.blue;
        }
    }
    return ink;
}

TEST(EventScript, TheEventNumberChoosesTheWindowStyle) {
    // The thresholds use integer division: with 60 changed pixels, more than 54 must be dark and
    // fewer than 6 blue.
    TextInk paper = InkOfLine(4);
    EXPECT_GT(paper.changed, 50);
    EXPECT_GT(paper.dark, paper.changed * 9 / 10) << "black text on the paper window";
    EXPECT_LT(paper.blue, paper.changed / 10);
    TextInk night = InkOfLine(3);
    EXPECT_GT(night.changed, 50);
    EXPECT_GT(night.blue, night.changed * 3 / 4) << "blue text on the night window";
    EXPECT_LT(night.dark, night.changed / 4);
}

// The width of the same two characters is measured before, during and after a script, which shows
// that the script's font is swapped in for as long as the script lives.
TEST(EventScript, TheScriptFontLastsAsLongAsTheScript) {
    ASSERT_TRUE(harness::StartGame(SceneStory));
    int gameWidth = GetTextWidth("\x82\xa0\x82\xa0");   // two full-width characters
    StartScript(UnwrittenEvent, ScriptModeCutscene, {{"fade", ""}, {"end", ""}});
    int scriptWidth = GetTextWidth("\x82\xa0\x82\xa0");
    EXPECT_GT(scriptWidth, gameWidth);
    // A script replaced by another leaves the font to the new one.
    StartScript(UnwrittenEvent, ScriptModeCutscene, {{"fade", ""}, {"end", ""}});
    // After one frame the replacement has run its "fade" and is still alive, so the replaced
    // script's ending has not restored the game font.
    harness::RunFrames(1);
    EXPECT_EQ(GetTextWidth("\x82\xa0\x82\xa0"), scriptWidth);
    // The second frame runs "end", the script is gone, and the width falls back to the game
    // font's.
    harness::RunFrames(1);
    EXPECT_EQ(ActiveEventScript, nullptr);
    EXPECT_EQ(GetTextWidth("\x82\xa0\x82\xa0"), gameWidth);
}

// The step starts at 3 so that the one step "end" adds shows up as 4. The two dot_face lines take
// a frame each, and "end" runs on the third.
TEST(EventScript, EndMovesTheCutsceneOnOrHandsPlayBack) {
    ASSERT_TRUE(harness::StartGame(SceneStory));
    auto* cutscene = new Cutscene(1);
    StartCutscene(cutscene);
    cutscene->step = 3;
    StartScript(UnwrittenEvent, ScriptModeCutscene,
                {{"dot_face_kozue", "アセ"}, {"dot_face_ayune", "ムッツリ"}, {"end", ""}});
    harness::RunFrames(2);
    EXPECT_EQ(cutscene->dotFace[1], 3);
    EXPECT_EQ(cutscene->dotFace[0], 2);
    EXPECT_EQ(cutscene->step, 3);
    harness::RunFrames(1);
    EXPECT_EQ(ActiveEventScript, nullptr);
    EXPECT_EQ(cutscene->step, 4);
    EndCutscene();

    // A fresh game in stage-event mode is paused in mode 4 with an alert running, so "end" has
    // both a pause to undo and an alert for the music check.
    ASSERT_TRUE(harness::StartGame(SceneStory));
    Paused = 1;
    PauseMode = 4;
    AlertTimer = 300;
    StartScript(UnwrittenEvent, ScriptModeStageEvent, {{"end", ""}});
    harness::RunFrames(1);
    EXPECT_EQ(Paused, 0);
    EXPECT_STREQ(CurrentMusicPath(), "bzx/warning.ogg") << "the alert's music comes back";
}

// Damaged scripts end as "end" would: the room gets play back, a cut-scene
// its next step, and nothing past the tables is read.
TEST(EventScript, ADamagedScriptEndsCleanly) {
    struct Case {
        const char* what;
        int event;
        std::vector<story_test::Line> lines;
        // This is the number of frames, one per line, that run before the damaged point, so the
        // script is still alive after them. The next single frame must end it.
        int linesRun;    // lines that run before the damage
        bool roomOnly;   // "wait" holds a cut-scene's script by design
    };
    const Case cases[] = {
        {"missing file", UnwrittenEvent, {}, 0, false},
        {"past the last line", UnwrittenEvent, {{"fade", ""}, {"fade", ""}}, 2, false},
        {"unknown command", UnwrittenEvent, {{"fade", ""}, {"dance", "1"}, {"fade", ""}}, 1, false},
        {"empty line", UnwrittenEvent, {{"fade", ""}, {"", ""}, {"fade", ""}}, 1, false},
        {"wait in a room event", UnwrittenEvent, {{"wait", ""}}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int mode : {ScriptModeStageEvent, ScriptModeCutscene}) {
            // Cut-scene mode is skipped for room-only cases, since "wait" in a cut-scene script is
            // a normal hold and not damage.
            if (mode == ScriptModeCutscene && c.roomOnly) continue;
            ASSERT_TRUE(harness::StartGame(SceneStory));
            // A cut-scene is running in both modes, and the pause state is set as well. Cut-scene
            // mode can then show its step moving to 1, and stage-event mode can show the pause
            // undone.
            auto* cutscene = new Cutscene(1);
            StartCutscene(cutscene);
            Paused = 1;
            PauseMode = 4;
            StartScript(c.event, mode, c.lines);
            harness::RunFrames(c.linesRun);
            ASSERT_NE(ActiveEventScript, nullptr);
            harness::RunFrames(1);
            EXPECT_EQ(ActiveEventScript, nullptr);
            if (mode == ScriptModeStageEvent) EXPECT_EQ(Paused, 0);
            else EXPECT_EQ(cutscene->step, 1);
            // The cut-scene is ended before the next case or mode starts a new game.
            EndCutscene();
        }
    }
}

}  // namespace
