// Debris: the pieces of a broken target, breakable block or pane of glass
// jump up, fall and fade out in about 25 frames. Each piece is cut from the
// broken block's own tile sheet.
#include <cstring>

#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

struct Piece {
    int srcX, srcY, w, h;
    int dy;   // drawn this much lower than the fragment
};

struct DebrisLook {
    const char* sheet;   // tile sheet group name
    int count;
    Piece pieces[DebrisFragments];
};

const DebrisLook Looks[5] = {
    {"20", 6, {{93, 0, 19, 25, 0}, {92, 23, 25, 30, 0}, {88, 52, 21, 29, 0},
               {61, 0, 17, 28, 0}, {48, 27, 17, 27, 0}, {58, 52, 21, 29, 0}}},
    {nullptr, 6, {}},   // never spawned: nothing to draw
    {"89", 5, {{40, 40, 40, 40, 0}, {80, 40, 40, 40, 0}, {0, 80, 40, 40, 0}, {40, 80, 40, 40, 0},
               {80, 80, 40, 40, 0}}},
    {"90", 5, {{40, 0, 40, 40, 0}, {80, 0, 40, 40, 0}, {40, 40, 40, 40, 20}, {80, 40, 40, 40, 20},
               {0, 80, 40, 40, 40}}},
    {"82", 5, {{0, 80, 40, 80, 0}, {40, 80, 40, 80, 0}, {80, 80, 40, 80, 0}, {120, 80, 40, 80, 0},
               {160, 80, 40, 80, 0}}},
};

bool KnownKind(int kind) { return kind >= 0 && kind < 5; }

int SheetOf(const char* group) {
    if (!group) return -1;
    for (int i = 0; i < TileSheetCount; ++i)
        if (std::strcmp(TileSheetNames[i], group) == 0) return TileSheet[i];
    return -1;
}

void Draw(const Debris& d) {
    const DebrisLook& look = Looks[d.kind];
    int sheet = SheetOf(look.sheet);
    for (int i = 0; i < look.count; ++i) {
        const DebrisFragment& f = d.pieces[i];
        const Piece& p = look.pieces[i];
        SetBlendMode(BlendAlpha, f.alpha > 0 ? f.alpha : 0);
        DrawImageRegion(f.x - ScrollX, f.y + ScrollY + p.dy, p.srcX, p.srcY, p.w, p.h, sheet, 1, 0);
    }
    SetBlendMode(BlendOpaque, 0);
}

// Moves every piece (the fall on every second update) and fades it; the
// group ends when its pieces have faded.
void Advance(Debris& d) {
    if (d.kind == DebrisGlass && !d.started) PlaySoundEffect(SoundGlass);
    d.started = 1;
    d.halfStep ^= 1;
    int count = Looks[d.kind].count;
    for (int i = 0; i < count; ++i) {
        DebrisFragment& f = d.pieces[i];
        if (d.halfStep) {
            f.fallSpeed += 1;
            f.y += f.fallSpeed - f.riseSpeed;
            f.x += f.sideSpeed;
        }
        f.alpha -= 10;
        if (f.alpha < 11) d.active = 0;
    }
}

}  // namespace

void SpawnDebris(int kind, int x, int y, int, int) {
    if (!KnownKind(kind)) return;
    for (auto& d : DebrisPool) {
        if (d.active) continue;
        d = Debris{};
        d.kind = kind;
        d.active = 1;
        int count = Looks[kind].count;
        for (int i = 0; i < count; ++i) {
            DebrisFragment& f = d.pieces[i];
            f.x = x;
            f.y = y;
            f.alpha = 255;
            f.riseSpeed = 3 + Random(3);
            f.sideSpeed = Random(3);
            if (Random(1) == 0) f.sideSpeed = -f.sideSpeed;
        }
        return;
    }
}

void UpdateDebris() {
    bool live = !Paused;
    for (auto& d : DebrisPool) {
        if (!d.active) continue;
        if (live) Advance(d);
        if (d.active) Draw(d);
    }
}
