// The flights to the ship: the first heroine's glider and the second
// heroine's helicopter over the night sea, the wind banners streaming past,
// and the heroine's jump and fall towards the deck.
#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "story/cutscene_steps.h"

namespace {

// Picture and sound slots.
// Both flights keep the sea in slot 1.
enum { ImgGlider = 0, ImgSea = 1, ImgMoon = 2 };
// The glider kind loads only the wind sound, in slot 0. The helicopter kind loads its engine in
// slot 0 and the wind in slot 1. Both jumps therefore play the same wind sound.
enum { SndGliderWind = 0 };
enum { SndHeliWind = 1 };

constexpr int GliderStartX = -400, GliderY = 150;
constexpr int HelicopterStartX = 950, HelicopterStartY = 50;
// The second heroine's flight lands in this area and room. The glider flight leaves AreaNo and
// RoomNo as they are.
constexpr int SecondHeroineArea = 2, SecondHeroineRoom = 4;
constexpr int BelowTheScreen = 1000;

void StartFlight(Cutscene& c) {
    c.firstFrame = 0;
    c.backX[0] = 0;
    c.backX[1] = 800;
    c.backY[0] = c.backY[1] = 0;
    c.fallCounter = 0;
    // Parking the jumper far above the screen keeps her out of view until Jump places her.
    c.actorY[2] = -1000;   // no jumper yet
    ClearShotsAndEffects();
    // StreamBanners spawns its effects with this banner picture.
    EffectBannerImage = SceneImage[ImgWind];
}

void DrawGlider(Cutscene& c) {
    // The frame advances every 8 counts through 3 frames, a 24-frame cycle. The bob toggles 1
    // pixel every 10 frames, and costume 1 uses the lower row of the sheet.
    int frame = (c.anim[0] / 8) % 3;
    int bob = (c.framesRun / 10) % 2;
    int row = Costume == 1 ? 200 : 0;
    DrawImageRegion(c.actorX[0], c.actorY[0] + bob, frame * 200, row, 200, 200, c.image[ImgGlider], 1, 0);
    c.anim[0] = (c.anim[0] + 1) % 24;
}

// The jumping heroine leaves the aircraft at the offset.
void Jump(Cutscene& c, int x, int y, int sound) {
    PlaySound(sound, PlayOnce, 1);
    c.actorX[2] = x;
    c.actorY[2] = y;
    // Zeroing speed and counter restarts FallingHeroine at its slow opening drift.
    c.fallSpeed = 0;
    c.fallCounter = 0;
}

void FinishGliderFlight() {
    // The switch comes first, then the hand-over; StartWithCutscene is set for the stage that
    // loads next.
    SwitchScene(SceneStageLoading);
    HandOver();
    StartWithCutscene = 1;
}

void FinishHelicopterFlight() {
    AreaNo = SecondHeroineArea;
    RoomNo = SecondHeroineRoom;
    SwitchScene(SceneStageLoading);
    HandOver();
    StartWithCutscene = 1;
}

void HelicopterMusicRise(Cutscene& c) {
    ++c.stepTimer;
    // For the first 99 frames nothing happens. At frame 100 the music starts at volume 0, then
    // rises 1 per frame, so the step ends at about stepTimer 355.
    if (c.stepTimer < 100) return;
    if (c.stepTimer == 100) {
        PlayMusic("evx/heli.ogg", PlayLoop);
        c.musicVolume = 0;
    } else if (c.musicVolume < 255) {
        ++c.musicVolume;
    }
    SetFadedMusicVolume(c.musicVolume);
    if (c.musicVolume >= 255) c.NextStep();
}

}  // namespace

void ScrollSea(Cutscene& c, int speed) {
    for (int& x : c.backX) {
        x -= speed;
        // The two copies sit 800 apart. One that reaches -800 jumps forward by 1600 to 800, behind
        // the other, so the sea never shows a gap.
        if (x <= -800) x += 1600;
    }
}

void DrawSea(const Cutscene& c) {
    for (int i = 0; i < 2; ++i) DrawImage(c.backX[i], c.backY[i], c.image[ImgSea], 0);
}

void StreamBanners() {
    int roll = Random(10);
    // Only rolls of 0, 1 and 2 spawn a banner, choosing among three consecutive banner effects.
    // Each starts at x 1200 with random height and other random values.
    if (roll <= 2) SpawnEffect(EffectBannerSmall + roll, 0, 1200, Random(560), 8 + Random(16), 96 + Random(128));
    UpdateEffects();
}

