// The short scenes inside rooms: a conversation that ends in a flash taking
// the story characters out of the room, a seal giving way, a visitor walking
// in and out or knocking, and the heroines' arrivals in their first rooms.
// The heroine is held (Frozen) from the first frame until play is handed
// back.
#include "enemies/shots.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/save_record.h"
#include "story/cutscene_steps.h"
#include "world/blocks.h"

namespace {

enum { ImgVisitor = 0 };
enum { SndStep = 0 };

// Story characters that leave the room in the flashes.
constexpr int ShrineMaidenKindA = 132, ShrineMaidenKindB = 133;
constexpr int SpiritKindA = 134, SpiritKindB = 135;
constexpr int SealKind = 188, BrokenSealKind = 187;
constexpr int SealsBrokenOffset = 68;   // LiveProgress byte: seals broken so far

constexpr int VisitorStartX = -100, VisitorTurnX = 500;
constexpr int FirstArrivalX = 240, FirstArrivalY = -100;
constexpr int SecondArrivalX = 100, SecondArrivalY = -250;

void RoomSceneStart(Cutscene& c) {
    c.firstFrame = 0;
    Frozen = 1;
}

// A flash after the script; true on the frame it has cleared.
bool FlashAfterScript(Cutscene& c, int flashStep, int kindA, int kindB) {
    if (c.step == flashStep) {
        FlashDarken(c, kindA, kindB);
        return false;
    }
    return FlashClear(c);
}

// The seal of the room breaks: each unbroken seal becomes a broken one.
bool SealFlash(Cutscene& c) {
    if (!FlashDarken(c, -1, -1)) return false;
    for (int i = 0; i < BlockCount; ++i) {
        Block& b = BlockPool[i];
        if (b.InUse == 0 || b.Kind != SealKind) continue;
        b.InUse = 0;
        PlaceBlock(BrokenSealKind, b.Column, b.Row);
    }
    LiveProgress[SealsBrokenOffset] = static_cast<uint8_t>(LiveProgress[SealsBrokenOffset] + 1);
    return true;
}

// Room scenes without a visitor: the event number each plays, whether it
// waits first, and the story characters its flash takes away.
struct FlashScene {
    int event;
    bool waitsFirst;
    int kindA, kindB;
};

FlashScene FlashSceneOf(int kind) {
    switch (kind) {
    case CutsceneRoomFlash19: return {19, true, ShrineMaidenKindA, ShrineMaidenKindB};
    case CutsceneRoomFlash23: return {23, true, ShrineMaidenKindA, ShrineMaidenKindB};
    case CutsceneRoomFlash21: return {21, false, SpiritKindA, SpiritKindB};
    default: return {63, false, -1, -1};   // the seal
    }
}

// The visitor's sprite at screen x, the heroine's height, as the heroine's
// own sprites are placed.
void DrawVisitor(const Cutscene& c, int sx, int sy, bool mirrored) {
    DrawImageRegion(c.actorX[2] - 60, PlayerY - 54, sx, sy, 120, 108, c.image[ImgVisitor], 1, mirrored);
}

// The 16-frame walk, 3 frames each, from the walking rows of the sheet; a
// visitor standing still shows the walk's first frame.
void DrawVisitorWalking(Cutscene& c, bool moving, bool mirrored) {
    int k = (c.anim[0] / 3) % 16;
    DrawVisitor(c, (k % 8) * 120, k < 8 ? 108 : 216, mirrored);
    if (moving) c.anim[0] = (c.anim[0] + 1) % 48;
}

void DrawVisitorIdle(Cutscene& c) {
    static const int Columns[3] = {0, 120, 240};
    DrawVisitor(c, Columns[(c.anim[0] / 10) % 3], 0, true);
    c.anim[0] = (c.anim[0] + 1) % 30;
}

// She has come down on a floor (checked from the step's second frame on, after
// her own update has seen her in the air).
bool HeroineLanded(const Cutscene& c) {
    return c.stepTimer > 0 && !Jumping && !PadJumping && !Falling && StandBlock != NoBlock;
}

// The landing: footstep and the held pose that ends by itself.
bool Land(Cutscene& c) {
    bool landed = HeroineLanded(c);
    ++c.stepTimer;
    if (!landed) return false;
    PlaySound(c.sound[SndStep], PlayOnce, 1);
    PlayerState = HeroineHeldByCutsceneTimed;
    PlayerStateTimer = 0;
    c.NextStep();
    return true;
}

void HoldAboveTheRoom() {
    PlayerX = SecondArrivalX;
    PlayerY = SecondArrivalY;
    FallSpeed = 0;
}

// The wall gives way: the blast and five explosions along the ceiling.
void BreakIn() {
    PlaySoundEffect(SoundBombExplosion);
    for (int x = 70; x <= 150; x += 20) SpawnShot(ShotExplosion, x, -10, 0, 0, 0, 0);
}

void FirstArrival(Cutscene& c) {
    if (c.firstFrame) {
        RoomSceneStart(c);
        PlayerX = FirstArrivalX;
        PlayerY = FirstArrivalY;
    }
    switch (c.step) {
    case 0: Land(c); break;
    case 1: Wait(c, 150); break;
    case 2: StartScriptStep(c, 11); break;
    case 3: ScriptWaitStep(c); break;
    case 4: BackToPlay(); break;
    default: break;
    }
}

void SecondArrival(Cutscene& c) {
    if (c.firstFrame) RoomSceneStart(c);
    if (c.step <= 1) HoldAboveTheRoom();
    switch (c.step) {
    case 0: Wait(c, 100); break;
    case 1:
        if (c.stepTimer == 0) BreakIn();
        Wait(c, 100);
        break;
    case 2: Land(c); break;
    case 3: Wait(c, 150); break;
    case 4: StartScriptStep(c, 31); break;
    case 5: ScriptWaitStep(c); break;
    case 6: BackToPlay(); break;
    default: break;
    }
}

void VisitorWalksInAndOut(Cutscene& c) {
    if (c.firstFrame) {
        RoomSceneStart(c);
        c.actorX[2] = VisitorStartX;
    }
    DrawVisitorWalking(c, c.step == 4 || c.step == 8, c.step >= 8);
    switch (c.step) {
    case 0: Wait(c, 80); break;
    case 1: StartScriptStep(c, 40); break;
    case 2: ScriptWaitStep(c); break;
    case 3: Wait(c, 50); break;
    case 4:
        c.actorX[2] += 4;
        if (c.actorX[2] <= VisitorTurnX) break;
        PlayerFacing = 1;
        c.NextStep();
        break;
    case 5: Wait(c, 50); break;
    case 6: StartScriptStep(c, 62); break;
    case 7: ScriptWaitStep(c); break;
    case 8:
        c.actorX[2] -= 4;
        if (c.actorX[2] < VisitorStartX) c.NextStep();
        break;
    case 9: BackToPlay(); break;
    default: break;
    }
}

void VisitorAtTheDoor(Cutscene& c) {
    if (c.firstFrame) {
        RoomSceneStart(c);
        c.actorX[2] = PlayerX + 80;
    }
    DrawVisitorIdle(c);
    switch (c.step) {
    case 0: Wait(c, 50); break;
    case 1:
        if (c.stepTimer == 0) PlaySoundEffect(SoundDoor);
        Wait(c, 50);
        break;
    case 2: Wait(c, 30); break;
    case 3: StartScriptStep(c, 64); break;
    case 4: ScriptWaitStep(c); break;
    case 5:
    case 6: FlashAfterScript(c, 5, -1, -1); break;
    case 7: BackToPlay(); break;
    default: break;
    }
}

}  // namespace

void RoomSceneFrame(Cutscene& c) {
    if (c.firstFrame) {
        RoomSceneStart(c);
        if (c.kind == CutsceneRoomFlash21) PlayBgm("bzx/event.ogg", PlayLoop);
    }
    FlashScene scene = FlashSceneOf(c.kind);
    // Scenes that wait first run their steps one later.
    int s = c.step - (scene.waitsFirst ? 1 : 0);
    if (s < 0) {
        Wait(c, 80);
        return;
    }
    switch (s) {
    case 0: StartScriptStep(c, scene.event); break;
    case 1: ScriptWaitStep(c); break;
    case 2:
        if (c.kind == CutsceneRoomSeal) SealFlash(c);
        else FlashDarken(c, scene.kindA, scene.kindB);
        break;
    case 3: FlashClear(c); break;
    case 4: BackToPlay(); break;
    default: break;
    }
}

void VisitorSceneFrame(Cutscene& c) {
    if (c.kind == CutsceneRoomVisitor) VisitorWalksInAndOut(c);
    else VisitorAtTheDoor(c);
}

void ArrivalFrame(Cutscene& c) {
    if (c.kind == CutsceneArrivalFirst) FirstArrival(c);
    else SecondArrival(c);
}
