// The prologue and the two shrine scenes of the openings: the shrine at
// night behind black bars, the heroines standing with their pixel faces and
// blinks while the scripts talk, the first heroine walking off to leave.
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"
#include "story/cutscene_steps.h"

namespace {

// Picture slots of the shrine scenes.
enum { ImgAyaneFaces, ImgAyanePoses, ImgKozueFaces, ImgShrine, ImgTea, ImgSayo };

constexpr int SpriteW = 150, SpriteH = 250;
constexpr int FirstBlinkLength = 216, SecondBlinkLength = 236;
constexpr int WalkOffX = -250;
constexpr int FirstHeroineX = 260, FirstHeroineY = 210, FirstHeroineSecondPoseY = 140;

struct Frame {
    int x, y;
};

// Sources by face, for the open eyes, the two blink frames and the
// half-open frame after them.
const Frame FirstFaces[3][4] = {
    {{0, 0}, {150, 0}, {300, 0}, {150, 0}},
    {{450, 0}, {600, 0}, {0, 250}, {600, 0}},
    {{150, 250}, {300, 250}, {450, 250}, {300, 250}},
};
const Frame SecondFaces[6][4] = {
    {{450, 0}, {600, 0}, {750, 0}, {600, 0}},
    {{0, 0}, {150, 0}, {300, 0}, {150, 0}},
    {{0, 250}, {150, 250}, {300, 250}, {150, 250}},
    {{450, 250}, {600, 250}, {750, 250}, {600, 250}},
    {{0, 500}, {150, 500}, {300, 500}, {150, 500}},
    {{450, 500}, {600, 500}, {750, 500}, {600, 500}},
};

// Which of the four frames the blink counter shows; the eyes stay open for
// `open` frames, then close over three five-frame steps.
int BlinkColumn(int counter, int open) {
    if (counter < open) return 0;
    if (counter < open + 5) return 1;
    if (counter < open + 10) return 2;
    return 3;
}

// The first heroine's walk: eight frames of her second sheet, 6 frames each
// and 7 for the last.
const Frame WalkFrames[8] = {{0, 250}, {150, 250}, {300, 250}, {450, 250},
                             {600, 250}, {0, 500}, {150, 500}, {300, 500}};
constexpr int WalkCycle = 49;

Frame WalkFrame(int counter) {
    int i = counter / 6;
    return WalkFrames[i > 7 ? 7 : i];
}

void ShrineStart(Cutscene& c) {
    c.firstFrame = 0;
    c.actorX[0] = FirstHeroineX;
    c.actorY[0] = FirstHeroineY;
}

// The first heroine: her face, or in the given steps her second pose and
// her walk.
void DrawFirstHeroine(Cutscene& c, int poseStep, int walkStep) {
    int x = c.actorX[0], y = c.actorY[0];
    if (c.step == poseStep) {
        DrawImageRegion(x, y, 0, 0, SpriteW, SpriteH, c.image[ImgAyanePoses], 1, 0);
    } else if (c.step == walkStep) {
        Frame f = WalkFrame(c.anim[2]);
        DrawImageRegion(x, y, f.x, f.y, SpriteW, SpriteH, c.image[ImgAyanePoses], 1, 0);
        c.anim[2] = (c.anim[2] + 1) % WalkCycle;
    } else {
        DrawFirstHeroineStanding(c, x, y);
    }
}

void DrawShrine(Cutscene& c, int poseStep, int walkStep) {
    DrawImage(0, 50, c.image[ImgShrine], 0);
    DrawImage(400, 350, c.image[ImgTea], 1);
    DrawFirstHeroine(c, poseStep, walkStep);
    DrawSecondHeroineStanding(c, 420, 260);
}

// さよ stepping out of the dark: three frames over a 25-frame cycle.
void DrawSayo(Cutscene& c) {
    int n = c.anim[3];
    int sx = n < 16 && n >= 8 ? 250 : 0;
    int sy = n >= 16 ? 250 : 0;
    if (c.step == 9) SetBlendMode(BlendAlpha, c.secondFade > 255 ? 255 : c.secondFade);
    DrawImageRegion(100, 280, sx, sy, 250, 250, c.image[ImgSayo], 1, 0);
    SetBlendMode(BlendOpaque, 0);
    c.anim[3] = (c.anim[3] + 1) % 25;
}

// The first heroine walks off to the left; true once she is out of sight.
bool WalkOff(Cutscene& c) {
    c.actorX[0] -= 3;
    if (c.actorX[0] >= WalkOffX) return false;
    c.NextStep();
    return true;
}

void BlackWithCoin(Cutscene& c) {
    DrawBlackOverlay(255);
    if (++c.stepTimer == 40) PlaySound(c.sound[0], PlayOnce, 1);
    if (c.stepTimer <= 100) return;
    c.fade = 0;
    c.NextStep();
}

void HandOverTo(int kind) {
    HandOver();
    StartCutscene(new Cutscene(kind));
}

}  // namespace