bool FallingHeroine(Cutscene& c, int direction) {
    static const int Columns[4] = {480, 600, 720, 600};
    int frame = Columns[(c.fallCounter / 10) % 4];
    DrawImageRegion(c.actorX[2], c.actorY[2], frame, 324, 120, 108, HeroineSheet[1], 1, direction < 0);
    c.actorY[2] += c.fallSpeed;
    ++c.fallCounter;
    // She is drawn before she moves. For the first 100 frames she drifts 1 pixel sideways and 1
    // down every fifth frame. After that, her speed rises by 1 every 20 frames up to 10, reached
    // about frame 300, while the sideways drift continues.
    if (c.fallCounter <= 100) {
        if (c.fallCounter % 5 == 0) {
            c.actorX[2] += direction;
            c.actorY[2] += 1;
        }
    } else {
        if (c.fallCounter % 20 == 0 && c.fallSpeed < 10) ++c.fallSpeed;
        if (c.fallCounter % 5 == 0) c.actorX[2] += direction;
    }
    // Returns true once she falls below 1000, which ends the jump step.
    return c.actorY[2] > BelowTheScreen;
}

void GliderFlightFrame(Cutscene& c) {
    if (c.firstFrame) {
        StartFlight(c);
        c.actorX[0] = GliderStartX;
        c.actorY[0] = GliderY;
        PlayBgm("bzx/wind.ogg", PlayLoop);
    }
    // The sea doubles its speed from step 3 onwards. Step 3 itself only advances, marking where
    // the speed changes.
    ScrollSea(c, c.step < 3 ? 1 : 2);
    DrawSea(c);
    DrawImage(0, 0, c.image[ImgMoon], 1);
    DrawGlider(c);
    StreamBanners();
    switch (c.step) {
    case 0: FadeIn(c, 5); break;
    case 1: Wait(c, 150); break;
    case 2:
        c.actorX[0] += 20;
        // The glider first crosses the screen off to the right. Step 4 brings it back at 5 pixels
        // a frame to x 400, and step 7 eases it to 250 before the jump.
        if (c.actorX[0] > 1000) c.NextStep();
        break;
    case 3: c.NextStep(); break;
    case 4:
        c.actorX[0] -= 5;
        if (c.actorX[0] <= 400) c.NextStep();
        break;
    case 5: StartScriptStep(c, 3); break;
    case 6: ScriptWaitStep(c); break;
    case 7:
        c.actorX[0] -= 1;
        if (c.actorX[0] <= 250) c.NextStep();
        break;
    case 8:
        if (Wait(c, 200)) Jump(c, c.actorX[0] + 65, c.actorY[0] + 75, c.sound[SndGliderWind]);
        break;
    case 9:
        if (FallingHeroine(c, -1)) c.NextStep();
        break;
    case 10:
        if (FadeOut(c, 5)) FinishGliderFlight();
        break;
    default: break;
    }
}

void HelicopterFlightFrame(Cutscene& c) {
    if (c.firstFrame) {
        StartFlight(c);
        c.actorX[1] = HelicopterStartX;
        c.actorY[1] = HelicopterStartY;
    }
    ScrollSea(c, 1);
    DrawSea(c);
    int x = c.actorX[1], y = c.actorY[1];
    DrawHelicopterDoor(c, x, y);
    // The heroine stays drawn in the door until step 8, when she has jumped and FallingHeroine
    // draws her instead.
    if (c.step < 8) DrawHeroineInDoor(c, x, y);
    DrawHelicopter(c, x, y);
    StreamBanners();
    switch (c.step) {
    case 0: FadeIn(c, 5); break;
    case 1: Wait(c, 100); break;
    case 2: HelicopterMusicRise(c); break;
    case 3:
        c.actorX[1] -= 2;
        // Moving 2 pixels a frame from 950, the helicopter comes to a stop below 270 after 341
        // frames.
        if (c.actorX[1] < 270) c.NextStep();
        break;
    case 4: Wait(c, 80); break;
    case 5: StartScriptStep(c, 5); break;
    case 6: ScriptWaitStep(c); break;
    case 7:
        if (Wait(c, 80)) Jump(c, x + 65, y + 45, c.sound[SndHeliWind]);
        break;
    case 8:
        if (FallingHeroine(c, 1)) c.NextStep();
        break;
    case 9:
        if (FadeOut(c, 5)) FinishHelicopterFlight();
        break;
    default: break;
    }
}
