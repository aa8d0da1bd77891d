// Soldiers off their guard: dozing (blind), smoking (blind while he
// exhales) and listening to music (blind while he plays his gun as a guitar,
// and deaf all the time under the headphones).
#include "enemies/infantry.h"
#include "enemies/shots.h"
#include "platform/platform.h"

namespace {

constexpr int DozeCycle = 60;
constexpr int SmokePuffing = 1, SmokeExhaling = 2;
constexpr int SmallPuffEvery = 50;
constexpr int MusicListening = 0, MusicGuitar = 1, MusicCoda = 2;
constexpr int BarsBeforeGuitar = 19;
constexpr int GuitarBars = 10;

int Side(const Enemy& e, int leftX, int rightX) { return e.facing == 1 ? e.x + leftX : e.x + rightX; }

void SmallPuff(const Enemy& e) { SpawnShot(ShotSmoke, Side(e, -30, -3), e.y - 65, e.facing, Random(1), 0, 0); }

// A long breath out: two big clouds, then wisps while he holds the cigarette.
void Exhale(Enemy& e) {
    if (e.anim == 28) {
        e.aux = static_cast<int16_t>(Random(1) * 2);
        SpawnShot(ShotSmoke, Side(e, -40, 7), e.y - 70, e.facing, e.aux + 2, 0, 0);
    }
    if (e.anim == 40) SpawnShot(ShotSmoke, Side(e, -45, 12), e.y - 70, e.facing, e.aux + 3, 0, 0);
    if (e.anim > 90 && e.anim % SmallPuffEvery == 0) SmallPuff(e);
}

void Note(const Enemy& e, int look, int sway) {
    SpawnShot(ShotMusicNote, Side(e, -15, 15), e.y - 70, e.facing, look, sway, 0);
}

}  // namespace

void Doze(int slot) {
    Enemy& e = EnemyPool[slot];
    if (e.anim == DozeCycle)
        SpawnShot(ShotSleepText, e.facing == 1 ? e.x - 30 + Random(20) : e.x + Random(20), e.y - 60, 0, 0, 0, 0);
    if (e.anim > DozeCycle) e.anim = 0;
}

// He starts with no breath counted (cycle 0), so on his first frame he
// already puffs or breathes out; a breath out keeps the length of the puff
// before it, and with none before it he chooses again on the next frame.
bool SmokeWatch(int slot) {
    Enemy& e = EnemyPool[slot];
    if (e.substate == SmokePuffing) e.cycle = static_cast<int16_t>(300 + Random(100));
    if (e.anim > e.cycle) {
        e.anim = 0;
        e.substate = Random(10) < 5 ? SmokePuffing : SmokeExhaling;
    }
    if (e.substate == SmokeExhaling) {
        Exhale(e);
        return false;   // eyes half shut while he breathes out
    }
    if (e.anim > 0 && e.anim % SmallPuffEvery == 0) SmallPuff(e);
    return Watch(slot);
}

bool MusicWatch(int slot) {
    Enemy& e = EnemyPool[slot];
    switch (e.substate) {
    case MusicListening:
        if (e.anim == 25) Note(e, Random(4), Random(2) + 2);
        if (e.anim > 31) {
            e.anim = 0;
            e.cycle += 1;
        }
        if (e.cycle > BarsBeforeGuitar) {
            e.substate = MusicGuitar;
            e.cycle = 0;
        }
        return Watch(slot);
    case MusicGuitar:
        if (e.anim == 0 || e.anim == 15) Note(e, Random(4), Random(5) + 3);
        if (e.anim > 29) {
            e.anim = 10;
            e.cycle += 1;
        }
        if (e.cycle >= GuitarBars) {
            e.anim = 0;
            e.substate = MusicCoda;
            e.cycle = 0;
        }
        return false;
    case MusicCoda:
        if (e.anim > 9) {
            e.anim = 0;
            e.substate = MusicListening;
        }
        return false;
    default: return false;
    }
}
