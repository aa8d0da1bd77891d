// The briefing's status panel: the heroine's portrait, her hit points and the
// campaign's counters, always on screen.
#include "flow/briefing_pages.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

// Targets there are to destroy in each heroine's story.
constexpr int FirstHeroineTargets = 152;
constexpr int SecondHeroineTargets = 80;

void DrawHitPoints() {
    int hp = PlayerHP < 0 ? 0 : PlayerHP;
    if (hp > 0) DrawRect(489, 431, 489 + hp * 3 / 2, 445, MakeColour(96, 96, 255), 1);
    DrawImageRegion(440, 425, 309, 338, 204, 36, SceneImage[ImgMenuFrames], 1, 0);
}

}  // namespace

void DrawStatusPanel() {
    DrawImageRegion(420, 410, 270, 0, 241, 152, SceneImage[ImgMenuFrames], 1, 0);
    DrawImageRegion(405, 445, 0, 0, 120, 108, HeroineSheet[1], 1, PlayerFacing == 1);
    DrawHitPoints();
    const uint32_t blue = MakeColour(9, 176, 254);
    DrawText(440, 435, "ＨＰ", blue);
    DrawTextFormatted(500, 470, blue, "発覚回数　　 ： %d", TimesDetected);
    DrawTextFormatted(500, 495, blue, "戦闘不能回数 ： %d", TimesIncapacitated);
    DrawTextFormatted(500, 520, blue, "標的破壊数　 ： %d / %d", TargetsTotalBest,
                      Heroine == 0 ? FirstHeroineTargets : SecondHeroineTargets);
}