void DrawFirstHeroineStanding(const Cutscene& c, int x, int y) {
    int face = c.dotFace[0];
    if (face < 0 || face > 2) return;
    Frame f = FirstFaces[face][BlinkColumn(c.anim[0], 200)];
    DrawImageRegion(x, y, f.x, f.y, SpriteW, SpriteH, c.image[ImgAyaneFaces], 1, 0);
}

void DrawSecondHeroineStanding(const Cutscene& c, int x, int y) {
    int face = c.dotFace[1];
    if (face < 0 || face > 5) return;
    Frame f = SecondFaces[face][BlinkColumn(c.anim[1], 220)];
    DrawImageRegion(x, y, f.x, f.y, SpriteW, SpriteH, c.image[ImgKozueFaces], 1, 0);
}

void AdvanceBlinks(Cutscene& c) {
    c.anim[0] = (c.anim[0] + 1) % FirstBlinkLength;
    c.anim[1] = (c.anim[1] + 1) % SecondBlinkLength;
}

void PrologueFrame(Cutscene& c) {
    switch (c.step) {
    case 0: FadeIn(c, 5); break;
    case 1: Wait(c, 50); break;
    case 2: StartScriptStep(c, 1); break;
    case 3: ScriptWaitStep(c); break;
    case 4:
        if (!FadeOut(c, 5)) break;
        HandOver();
        StartWithCutscene = 1;
        StartCutscene(new Cutscene(CutsceneShrineFirst));
        break;
    default: break;
    }
}

void ShrineFirstFrame(Cutscene& c) {
    if (c.firstFrame) ShrineStart(c);
    DrawShrine(c, 11, 12);
    DrawLetterbox();
    AdvanceBlinks(c);
    switch (c.step) {
    case 0:
        if (FadeIn(c, 5)) PlayBgm("evx/openning.ogg", PlayLoop);
        break;
    case 1: Wait(c, 50); break;
    case 2: StartScriptStep(c, 2); break;
    case 3: ScriptWaitStep(c); break;
    case 4:
        if (FadeOut(c, 20)) c.NextStep();
        break;
    case 5: BlackWithCoin(c); break;
    case 6: FadeIn(c, 20); break;
    case 7: Wait(c, 50); break;
    case 8: StartScriptStep(c, 7); break;
    case 9: ScriptWaitStep(c); break;
    case 10:
        if (Wait(c, 30)) c.actorY[0] = FirstHeroineSecondPoseY;
        break;
    case 11: Wait(c, 50); break;
    case 12: WalkOff(c); break;
    case 13: StartScriptStep(c, 8); break;
    case 14: ScriptWaitStep(c); break;
    case 15:
        if (FadeOut(c, 5)) HandOverTo(CutsceneGliderFlight);
        break;
    default: break;
    }
}

void ShrineSecondFrame(Cutscene& c) {
    if (c.firstFrame) ShrineStart(c);
    DrawShrine(c, 5, 6);
    if (c.step >= 9) DrawSayo(c);
    DrawLetterbox();
    AdvanceBlinks(c);
    switch (c.step) {
    case 0:
        if (FadeIn(c, 5)) PlayBgm("evx/openning.ogg", PlayLoop);
        break;
    case 1: Wait(c, 50); break;
    case 2: StartScriptStep(c, 7); break;
    case 3: ScriptWaitStep(c); break;
    case 4:
        if (Wait(c, 50)) c.actorY[0] = FirstHeroineSecondPoseY;
        break;
    case 5: Wait(c, 50); break;
    case 6: WalkOff(c); break;
    case 7: StartScriptStep(c, 8); break;
    case 8: ScriptWaitStep(c); break;
    case 9:
        c.secondFade += 10;
        if (c.secondFade > 250) c.NextStep();
        break;
    case 10: StartScriptStep(c, 4); break;
    case 11: ScriptWaitStep(c); break;
    case 12:
        if (FadeOut(c, 5)) HandOverTo(CutsceneHelicopterFlight);
        break;
    default: break;
    }
}
