// The room-wide alert: the sighting that starts it, the reinforcements that
// pour in through the exit doors, every other soldier turning to search, the
// gauge that counts it down, and the noises soldiers hear.
#include "enemies/alert.h"

#include "enemies/enemy_pool.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/play_scene.h"

int16_t AlertTimer = 0;
uint8_t ReinforcementKind = 0;
uint8_t ReinforcementsCalled = 0;

namespace {

constexpr int GaugeLeft = 349, GaugeTop = 7, GaugeBottom = 24;
// A fresh alert of 2000 frames draws a gauge 100 pixels wide.
constexpr int FramesPerGaugePixel = 20;
// With radius 50, soldiers within 80 pixels hear the noise.
constexpr int EarshotMargin = 30;
constexpr int FirstDoorCode = 1, LastDoorCode = 9;
constexpr int MusicBehaviour = 6;

// Newcomers walk, climb and jump down, fire the rifle and search the same way.
constexpr int ReinforcementWalkClimb = 3;
constexpr int ReinforcementFire = 0;
constexpr int ReinforcementSearchWalkClimb = 2;

bool ListeningToMusic(const Enemy& e) {
    // Only a behaviour in a phase up to PhaseNormal counts; in later phases the soldier hears
    // noises.
    return e.phase <= PhaseNormal && e.behaviours[e.phase] == MusicBehaviour;
}

bool WithinEarshot(const Enemy& e, int x, int y, int radius) {
    // long long keeps the squared distances from overflowing int.
    long long dx = x - e.x, dy = y - e.y, reach = radius + EarshotMargin;
    return dx * dx + dy * dy <= reach * reach;
}

}  // namespace

void RaiseAlert(int spotter, int refresh) {
    // Only a fresh alert counts a detection, starts the warning music and calls reinforcements; a
    // running one is at most reset to full length.
    if (AlertTimer == 0) {
        TimesDetected += 1;
        PlayBgm("bzx/warning.ogg", PlayLoop);
        CallReinforcements();
        AlertOtherEnemies(spotter);
        AlertTimer = AlertLength;
    } else if (refresh) {
        AlertTimer = AlertLength;
    }
}

void CallReinforcements() {
    // Once per room: ResetAlert clears ReinforcementsCalled.
    if (ReinforcementsCalled || ReinforcementKind == 0) return;
    ReinforcementsCalled = 1;
    int heroineWorldX = PlayerX + ScrollX;
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column < MapColumns; ++column) {
            int code = MapGrid[column][row];
            if (code < FirstDoorCode || code > LastDoorCode) continue;
            // Each newcomer faces the heroine: 1 when its door lies right of her world x.
            int facing = column * CellSize > heroineWorldX ? 1 : 0;
            SpawnEnemy(ReinforcementKind, column, row + 1, 0, facing, 0, 0, ReinforcementWalkClimb,
                       ReinforcementWalkClimb, ReinforcementFire, ReinforcementSearchWalkClimb);
        }
}

void AlertOtherEnemies(int spotter) {
    for (int slot = 0; slot < EnemyPoolSize; ++slot) {
        Enemy& e = EnemyPool[slot];
        // The spotter keeps its own state.
        if (slot == spotter || e.state == EnemyKnockedOut) continue;
        e.substate = 0;
        e.timer = 0;
        e.anim = 0;
        e.phase = PhaseSearch;
    }
}

void HearNoise(int x, int y, int radius) {
    for (Enemy& e : EnemyPool) {
        if (e.kind != Infantry && e.kind != ReinforcedInfantry) continue;
        if (e.state != EnemyActive || ListeningToMusic(e) || !WithinEarshot(e, x, y, radius)) continue;
        e.turnDelay = 0;
        // turnTarget is 0 when the noise lies to the soldier's right.
        e.turnTarget = e.x < x ? 0 : 1;
    }
}

void DrawAlertBar() {
    SetBlendMode(BlendAlpha, 128);
    DrawRect(GaugeLeft, GaugeTop, GaugeLeft + AlertTimer / FramesPerGaugePixel, GaugeBottom, MakeColour(255, 0, 0), 1);
    SetBlendMode(BlendOpaque, 0);
    // The empty gauge is still drawn at zero, but nothing below it runs.
    if (AlertTimer <= 0) return;
    DrawImageRegion(341, 2, 228, 3, 117, 28, SceneImage[ImgInterface], 1, 0);
    // While paused, the gauge is drawn but does not count down.
    if (Paused) return;
    AlertTimer -= 1;
    // The stage music resumes only on the frame the timer reaches zero.
    if (AlertTimer == 0 && PlayerState != HeroineDown && PlayerState != HeroineDownOverlay) PlayStageBgm();
}

void ResetAlert() {
    AlertTimer = 0;
    // ReinforcementKind is kept, since it is the room's setting.
    ReinforcementsCalled = 0;
}
