// Shots without a bite: spent cases that bounce and fade, noises that the
// soldiers hear, music notes, smoke puffs, "Zz.." and the rising label of
// the last target.
#include <cmath>

#include "enemies/alert.h"
#include "enemies/shots_kinds.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr double Radians = 3.141592 / 180;
constexpr int CasingFadeAfter = 100;

// A case that lands bounces lower each time, and comes to rest once a bounce
// would be negative.
void BounceCasing(Shot& s, const Block& floor) {
    s.sub2 += 1;
    s.aux4 = Random(2) - s.sub2 + 3;
    if (s.aux4 < 0) {
        s.aux4 = 0;
        s.y = floor.Y + floor.Top - 1;
    } else {
        PlaySoundEffect(SoundEndBullet);
        s.sub1 = static_cast<int16_t>(Random(4));
        int side = Random(2) - s.sub2 + 1;
        s.aux2 = side > 0 ? side : 0;
        s.direction = Random(1);
    }
    s.aux1 = 0;
}

void LandCasing(Shot& s) {
    Box box{s.x - 5, s.y - 5, s.x + 5, s.y + 5};
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (StrikeableBlock(b) && b.Solid && Overlaps(box, BlockWorldBox(b))) {
            BounceCasing(s, b);
            return;
        }
    }
}

// Spark cases (23) are a picture of their own; bullet cases (21) are the first
// cell of the bullet sheet. Both spin as they fly.
void DrawCasing(const Shot& s) {
    SetBlendMode(BlendAlpha, s.alpha);
    if (s.kind == ShotSparkCasing)
        DrawImageRotated(ShotScreenX(s), ShotScreenY(s), 1.0, s.turn * Radians, SceneImage[ImgBullet2], 1, 0);
    else
        DrawImageRegionRotated(ShotScreenX(s), ShotScreenY(s), 0, 0, 16, 16, 1.0, s.turn * Radians,
                               SceneImage[ImgBullet1], 1, 0);
    SetBlendMode(BlendOpaque, 0);
}

}  // namespace

void RunCasing(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        if (s.frame == 0) {
            s.sub1 = static_cast<int16_t>(Random(4));
            s.aux2 = Random(2) + 1;
            s.aux4 = Random(3) + 3;
        }
        s.frame += 1;
        if (s.aux2 > 0) s.turn = static_cast<int16_t>((s.turn + s.sub1) % 360);
        if (s.frame % 2 == 0) s.aux1 += 1;
        if (!s.tag) MoveAlongDirection(s, s.aux2, 0);
        s.y += s.aux1 - s.aux4;
        LandCasing(s);
        if (s.frame > CasingFadeAfter) s.alpha -= 10;
        if (s.alpha < 10) {
            EndShot(s);
            return;
        }
    }
    DrawCasing(s);
}

// Heard on the first update, gone on the second; the goggles show it as a
// red ring on both frames.
void RunNoise(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (EquippedGadget == GadgetGoggles) DrawCircle(ShotScreenX(s), ShotScreenY(s), s.a, MakeColour(255, 0, 0), 0);
    if (!live) return;
    if (s.frame == 0) {
        s.frame = 1;
        HearNoise(s.x, s.y, s.a);
    } else {
        EndShot(s);
    }
}

// Notes from a soldier's headphones sway up and fade, each in its own tint.
void RunMusicNote(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        if (s.frame == 0) {
            s.frame = 1;
            s.aux4 = 50 + Random(200);
            s.aux1 = 50 + Random(200);
            s.aux3 = 50 + Random(200);
            s.turn = 90;
        }
        s.turn = static_cast<int16_t>((s.turn + 10) % 360);
        s.x += static_cast<int32_t>(std::sin(s.turn * Radians) * s.b);
        s.y -= 1;
        s.alpha -= 3;
        if (s.alpha < 10) {
            EndShot(s);
            return;
        }
    }
    SetBlendMode(BlendAdd, s.alpha);
    SetDrawBrightness(s.aux4, s.aux1, s.aux3);
    for (int pass = 0; pass < 2; ++pass)
        DrawImageRegion(ShotScreenX(s), ShotScreenY(s), 840 + 20 * s.a, 540, 20, 20, EnemySheet[SheetInfantry1], 1, 0);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BlendOpaque, 0);
}

// A smoker's puff: drifts one pixel every second frame, sideways for the
// larger puffs, else up.
void RunSmoke(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        s.sub1 ^= 1;
        if (s.sub1) {
            if (s.a > 1) MoveAlongDirection(s, 1, 0);
            else s.y -= 1;
        }
        s.alpha -= 5;
        if (s.alpha < 10) {
            EndShot(s);
            return;
        }
    }
    SetBlendMode(BlendAdd, s.alpha);
    DrawImageRegion(ShotScreenX(s), ShotScreenY(s), 720 + 32 * s.a, 216, 32, 32, EnemySheet[SheetInfantry1], 1,
                    s.direction);
    SetBlendMode(BlendOpaque, 0);
}

void RunSleepText(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        s.sub1 ^= 1;
        if (s.sub1) s.y -= 1;
        s.alpha -= 3;
        if (s.alpha < 5) {
            EndShot(s);
            return;
        }
    }
    SetBlendMode(BlendAdd, s.alpha);
    DrawText(ShotScreenX(s), ShotScreenY(s), "Zz..", MakeColour(255, 255, 255));
    SetBlendMode(BlendOpaque, 0);
}

void RunRisingLabel(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        s.y -= 1;
        s.frame += 2;
        if (s.frame > 253) {
            EndShot(s);
            return;
        }
    }
    SetBlendMode(BlendAdd, 255 - s.frame);
    DrawImageRegion(ShotScreenX(s), ShotScreenY(s), 309, 477, 87, 30, ItemSheet, 1, 0);
    SetBlendMode(BlendOpaque, 0);
}
