#include "flow/game_over.h"

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"

namespace {

constexpr int VeilFrames = 128;    // the veil deepens to half black, then the caption shows
constexpr int FadeOutStep = 2;
constexpr int FadeOutEnd = 253;    // past this the continue screen follows

void BlackScreen(int alpha) {
    SetBlendMode(BlendAlpha, alpha);
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BlendOpaque, 0);
}

void DrawCaption() { DrawImageRegion(260, 230, 0, 388, 276, 54, SceneImage[ImgResult], 1, 0); }

// Down: the jingle starts on her first frame down, which is the one counted
// as being put down. Confirm cuts the jingle short.
void Down() {
    BlackScreen(PlayerStateTimer < VeilFrames ? PlayerStateTimer : VeilFrames);
    if (PlayerStateTimer >= VeilFrames) DrawCaption();
    if (PlayerStateTimer == 1) {
        PlayBgm("bzx/gameover.ogg", PlayOnce);
        ++TimesIncapacitated;
    }
    if (!IsMusicPlaying() || ActionFlags[1]) PlayerState = HeroineDownOverlay;
}

void FadeOut() {
    FadeLevel += FadeOutStep;
    BlackScreen(VeilFrames);
    BlackScreen(FadeLevel > 255 ? 255 : FadeLevel);
    DrawCaption();
    if (FadeLevel > FadeOutEnd) {
        SwitchScene(SceneContinue);
        PlayerState = HeroineFree;
    }
}

}  // namespace

void GameOverOverlay(uint32_t) {
    if (!IsMusicPlaying() && PlayerStateTimer >= VeilFrames) PlayerState = HeroineDownOverlay;
    if (PlayerState == HeroineDown) Down();
    if (PlayerState == HeroineDownOverlay) FadeOut();
}
