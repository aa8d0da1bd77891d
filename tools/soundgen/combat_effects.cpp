// Gunshots by ammunition family, impacts, explosions and the wire.
//
// A firearm is four layers: a bright crack (the muzzle blast), a thump
// under 40 ms that gives it weight, a body of noise in the 0.3-3 kHz band
// where the ear tells one gun from another, and the room answering. Each
// gun has its own body colour, length and mechanism (a bolt, a pump, an
// armour-piercing ring), so the player can tell them apart by ear.
#include "tools/soundgen/layers.h"
#include "tools/soundgen/master_bus.h"
#include "tools/soundgen/recipes.h"

#include <cmath>

namespace sound {
namespace {

using W = Oscillator::Wave;

Samples Crack(uint64_t seed, double seconds, double fromHz, double toHz, double tau) {
    return Noise(seconds, seed, Filter::Band, [=](double t) { return Glide(t, fromHz, toHz, 0.02); }, 0.8,
                 [=](double t) { return Perc(t, 0.0004, tau); });
}

Samples Thump(double seconds, double fromHz, double toHz, double sweepTau, double tau) {
    return Tone(seconds, W::Sine, [=](double t) { return Glide(t, fromHz, toHz, sweepTau); },
                [=](double t) { return Perc(t, 0.001, tau); });
}

Samples Click(uint64_t seed, double hz, double tau, double q = 4.0) {
    return Noise(0.05, seed, Filter::Band, [=](double) { return hz; }, q,
                 [=](double t) { return Perc(t, 0.0002, tau); });
}

// What makes one firearm sound like itself.
struct GunVoice {
    double crackHz, crackTau;          // the muzzle's bright edge
    double thumpHz, thumpTau;          // low weight; gone within 40 ms
    double bodyHz, bodyQ, bodyTau;     // the colour of the report
    double bodyGlide;                  // body centre falls to this fraction of bodyHz
    double roomHz, roomTau, roomGain;  // the room's answer
    double drive;                      // saturation of the blast
};

Samples Gunshot(const GunVoice& g, uint64_t seed, double seconds) {
    Samples s = Noise(seconds, seed, Filter::Band, [&](double t) { return Glide(t, g.crackHz, g.crackHz * 0.4, 0.01); },
                      0.9, [&](double t) { return Perc(t, 0.0002, g.crackTau); });
    MixAt(s, Tone(0.05, W::Sine, [&](double t) { return Glide(t, g.thumpHz * 2.2, g.thumpHz, 0.006); },
                  [&](double t) { return Perc(t, 0.0008, g.thumpTau); }),
          0, 0.55f);
    MixAt(s, Noise(seconds, seed + 1, Filter::Band,
                   [&](double t) { return g.bodyHz * (g.bodyGlide + (1 - g.bodyGlide) * std::exp(-t / 0.03)); },
                   g.bodyQ, [&](double t) { return Perc(t, 0.0015, g.bodyTau); }),
          0, 1.0f);
    Saturate(s, g.drive);
    // The room: a diffuse tail that swells in after the blast and dies away.
    MixAt(s, Noise(seconds, seed + 2, Filter::Band, [&](double) { return g.roomHz; }, 0.7,
                   [&](double t) { return std::min(1.0, t / 0.015) * std::exp(-t / g.roomTau); }),
          0.004, static_cast<float>(g.roomGain));
    return s;
}

// Metal round and the soldiers' submachine gun: a dry, snappy crack, a
// bright 2 kHz body and a small steel room. Short, so bursts stay apart.
Rendered MetalShot() {
    GunVoice g{6500, 0.006, 150, 0.007, 2000, 1.4, 0.022, 0.7, 1600, 0.06, 0.22, 2.0};
    Samples s = Gunshot(g, 1, 0.35);
    MixAt(s, Ring(0.15, {{2650, 0.25, 0.02}, {4100, 0.15, 0.012}}), 0.002, 0.6f);  // the receiver's ring
    return MonoEffect(s, Firearm);
}

// Any shot through the suppressor (and the soldiers' rifle): a hollow
// "thup" in the midrange, then the slide clacking back and forth.
Rendered SuppressedShot() {
    GunVoice g{2400, 0.004, 210, 0.005, 850, 2.2, 0.018, 0.8, 1300, 0.04, 0.12, 1.2};
    Samples s = Gunshot(g, 3, 0.22);
    LowPass(s, 4500);
    MixAt(s, Click(4, 3600, 0.004), 0.011, 0.7f);
    MixAt(s, Ring(0.08, {{3900, 0.3, 0.008}, {5600, 0.2, 0.005}}), 0.011, 0.6f);
    MixAt(s, Click(5, 2900, 0.005), 0.048, 0.55f);
    return MonoEffect(s, QuietWeapon);
}

// Unused slot 5 still gets a proper sound: a full-bore rifle, a round
// 1.1 kHz body and its report coming back off the far bulkhead.
Rendered RifleShot() {
    GunVoice g{5000, 0.009, 120, 0.01, 1100, 1.0, 0.04, 0.6, 900, 0.16, 0.3, 2.5};
    Samples s = Gunshot(g, 5, 0.6);
    Echo(s, 0.11, 0.3, 1800, 3);
    return MonoEffect(s, Firearm);
}

// Casing bouncing on the floor: a small brass tink.
Rendered CasingTink() {
    Samples s = Ring(0.2, {{4120, 0.6, 0.03}, {6730, 0.45, 0.02}, {9150, 0.3, 0.012}, {11800, 0.15, 0.008}});
    MixAt(s, Click(8, 7000, 0.002), 0, 0.3f);
    return MonoEffect(s, SmallImpact);
}

// Spark, plasma and shield rounds: an electric zap falling in pitch.
Rendered SparkShot() {
    Samples s = Tone(0.32, W::Saw, [](double t) { return Glide(t, 2600, 260, 0.05); },
                     [](double t) { return Perc(t, 0.001, 0.07); });
    Rng rng(10);
    // Ring-modulate by crackling noise so it fizzes rather than sings.
    Svf crackle;
    for (float& x : s) x *= 0.5f + 0.5f * std::fabs(crackle.Band(static_cast<float>(rng.Bipolar()), 3000, 0.6)) * 3;
    MixAt(s, Crack(11, 0.15, 8000, 3000, 0.02), 0, 0.5f);
    LowPass(s, 9000);
    return MonoEffect(s, EnergyWeapon);
}

// Armour-piercing and gas rounds, and the machine gun: a deeper, heavier
// report around 600 Hz, the armour-piercing ring and the bolt slamming home.
Rendered HeavyShot() {
    GunVoice g{3800, 0.01, 105, 0.012, 620, 0.9, 0.05, 0.65, 500, 0.2, 0.35, 3.0};
    Samples s = Gunshot(g, 23, 0.55);
    MixAt(s, Ring(0.3, {{1150, 0.35, 0.07}, {2870, 0.25, 0.05}, {4310, 0.1, 0.03}}), 0.003, 0.5f);
    MixAt(s, Click(25, 2200, 0.007), 0.065, 0.45f);
    return MonoEffect(s, Firearm);
}

// Laser round: the classic falling pulse-wave "pew" with a sparkle on top.
Rendered LaserShot() {
    Samples s = Tone(0.3, W::Square, [](double t) { return Glide(t, 2400, 380, 0.06) * (1 + 0.02 * std::sin(t * 220)); },
                     [](double t) { return Perc(t, 0.002, 0.08); }, 0.25);
    MixAt(s, Tone(0.2, W::Sine, [](double t) { return Glide(t, 4800, 900, 0.05); },
                  [](double t) { return Perc(t, 0.001, 0.04); }),
          0, 0.4f);
    LowPass(s, 7000);
    return MonoEffect(s, EnergyWeapon);
}

// Tranquilliser and ring rounds: an air-gun "thwip", a puff of air with a
// short whistle, clearly softer than a firearm.
Rendered DartShot() {
    Samples s = Noise(0.2, 32, Filter::Band, [](double t) { return Glide(t, 2600, 1200, 0.03); }, 1.5,
                      [](double t) { return Perc(t, 0.002, 0.035); });
    MixAt(s, Tone(0.12, W::Sine, [](double t) { return Glide(t, 1900, 1300, 0.03); },
                  [](double t) { return Perc(t, 0.002, 0.025); }),
          0.003, 0.35f);
    MixAt(s, Click(33, 2200, 0.004), 0, 0.5f);
    return MonoEffect(s, QuietWeapon);
}

// Pulse round: a throbbing electronic "vwomm" that rises.
Rendered PulseShot() {
    Samples s = Tone(0.38, W::Square, [](double t) { return Glide(t, 140, 420, 0.12); },
                     [](double t) { return Perc(t, 0.003, 0.12) * (0.6 + 0.4 * std::sin(2 * Pi * 38 * t)); });
    LowPass(s, 2500, 2.0);
    MixAt(s, Tone(0.25, W::Sine, [](double t) { return Glide(t, 700, 1600, 0.08); },
                  [](double t) { return Perc(t, 0.002, 0.07); }),
          0, 0.35f);
    return MonoEffect(s, EnergyWeapon);
}

// Shotgun: a spray of pellet cracks over a wide, long blast, the biggest
// room of all, then the pump racked.
Rendered ShotgunBlast() {
    GunVoice g{3000, 0.012, 95, 0.013, 420, 0.5, 0.075, 0.5, 700, 0.28, 0.45, 3.0};
    Samples s = Gunshot(g, 28, 0.7);
    Rng rng(280);
    for (int k = 0; k < 7; ++k)
        MixAt(s, Click(290 + k, rng.Range(1800, 5200), 0.002, 1.5), rng.Range(0.0, 0.016), 0.5f);
    MixAt(s, Click(30, 1800, 0.012), 0.42, 0.45f);
    MixAt(s, Click(31, 2600, 0.01), 0.52, 0.5f);
    return MonoEffect(s, Firearm);
}

// Sniper: a supersonic crack, a thin 1.6 kHz body and the report echoing
// away across the ship.
Rendered SniperShot() {
    GunVoice g{8000, 0.004, 170, 0.006, 1600, 1.6, 0.02, 0.7, 1200, 0.1, 0.25, 2.5};
    Samples s = Gunshot(g, 22, 0.4);
    Echo(s, 0.19, 0.42, 1400, 5);
    return MonoEffect(s, Firearm);
}

// A shot striking a block: a short metallic ricochet.
Rendered BulletClash() {
    Samples s = Click(3, 4500, 0.004);
    s.resize(SecondsToSamples(0.35));
    MixAt(s, Ring(0.35, {{2310, 0.5, 0.05}, {3720, 0.4, 0.04}, {5140, 0.3, 0.025}, {6950, 0.2, 0.015}}), 0, 0.8f);
    MixAt(s, Tone(0.25, W::Sine, [](double t) { return Glide(t, 3400, 2100, 0.1); },
                  [](double t) { return Perc(t, 0.005, 0.06); }),
          0.01, 0.2f);
    return MonoEffect(s, ImpactLevel);
}

// A target destroyed: plastic crunch and a bright confirming "ding".
Rendered TargetBreak() {
    Samples s = Noise(0.3, 9, Filter::Band, [](double t) { return Glide(t, 2500, 900, 0.05); }, 0.9,
                      [](double t) { return Perc(t, 0.001, 0.05); });
    for (int k = 0; k < 4; ++k) MixAt(s, Click(90 + k, 1500 + 700 * k, 0.01), 0.02 + 0.035 * k, 0.5f);
    MixAt(s, Ring(0.5, {{1568, 0.5, 0.15}, {3136, 0.2, 0.08}}, 0.002), 0.05, 0.5f);
    MixAt(s, Ring(0.5, {{2093, 0.5, 0.18}, {4186, 0.2, 0.09}}, 0.002), 0.12, 0.5f);
    return MonoEffect(s, ImpactLevel);
}

// Explosions: a falling low-pass rumble, a sub-bass punch and crackle.
Samples Blast(uint64_t seed, double seconds, double tau, double crackles) {
    Samples s = Noise(seconds, seed, Filter::Low, [=](double t) { return Glide(t, 4000, 120, tau * 0.5); }, 0.9,
                      [=](double t) { return Perc(t, 0.003, tau); });
    MixAt(s, Thump(seconds * 0.6, 90, 28, 0.12, tau * 0.5), 0, 0.8f);
    Rng rng(seed + 1);
    for (int k = 0; k < crackles; ++k) {
        double at = rng.Range(0.0, seconds * 0.6);
        MixAt(s, Click(seed + 10 + k, rng.Range(800, 3000), rng.Range(0.003, 0.012)), at,
              static_cast<float>(0.5 * std::exp(-at / tau)));
    }
    Saturate(s, 2.5);
    return s;
}

Rendered Explosion() { return MonoEffect(Blast(20, 1.3, 0.28, 14), ExplosionLevel); }

// The walking bombs: bigger and longer, with a second boom.
Rendered BombExplosion() {
    Samples s = Blast(27, 1.8, 0.4, 24);
    MixAt(s, Blast(270, 1.2, 0.25, 6), 0.16, 0.6f);
    return MonoEffect(s, ExplosionLevel);
}

// A steel block giving way: a heavy clang and a crunch of metal.
Rendered SteelBreak() {
    Samples s = Ring(0.9, {{187, 0.6, 0.3}, {523, 0.5, 0.22}, {1180, 0.4, 0.15}, {1923, 0.3, 0.1}, {2890, 0.2, 0.06}});
    MixAt(s, Noise(0.5, 24, Filter::Band, [](double t) { return Glide(t, 3000, 800, 0.08); }, 0.8,
                   [](double t) { return Perc(t, 0.001, 0.08); }),
          0, 0.8f);
    MixAt(s, Thump(0.4, 110, 45, 0.05, 0.1), 0, 0.8f);
    Saturate(s, 1.5);
    return MonoEffect(s, ImpactLevel);
}

// Glass breaking: a bright crash and a scatter of falling shards.
Rendered GlassBreak() {
    Samples s = Noise(0.9, 31, Filter::High, [](double) { return 3000.0; }, 0.7,
                      [](double t) { return Perc(t, 0.001, 0.06); });
    Rng rng(310);
    for (int k = 0; k < 26; ++k) {
        double at = 0.01 + 0.7 * rng.Uniform() * rng.Uniform();
        double f = rng.Range(2200, 7500);
        Samples shard = Ring(0.25, {{f, 0.5, rng.Range(0.02, 0.06)}, {f * 1.47, 0.3, 0.02}, {f * 2.13, 0.15, 0.012}});
        MixAt(s, shard, at, static_cast<float>(0.6 * std::exp(-at / 0.35)));
    }
    return MonoEffect(s, ImpactLevel);
}

// Wire fired: a rising zip of the reel paying out.
Rendered WireShot() {
    Samples s = Noise(0.4, 36, Filter::Band, [](double t) { return Glide(t, 900, 4500, 0.12); }, 2.0,
                      [](double t) { return Perc(t, 0.01, 0.12); });
    for (int k = 0; k < 9; ++k) MixAt(s, Click(360 + k, 3500, 0.003), 0.02 + 0.028 * k, 0.35f * std::exp(-k * 0.15f));
    MixAt(s, Click(370, 1600, 0.01), 0, 0.6f);
    return MonoEffect(s, CueLevel);
}

// The hook catching a ceiling: a clink and a taut twang.
Rendered WireHit() {
    Samples s = Ring(0.4, {{1850, 0.5, 0.06}, {2960, 0.35, 0.04}, {4410, 0.2, 0.025}});
    MixAt(s, Click(37, 2500, 0.006), 0, 0.7f);
    MixAt(s, Tone(0.35, W::Triangle, [](double t) { return 180 + 12 * std::exp(-t / 0.05); },
                  [](double t) { return Perc(t, 0.002, 0.09); }),
          0.005, 0.5f);
    return MonoEffect(s, CueLevel);
}

}  // namespace

const std::vector<Recipe>& CombatEffects() {
    static const std::vector<Recipe> recipes = {
        {"efx/00_gun_01.wav", MetalShot},
        {"efx/03_b_clash_01.wav", BulletClash},
        {"efx/04_gun_02.wav", SuppressedShot},
        {"efx/05_gun_03.wav", RifleShot},
        {"efx/08_end_bullet_01.wav", CasingTink},
        {"efx/09_mato_01.wav", TargetBreak},
        {"efx/10_spark.wav", SparkShot},
        {"efx/20_exp_01.wav", Explosion},
        {"efx/22_snipe_01.wav", SniperShot},
        {"efx/23_gun_04.wav", HeavyShot},
        {"efx/24_tekkou.wav", SteelBreak},
        {"efx/26_laser.wav", LaserShot},
        {"efx/27_bomb_exp.wav", BombExplosion},
        {"efx/28_sp12.wav", ShotgunBlast},
        {"efx/31_glass.wav", GlassBreak},
        {"efx/32_gun_05.wav", DartShot},
        {"efx/33_gun_06.wav", PulseShot},
        {"patch/36_wire.wav", WireShot},
        {"patch/37_wire_hit.wav", WireHit},
    };
    return recipes;
}

}  // namespace sound
