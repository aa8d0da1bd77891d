// What sparks and the module do to machines: a stunned machine freezes under
// crackling sparks until the stun wears off; a broken one sparks briefly and
// then keeps dropping embers, dead for the rest of the room.
#include "enemies/machines_kinds.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int SparkFrames = 10;        // a broken machine sparks for its first 10 frames
constexpr int BreakdownRestart = 100;  // then counts 10..99 over and over
constexpr int EmberOdds = 20;

// Two crackle pictures of the explosion sheet, each on its own beat of the count.
void DrawCrackle(const Enemy& e, int count) {
    int sx = e.x - ScrollX - 50, sy = e.y + ScrollY - 50;
    int image = SceneImage[ImgExplosion1];
    SetBlendMode(BlendAdd, 128);
    if (count % 4 == 0) DrawImageRegion(sx, sy, 17, 137, 100, 95, image, 1, 0);
    if (count % 6 == 0) DrawImageRegion(sx, sy, 124, 137, 100, 95, image, 1, 0);
    SetBlendMode(BlendOpaque, 0);
}

}  // namespace

bool StunHolds(Enemy& e, bool live) {
    if (e.stunTimer <= 0) return false;
    if (live) e.stunTimer -= 1;
    return true;
}

void DrawStunSparks(const Enemy& e) {
    if (e.stunTimer > 0) DrawCrackle(e, e.stunTimer);
}

// The breakdown count stands still while the game is paused, but the
// machine goes on smoking: its puffs gather and hang until play resumes.
void Smoulder(Enemy& e, bool live) {
    if (e.aux < SparkFrames) DrawCrackle(e, e.aux);
    if (live) {
        e.aux += 1;
        if (e.aux >= BreakdownRestart) e.aux = SparkFrames;
    }
    if (Random(EmberOdds) == e.aux % 10) SpawnEffect(EffectEmber, 0, e.x - 10 + Random(10), e.y, 0, 0);
}
