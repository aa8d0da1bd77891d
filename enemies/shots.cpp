#include "enemies/shots.h"

#include <cstring>

#include "player/heroine.h"

Shot ShotPool[ShotPoolSize];
Effect EffectPool[EffectPoolSize];
Debris DebrisPool[DebrisPoolSize];

void SpawnShot(int kind, double x, double y, int direction, double a, double b, int tag) {
    for (auto& s : ShotPool) {
        if (s.active) continue;
        s = Shot{};
        s.kind = kind;
        s.x = s.x0 = static_cast<int32_t>(x);
        s.y = s.y0 = static_cast<int32_t>(y);
        s.active = 1;
        s.direction = direction;
        s.a = static_cast<int32_t>(a);
        s.b = static_cast<int32_t>(b);
        s.tag = static_cast<uint8_t>(tag);
        s.alpha = 255;
        return;
    }
}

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

void SpawnDebris(int kind, int x, int y, int, int) {
    for (auto& d : DebrisPool) {
        if (d.active) continue;
        d = Debris{};
        d.kind = kind;
        d.active = 1;
        for (auto& p : d.pieces) {
            p.x = x;
            p.y = y;
            p.alpha = 255;
        }
        return;
    }
}

// Stand-ins until shots, effects and debris move: each lives one frame.
void UpdateShots() {
    for (auto& s : ShotPool) s.active = 0;
}
void UpdateEffects() {
    for (auto& e : EffectPool) e.active = 0;
}
void UpdateDebris() {
    for (auto& d : DebrisPool) d.active = 0;
}

void ClearShotsAndEffects() {
    std::memset(ShotPool, 0, sizeof ShotPool);
    std::memset(EffectPool, 0, sizeof EffectPool);
    std::memset(DebrisPool, 0, sizeof DebrisPool);
}
