// The explosion of a bomb soldier, a mechanical flower or a cut-scene: a
// burst of fire that, while fresh, shatters glass, breakable blocks and
// targets nearby, sets off or kills the bombs and creatures it reaches (a
// chain of bombs goes up one after another) and hurts the heroine.
#include "enemies/enemy_pool.h"
#include "enemies/shots_kinds.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int FullBrightUpdates = 13;
constexpr int FadeStep = 5;
constexpr int DestroysAboveAlpha = 185;   // its first 26 updates
constexpr int Reach = 80;
constexpr int HeroineDamage = 35;
constexpr int SpriteFrames = 16;

int AlphaAfter(int updates) {
    return updates <= FullBrightUpdates ? 255 : 255 - FadeStep * (updates - FullBrightUpdates);
}

// Glass breaks without a noise of its own (the blast is loud enough).
void ShatterBlocks(const Box& reach) {
    for (int slot = 0; slot < BlockCount; ++slot) {
        Block& b = BlockPool[slot];
        if (b.InUse != 1 || !Overlaps(reach, BlockWorldBox(b))) continue;
        if (b.Kind == BlockKindGlass) BreakGlass(b, 0, 0, false);
        else if (b.Kind == BlockKindBreakable || b.Kind == BlockKindSteel) BreakBreakable(b);
        else if (b.Kind == BlockKindTarget) b.InUse = 2;
    }
}

bool CaughtByBlasts(int kind) {
    return kind == BombSoldier || kind == MechanicalFlower || kind == Slime || kind == Fairy;
}

// Bombs and creatures in the blast start their end: a bomb explodes in turn,
// a flower bursts, slimes and fairies fade away.
void KillCreatures(const Box& reach) {
    for (auto& e : EnemyPool) {
        if (e.state != EnemyActive || !CaughtByBlasts(e.kind)) continue;
        const EnemyHitBox& h = EnemyHitBoxes[e.kind];
        if (!Overlaps(reach, {e.x + h.left, e.y + h.top, e.x + h.right, e.y + h.bottom})) continue;
        e.state = EnemyDestroyed;
        e.anim = 0;
        if (e.kind == Slime) e.cycle = 0;
        if (e.kind == Fairy) e.alpha = 255;
    }
}

void Burn(const Shot& s) {
    Box reach{s.x - Reach, s.y - Reach, s.x + Reach, s.y + Reach};
    ShatterBlocks(reach);
    KillCreatures(reach);
    int sx = ShotScreenX(s), sy = ShotScreenY(s);
    if (HeroineCanBeHit() && sx - 10 < PlayerX && PlayerX < sx + 85 && sy - 51 < PlayerY && PlayerY < sy + 60)
        DamagePlayer(HeroineDamage, HeroineHit);
}

void Draw(const Shot& s) {
    int frame = s.frame;
    int srcX = (frame % 8) * 64, srcY = frame < 8 ? 0 : 63;
    int sx = ShotScreenX(s), sy = ShotScreenY(s);
    SetBlendMode(BlendAdd, s.alpha);
    DrawImageRegion(sx, sy, srcX, srcY, 64, 63, SceneImage[ImgExplosion1], 1, 0);
    for (int i = 0; i < 3; ++i) {
        int dx = Random(40) - 20;
        int dy = Random(40) - 20;
        DrawImageRegion(sx + dx, sy + dy, srcX, srcY, 64, 63, SceneImage[ImgExplosion1], 1, 0);
    }
    SetBlendMode(BlendOpaque, 0);
}

}  // namespace

void RunExplosion(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live) {
        s.sub1 += 1;
        s.alpha = AlphaAfter(s.sub1);
        int frame = (s.sub1 - 1) / 2;
        s.frame = static_cast<int16_t>(frame < SpriteFrames ? frame : SpriteFrames - 1);
        if (s.alpha < 10) {
            EndShot(s);
            return;
        }
        if (s.alpha > DestroysAboveAlpha) Burn(s);
    }
    Draw(s);
}
