/*
 * StageResults steps through three states held in PlayerState, and PlayerStateTimer is the counter
 * each state restarts from zero. The jingle state waits for the music to stop. The panel state
 * counts out a delay, then draws the scores every frame until confirm. The fade-out state darkens
 * the screen and hands back to the editor. StageScore and GradeLetterColumn depend only on their
 * arguments, and the panel calls both every frame.
 */
#include "flow/results.h"

#include <cstdio>

#include "flow/test_play_exits.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

// The heroine's states while the results run.
constexpr int ResultsJingle = HeroineReachedGoal;    // 52
constexpr int ResultsPanel = 55;
constexpr int ResultsFadeOut = 54;

constexpr int PanelDelay = 100;       // frames after the jingle before the panel shows
constexpr int FadeOutStep = 2;
constexpr int FadeOutEnd = 253;
constexpr int PerfectScore = 900;

constexpr int LetterY = 35, LetterWidth = 50, LetterHeight = 52;

void DrawLine(int y, const char* text) { DrawText(360, y, text, MakeColour(255, 255, 255)); }

void DrawPanel() {
    const int sheet = SceneImage[ImgResult];
    DrawImageRegion(315, 200, 342, 0, 170, 142, sheet, 1, 0);
    char line[96];
    std::snprintf(line, sizeof line, "発覚回数　：%d", TimesDetected);
    DrawLine(220, line);
    std::snprintf(line, sizeof line, "標的破壊数：%d/%d", TargetsDestroyed, TargetsInRoom);
    DrawLine(242, line);
    std::snprintf(line, sizeof line, "残りライフ：%d %%", PlayerHP);
    DrawLine(264, line);
    DrawImageRegion(353, 293, 345, 155, 60, 28, sheet, 1, 0);

    int score = StageScore(TimesDetected, TargetsDestroyed, TargetsInRoom, PlayerHP);
    int column = GradeLetterColumn(score);
    DrawImageRegion(405, 280, column, LetterY, LetterWidth, LetterHeight, sheet, 1, 0);
    // A flawless clear doubles the top letter.
    if (score == PerfectScore) DrawImageRegion(418, 280, column, LetterY, LetterWidth, LetterHeight, sheet, 1, 0);
}

// The panel comes up once the timer has run to its delay; confirm, once the
// panel is there, starts the fade back to the editor.
void ShowPanel() {
    // The timer counts 0 to 99 over the first hundred frames. The panel first appears on the frame
    // the timer reads 100, and confirm is only read from then on.
    if (PlayerStateTimer < PanelDelay) {
        ++PlayerStateTimer;
        return;
    }
    DrawPanel();
    if (ActionFlags[1]) {
        PlayerStateTimer = 0;
        PlayerState = ResultsFadeOut;
    }
}

void FadeToEditor() {
    // ShowPanel leaves the timer at 0, so it climbs 2 per frame. It reaches 254, the first value
    // past FadeOutEnd, on the 127th frame, when the editor takes over.
    PlayerStateTimer = static_cast<int16_t>(PlayerStateTimer + FadeOutStep);
    SetBlendMode(BlendAlpha, PlayerStateTimer > 255 ? 255 : PlayerStateTimer);
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BlendOpaque, 0);
    if (PlayerStateTimer <= FadeOutEnd) return;
    ReturnToEditor(false);
    MenuCursor = 0;
}

}  // namespace

// Example: detected twice, 1 of 4 targets destroyed, hp 100. That gives 900 - 100 = 800, then
// share 1*300/4 = 75, so 225 comes off, leaving 575; 3*100 - 300 adds nothing. The share division
// truncates, so 2 of 3 targets gives 200.
int StageScore(int timesDetected, int targetsDestroyed, int targetsInRoom, int hp) {
    int score = PerfectScore - 50 * timesDetected;
    if (targetsDestroyed != targetsInRoom) {
        int share = targetsDestroyed != 0 && targetsInRoom > 0 ? targetsDestroyed * 300 / targetsInRoom : 0;
        score -= 300 - share;
    }
    return score + 3 * hp - 300;
}

// The bounds are strict: a score of exactly 800 gets column 145, and exactly 350 gets column 0.
int GradeLetterColumn(int score) {
    if (score > 800) return 197;
    if (score > 700) return 145;
    if (score > 550) return 93;
    if (score > 350) return 45;
    return 0;
}

void StageResults() {
    switch (PlayerState) {
    case ResultsJingle:
        if (!IsMusicPlaying()) {
            PlayerState = ResultsPanel;
            PlayerStateTimer = 0;
        }
        break;
    case ResultsPanel: ShowPanel(); break;
    case ResultsFadeOut: FadeToEditor(); break;
    default: break;
    }
}
