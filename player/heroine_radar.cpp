// The bio-sensor radar (top right): the heroine in the middle, every enemy
// within about a screen of her at a tenth of the distance, soldiers with a
// dot on the side they face, and the ring of every noise in range.
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "player/heroine_draw.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int CentreX = 704;
constexpr int CentreY = 79;
constexpr int NoiseRing = 42;

// The radar point of a world position, when it lies in range.
bool RadarPoint(int worldX, int worldY, int* x, int* y) {
    int dx = (worldX - ScrollX - PlayerX) / 10;
    int dy = (worldY + ScrollY - PlayerY) / 10;
    if (dx < -79 || dx >= 80 || dy < -59 || dy >= 60) return false;
    *x = CentreX + dx;
    *y = CentreY + dy;
    return true;
}

// A dying enemy or a broken machine is no longer a life the sensor picks up.
bool IsLive(const Enemy& e) { return e.state != EnemyFree && e.state != EnemyDestroyed; }

}  // namespace

void DrawRadar() {
    DrawImageRegion(615, 10, 226, 38, 180, 137, SceneImage[ImgInterface], 1, 1);
    DrawCircle(CentreX, CentreY, 2, MakeColour(128, 128, 255), 1);
    uint32_t red = MakeColour(255, 128, 128);
    int x, y;
    for (const Enemy& e : EnemyPool) {
        if (!IsLive(e) || !RadarPoint(e.x, e.y, &x, &y)) continue;
        DrawCircle(x, y, 2, red, 1);
        if (e.kind == Infantry || e.kind == ReinforcedInfantry) DrawCircle(x + (e.facing == 1 ? -5 : 5), y, 1, red, 1);
    }
    for (const Shot& s : ShotPool)
        if (s.active && s.kind == ShotNoise && RadarPoint(s.x, s.y, &x, &y)) DrawCircle(x, y, NoiseRing, red, 0);
}
