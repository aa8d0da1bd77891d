// Effects: short animations without consequences (flashes, bursts, impacts,
// embers, puffs, the cut-scene banners), except the alert jammer, which ends
// a running alert when it has spread over the screen.
#include <cmath>
#include <initializer_list>

#include "enemies/alert.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

int EffectBannerImage = -1;

namespace {

constexpr double Radians = 3.141592 / 180;

int ScreenX(const Effect& e) { return e.x - ScrollX; }
int ScreenY(const Effect& e) { return e.y + ScrollY; }

// Counts the effect's updates; it ends once it has lived its frames.
bool Age(Effect& e, bool live, int life) {
    if (!live) return true;
    if (++e.frame >= life) {
        e.active = 0;
        return false;
    }
    return true;
}

void Hit(Effect& e, bool live) {
    static const int Columns[3] = {297, 347, 397};
    int cell = e.frame / 3 < 3 ? e.frame / 3 : 2;
    SetBlendMode(BlendAlpha, e.alpha);
    DrawImageRegion(ScreenX(e) - 25, ScreenY(e) - 25, Columns[cell], 402, 50, 50, SceneImage[ImgLogo], 1, 0);
    SetBlendMode(BlendOpaque, 0);
    Age(e, live, 10);
}

// A frame of "gsx/spark02.png": eight 90 x 90 cells in a row.
void DrawSparkCell(int x, int y, int cell) {
    DrawImageRegion(x, y, cell * 90, 0, 90, 90, SceneImage[ImgSpark2], 1, 0);
}

// The launch flash of a spark round: each cell for two updates.
void SparkLaunch(Effect& e, bool live) {
    int cell = e.frame / 2;
    DrawSparkCell(ScreenX(e) - 45, ScreenY(e) - 45, cell);
    SetBlendMode(BlendAdd, 48);
    for (int pass = 0; pass < 10; ++pass) DrawSparkCell(ScreenX(e) - 45, ScreenY(e) - 45, cell);
    SetBlendMode(BlendOpaque, 0);
    Age(e, live, 16);
}

void Blast(Effect& e, bool live) {
    if (live && e.frame == 0) PlaySoundEffect(SoundExplosion);
    int cell = e.frame / 2;
    int srcX = (cell % 8) * 64, srcY = cell < 8 ? 0 : 63;
    for (int param : {64, 128}) {
        SetBlendMode(BlendAdd, param);
        DrawImageRegion(ScreenX(e) - 32, ScreenY(e) - 32, srcX, srcY, 64, 63, SceneImage[ImgExplosion1], 1, 0);
    }
    SetBlendMode(BlendOpaque, 0);
    Age(e, live, 30);
}

// Spark, plasma (pink) or pulse (yellow) impact: 16 cells of 160 x 160.
void Impact(Effect& e, bool live) {
    int cell = e.frame / 2;
    int srcX = (cell % 4) * 160, srcY = (cell / 4) * 160;
    if (e.variantA == 5) SetDrawBrightness(255, 64, 255);
    else if (e.variantA == 6) SetDrawBrightness(255, 255, 64);
    SetBlendMode(BlendAdd, 128);
    for (int pass = 0; pass < 2; ++pass)
        DrawImageRegion(ScreenX(e) - 80, ScreenY(e) - 80, srcX, srcY, 160, 160, SceneImage[ImgExplosion2], 1, 0);
    SetBlendMode(BlendOpaque, 0);
    SetDrawBrightness(255, 255, 255);
    Age(e, live, 32);
}

void BlinkMark(Effect& e, bool live) {
    if (e.frame % 10 < 5) {
        int x = ScreenX(e) - 20, y = ScreenY(e) - 30;
        DrawImageRegion(x, y, 29, 119, 43, 58, SceneImage[ImgLogo], 1, 0);
        SetBlendMode(BlendAdd, 48);
        for (int pass = 0; pass < 3; ++pass) DrawImageRegion(x, y, 29, 119, 43, 58, SceneImage[ImgLogo], 1, 0);
        SetBlendMode(BlendOpaque, 0);
    }
    Age(e, live, 101);
}

// Ten faint additive copies, like the launch flash.
void SparkBurst(Effect& e, bool live) {
    SetBlendMode(BlendAdd, 48);
    for (int pass = 0; pass < 10; ++pass) DrawSparkCell(ScreenX(e), ScreenY(e), e.frame);
    SetBlendMode(BlendOpaque, 0);
    Age(e, live, 8);
}

// Smoke from a broken machine: a grey wisp that swells and thins away as it
// sinks, with a glowing speck in it at first.
void Ember(Effect& e, bool live) {
    constexpr int Life = 81;
    int sx = ScreenX(e), sy = ScreenY(e);
    int left = Life - e.frame;
    int radius = 3 + e.frame / 10;
    // Three discs, each a little denser than the one around it: a soft edge.
    for (int ring = 3; ring >= 1; --ring) {
        SetBlendMode(BlendAlpha, 50 * left / Life);
        DrawCircle(sx, sy - (3 - ring), radius * ring / 3, MakeColour(150, 150, 156), 1);
    }
    if (e.frame < 20) {
        SetBlendMode(BlendAdd, 255 - 12 * e.frame);
        DrawPixel(sx, sy, MakeColour(255, 190, 120));
    }
    SetBlendMode(BlendOpaque, 0);
    if (live && e.frame % 2 == 1) e.y += 1;
    Age(e, live, Life);
}

// Cut-scene banners slide left over the screen (screen coordinates).
void Banner(Effect& e, bool live) {
    static const int Regions[3][4] = {{4, 8, 240, 52}, {3, 65, 388, 81}, {18, 141, 751, 51}};
    const int* r = Regions[e.kind - EffectBannerSmall];
    SetBlendMode(BlendAlpha, e.p2);
    DrawImageRegion(e.x, e.y, r[0], r[1], r[2], r[3], EffectBannerImage, 1, 0);
    SetBlendMode(BlendOpaque, 0);
    if (!live) return;
    e.x -= e.p1;
    if (e.x < -800) e.active = 0;
}

// The jammer's square spreads over the screen; when it has covered it the
// alert is over within two frames.
void AlertJammer(Effect& e, bool live) {
    if (live && e.frame == 0) PlaySoundEffect(SoundJammer);
    int half = (230 + 200 * e.frame) / 2;
    int x = ScreenX(e), y = ScreenY(e);
    DrawImageStretched(x - half, y - half, x + half, y + half, SceneImage[ImgJammer], 1);
    if (!live) return;
    if (++e.frame >= 11) {
        e.active = 0;
        AlertTimer = 2;
    }
}

// A puff of the gas cloud: w1 = life, w2 = angle, sub = spin. Opaque while
// its life lasts, then it fades out.
void GasPuff(Effect& e, bool live) {
    if (live && e.frame == 0) {
        e.frame = 1;
        e.w2 = Random(360);
        e.sub = Random(6) - 3;
        e.w1 = 200 + Random(55);
    }
    if (live) {
        e.w2 = (e.w2 + e.sub + 360) % 360;
        e.w1 -= 2;
        if (255 + e.w1 < 3) {
            e.active = 0;
            return;
        }
    }
    if (e.w1 < 0) SetBlendMode(BlendAlpha, 255 + e.w1);
    DrawImageRotated(ScreenX(e) - 64, ScreenY(e) - 64, 1.0, e.w2 * Radians, SceneImage[ImgGas], 1, 0);
    SetBlendMode(BlendOpaque, 0);
}

// A spark from a broken lamp: flies out, falls and fades. w1 = fall speed,
// sub = half-rate toggle.
void SparkParticle(Effect& e, bool live) {
    uint32_t colour = e.p2 % 3 == 0 ? MakeColour(255, 255, 0) : MakeColour(255, 255, 255);
    SetBlendMode(BlendAlpha, e.alpha);
    DrawPixel(ScreenX(e), ScreenY(e), colour);
    SetBlendMode(BlendOpaque, 0);
    if (!live) return;
    e.x += e.p1;
    e.y += e.w1 - e.p2;
    e.sub ^= 1;
    if (e.sub) e.w1 += 1;
    e.alpha -= 5;
    if (e.alpha <= 0) e.active = 0;
}

void RunEffect(Effect& e, bool live) {
    switch (e.kind) {
    case EffectHit: Hit(e, live); break;
    case EffectSparkLaunch: SparkLaunch(e, live); break;
    case EffectBlast: Blast(e, live); break;
    case EffectImpact: Impact(e, live); break;
    case EffectBlinkMark: BlinkMark(e, live); break;
    case EffectSparkBurst: SparkBurst(e, live); break;
    case EffectEmber: Ember(e, live); break;
    case EffectBannerSmall:
    case EffectBannerMedium:
    case EffectBannerWide: Banner(e, live); break;
    case EffectAlertJammer: AlertJammer(e, live); break;
    case EffectGasPuff: GasPuff(e, live); break;
    case EffectSparkParticle: SparkParticle(e, live); break;
    default: e.active = 0; break;
    }
}

}  // namespace

void SpawnEffect(int kind, int variantA, int x, int y, int p1, int p2) {
    for (auto& e : EffectPool) {
        if (e.active) continue;
        e = Effect{};
        e.kind = kind;
        e.variantA = variantA;
        e.x = x;
        e.y = y;
        e.p1 = p1;
        e.p2 = p2;
        e.active = 1;
        e.alpha = 255;
        return;
    }
}

void UpdateEffects() {
    bool live = !Paused;
    for (auto& e : EffectPool)
        if (e.active) RunEffect(e, live);
}
