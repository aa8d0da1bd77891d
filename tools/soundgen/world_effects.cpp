// Footsteps, doors, the "spotted" sting, menu sounds, pickups, gadgets and
// the story scenes' sounds.
//
// Menu sounds share one voice (a soft square blip) so confirm, move and
// cancel read as a family: confirm steps up, cancel steps down, both equally
// loud; a move is a single short tick, quieter than either.
#include "tools/soundgen/layers.h"
#include "tools/soundgen/master_bus.h"
#include "tools/soundgen/recipes.h"

#include <cmath>

namespace sound {
namespace {

using W = Oscillator::Wave;

Samples Click(uint64_t seed, double hz, double tau, double q = 4.0) {
    return Noise(0.06, seed, Filter::Band, [=](double) { return hz; }, q,
                 [=](double t) { return Perc(t, 0.0002, tau); });
}

Samples Blip(double hz, double seconds, double tau, double width = 0.5) {
    Samples s = Tone(seconds, W::Square, [=](double) { return hz; },
                     [=](double t) { return Perc(t, 0.002, tau); }, width);
    LowPass(s, 5000);
    return s;
}

Samples Bell(double hz, double tau) {
    return Ring(tau * 5, {{hz, 0.6, tau}, {hz * 2.0, 0.25, tau * 0.6}, {hz * 3.01, 0.1, tau * 0.35}}, 0.002);
}

// A boot on a metal deck: the heel's hard click (1-4 kHz, what carries
// over the music), the sole rolling down with a short scuff, and only a
// light low knock, so a step never sounds like a muffled shot.
Samples Step(uint64_t seed, double heelHz, double body, double scuff) {
    Samples s = Noise(0.05, seed + 2, Filter::Band, [=](double) { return heelHz; }, 2.5,
                      [](double t) { return Perc(t, 0.0002, 0.005); });
    MixAt(s, Ring(0.06, {{heelHz * 1.37, 0.25, 0.006}, {heelHz * 2.1, 0.12, 0.004}}, 0.0002), 0, 1.0f);
    MixAt(s, Noise(0.14, seed, Filter::Band, [](double t) { return Glide(t, 1400, 500, 0.02); }, 0.9,
                   [](double t) { return Perc(t, 0.002, 0.02); }),
          0.028, 0.45f);
    MixAt(s, Tone(0.08, W::Sine, [=](double t) { return Glide(t, body * 1.6, body, 0.008); },
                  [](double t) { return Perc(t, 0.001, 0.014); }),
          0.028, 0.35f);
    MixAt(s, Noise(0.08, seed + 1, Filter::Band, [](double) { return 3500.0; }, 1.0,
                   [](double t) { return Perc(t, 0.004, 0.012); }),
          0.036, static_cast<float>(scuff));
    return s;
}

Rendered FootstepLight() { return MonoEffect(Step(101, 2600, 140, 0.25), FootstepLevel); }
Rendered FootstepHeavy() { return MonoEffect(Step(102, 1900, 110, 0.4), FootstepLevel); }

// Landing from a long fall in the story scenes: heavier, with a knee bend.
Rendered LandingStep() {
    Samples s = Step(103, 1700, 90, 0.35);
    MixAt(s, Step(104, 2300, 120, 0.2), 0.09, 0.45f);
    return MonoEffect(s, Mp3Footstep);
}

// The electric block: a mains buzz full of crackle.
Rendered ElectricShock() {
    Samples s = Tone(0.75, W::Saw, [](double t) { return 110 + 8 * std::sin(2 * Pi * 7 * t); },
                     [](double t) { return Perc(t, 0.003, 0.28); });
    Rng rng(6);
    Svf hiss;
    for (size_t i = 0; i < s.size(); ++i) {
        double gate = rng.Uniform() < 0.08 ? 1.0 : 0.35;
        s[i] = s[i] * static_cast<float>(gate) + 0.6f * hiss.High(static_cast<float>(rng.Bipolar()), 4000) *
                                                     static_cast<float>(Perc(i / double(SampleRate), 0.002, 0.2));
    }
    for (int k = 0; k < 10; ++k) MixAt(s, Click(60 + k, rng.Range(2000, 6000), 0.004, 1.5), rng.Range(0, 0.5), 0.8f);
    Saturate(s, 3.0);
    // MP3 cannot keep razor edges: smooth them and leave headroom, or the
    // decoded buzz overshoots full scale.
    LowPass(s, 9000);
    return MonoEffect(s, Mp3Cue);
}

// Weapon readied: the slide pulled back and let go.
Rendered GunReady() {
    Samples s = Click(7, 2400, 0.008);
    MixAt(s, Ring(0.12, {{2900, 0.3, 0.02}, {4700, 0.2, 0.012}}), 0, 0.5f);
    MixAt(s, Click(70, 1700, 0.012), 0.09, 1.0f);
    MixAt(s, Ring(0.15, {{2150, 0.35, 0.03}, {3600, 0.2, 0.018}}), 0.09, 0.6f);
    return MonoEffect(s, CueLevel);
}

// Reload: magazine out, magazine in, slide.
Rendered Reload() {
    Samples s = Click(11, 1300, 0.015);
    MixAt(s, Click(110, 2100, 0.01), 0.16, 0.9f);
    MixAt(s, Ring(0.12, {{2600, 0.3, 0.025}}), 0.16, 0.5f);
    MixAt(s, Click(111, 2800, 0.008), 0.33, 1.0f);
    MixAt(s, Ring(0.12, {{3300, 0.3, 0.02}, {5100, 0.15, 0.01}}), 0.33, 0.5f);
    return MonoEffect(s, CueLevel);
}

// A pneumatic sliding door: a hiss that opens up, ending in a thunk.
Rendered Door() {
    Samples s = Noise(0.7, 12, Filter::Band, [](double t) { return 600 + 2400 * t; }, 1.2,
                      [](double t) { return std::min(1.0, t / 0.05) * std::exp(-t / 0.35) * std::min(1.0, (0.7 - t) / 0.2); });
    MixAt(s, Tone(0.6, W::Saw, [](double t) { return 70 + 30 * t; },
                  [](double t) { return 0.25 * std::min(1.0, t / 0.05) * std::exp(-t / 0.3); }),
          0, 1.0f);
    LowPass(s, 6000);
    MixAt(s, Noise(0.25, 120, Filter::Low, [](double) { return 400.0; }, 1.0,
                   [](double t) { return Perc(t, 0.002, 0.04); }),
          0.5, 1.2f);
    MixAt(s, Ring(0.3, {{320, 0.4, 0.06}, {780, 0.2, 0.04}}), 0.5, 0.6f);
    return MonoEffect(s, CueLevel);
}

// An enemy notices the heroine: a sharp, bright stab that jumps up, the
// sound that makes a player freeze.
Rendered Spotted() {
    auto stab = [](double semis) {
        return Tone(0.6, W::Saw, [=](double t) { return MidiToHz(86 + semis) * (t < 0.04 ? 0.94 + 1.5 * t : 1.0); },
                    [](double t) { return Perc(t, 0.002, 0.16); });
    };
    Samples s = stab(0);
    MixAt(s, stab(6), 0, 0.8f);   // the tritone makes it uneasy
    MixAt(s, stab(12), 0, 0.5f);
    LowPass(s, 7000);
    MixAt(s, Noise(0.2, 13, Filter::High, [](double) { return 5000.0; }, 0.7,
                   [](double t) { return Perc(t, 0.001, 0.03); }),
          0, 0.6f);
    MixAt(s, Tone(0.3, W::Sine, [](double t) { return Glide(t, 160, 60, 0.04); },
                  [](double t) { return Perc(t, 0.002, 0.08); }),
          0, 0.8f);
    return MonoEffect(s, AlarmLevel);
}

// Equipment pose: a cloth swish and a click into place.
Rendered WeaponChange() {
    Samples s = Noise(0.25, 14, Filter::Band, [](double t) { return 800 + 6000 * t; }, 0.9,
                      [](double t) { return std::sin(Pi * std::min(t / 0.16, 1.0)); });
    MixAt(s, Click(140, 2600, 0.008), 0.16, 1.2f);
    return MonoEffect(s, CueLevel);
}

// The heroine hit: a slap that stings in the upper midrange, a crunch of
// cloth and gear, and a short punch under it, brighter and harsher than a
// footstep or a suppressed shot.
Rendered Damage() {
    Samples s = Noise(0.2, 15, Filter::Band, [](double t) { return Glide(t, 2200, 900, 0.02); }, 1.1,
                      [](double t) { return Perc(t, 0.0005, 0.018); });
    MixAt(s, Tone(0.09, W::Sine, [](double t) { return Glide(t, 260, 110, 0.015); },
                  [](double t) { return Perc(t, 0.001, 0.02); }),
          0, 0.6f);
    for (int k = 0; k < 4; ++k) MixAt(s, Click(150 + k, 1400 + 900 * k, 0.006, 1.5), 0.004 + 0.011 * k, 0.4f);
    // A sharp breath: a falling, vowel-coloured buzz.
    Samples gasp = Tone(0.12, W::Saw, [](double t) { return Glide(t, 420, 300, 0.05); },
                        [](double t) { return Perc(t, 0.005, 0.03); });
    Svf vowel;
    for (float& x : gasp) x = vowel.Band(x, 1100, 3.0);
    MixAt(s, gasp, 0.01, 0.8f);
    Saturate(s, 2.0);
    return MonoEffect(s, ImpactLevel);
}

Rendered MenuConfirm() {
    Samples s = Blip(MidiToHz(81), 0.08, 0.03, 0.25);
    MixAt(s, Blip(MidiToHz(88), 0.16, 0.05, 0.25), 0.05, 1.0f);
    return MonoEffect(s, InterfaceConfirm);
}

// A square (not a narrow pulse): too short for the DC filter to centre.
Rendered MenuMove() { return MonoEffect(Blip(MidiToHz(84), 0.06, 0.015, 0.5), InterfaceMove); }

Rendered MenuCancel() {
    Samples s = Blip(MidiToHz(79), 0.08, 0.03, 0.5);
    MixAt(s, Blip(MidiToHz(72), 0.16, 0.05, 0.5), 0.05, 1.0f);
    return MonoEffect(s, InterfaceConfirm);
}

// The editor's menus opening and closing: a soft wooden pop.
Rendered EditorMenu() {
    Samples s = Tone(0.08, W::Sine, [](double t) { return Glide(t, 900, 600, 0.01); },
                     [](double t) { return Perc(t, 0.001, 0.015); });
    MixAt(s, Click(170, 1800, 0.004), 0, 0.4f);
    return MonoEffect(s, InterfaceSoft);
}

// Pickups: a quick rising chime.
Samples Arpeggio(std::initializer_list<int> notes, double spacing, double tau) {
    Samples s;
    double at = 0;
    for (int n : notes) {
        MixAt(s, Bell(MidiToHz(n), tau), at, 0.6f);
        at += spacing;
    }
    return s;
}

Rendered ItemGet() { return MonoEffect(Arpeggio({84, 88, 91, 96}, 0.05, 0.08), CueLevel); }
Rendered ItemGetSoft() { return MonoEffect(Arpeggio({79, 84, 88}, 0.07, 0.09), CueLevel); }

// Ration or first aid: a warm, slower major chime that says "recovered".
Rendered Ration() {
    Samples s = Arpeggio({72, 76, 79, 84, 88}, 0.08, 0.16);
    MixAt(s, Tone(0.8, W::Triangle, [](double) { return MidiToHz(60); },
                  [](double t) { return 0.25 * std::sin(Pi * std::min(t / 0.8, 1.0)); }),
          0, 1.0f);
    return MonoEffect(s, CueLevel);
}

// Gadget toggled: an electronic double bleep.
Rendered GadgetChange() {
    Samples s = Tone(0.07, W::Sine, [](double) { return 1320.0; }, [](double t) { return Perc(t, 0.002, 0.02); });
    MixAt(s, Tone(0.1, W::Sine, [](double) { return 1760.0; }, [](double t) { return Perc(t, 0.002, 0.03); }), 0.07,
          1.0f);
    return MonoEffect(s, CueLevel);
}

// Module used: a machine powering down.
Rendered ModulePowerDown() {
    Samples s = Tone(0.6, W::Square, [](double t) { return Glide(t, 900, 60, 0.18); },
                     [](double t) { return Perc(t, 0.003, 0.2); }, 0.3);
    LowPass(s, 3000);
    MixAt(s, Tone(0.1, W::Sine, [](double) { return 2000.0; }, [](double t) { return Perc(t, 0.002, 0.02); }), 0,
          0.5f);
    return MonoEffect(s, CueLevel);
}

// Alert jammer: a warbling, scrambled electronic squeal.
Rendered Jammer() {
    Rng rng(30);
    double steps[16];
    for (double& f : steps) f = rng.Range(400, 1800);
    Samples s = Tone(0.8, W::Square,
                     [&](double t) { return steps[static_cast<int>(t * 40) % 16] * (1 + 0.05 * std::sin(2 * Pi * 31 * t)); },
                     [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t / 0.45); }, 0.3);
    LowPass(s, 4000);
    MixAt(s, Noise(0.8, 31, Filter::Band, [](double t) { return 2000 + 1500 * std::sin(2 * Pi * 6 * t); }, 2.0,
                   [](double t) { return 0.5 * std::exp(-t / 0.45); }),
          0, 1.0f);
    return MonoEffect(s, CueLevel);
}

// Making bullets: a press stamps, a motor whirrs, a ready ding.
Rendered BulletMake() {
    Samples s = Click(34, 900, 0.02, 2.0);
    MixAt(s, Ring(0.2, {{1400, 0.4, 0.04}, {2300, 0.2, 0.03}}), 0, 0.6f);
    MixAt(s, Tone(0.3, W::Saw, [](double t) { return 180 + 200 * t; },
                  [](double t) { return 0.3 * std::sin(Pi * std::min(t / 0.3, 1.0)); }),
          0.08, 1.0f);
    MixAt(s, Bell(MidiToHz(91), 0.1), 0.4, 0.8f);
    LowPass(s, 8000);
    return MonoEffect(s, CueLevel);
}

// The shrine scene: a coin tossed into the offering box, bouncing twice.
Rendered Coin() {
    auto clink = [](double gain) {
        Samples c = Ring(0.6, {{3520, 0.5, 0.12}, {5310, 0.35, 0.08}, {7960, 0.2, 0.05}, {2260, 0.15, 0.1}});
        for (float& x : c) x *= static_cast<float>(gain);
        return c;
    };
    Samples s = clink(1.0);
    MixAt(s, clink(0.55), 0.19, 1.0f);
    MixAt(s, clink(0.3), 0.31, 1.0f);
    MixAt(s, Noise(0.4, 20, Filter::Low, [](double) { return 700.0; }, 1.0,
                   [](double t) { return Perc(t, 0.002, 0.05); }),
          0.38, 0.5f);  // lands in the box
    return MonoEffect(s, CueLevel);
}

// The heroine jumps into the night air: one long gust.
Rendered WindGust() {
    Samples s = Noise(2.2, 40, Filter::Band, [](double t) { return 500 + 900 * std::sin(Pi * t / 2.2); }, 1.3,
                      [](double t) { return std::pow(std::sin(Pi * t / 2.2), 1.5); });
    MixAt(s, Noise(2.2, 41, Filter::Low, [](double) { return 250.0; }, 0.7,
                   [](double t) { return 0.6 * std::sin(Pi * t / 2.2); }),
          0, 1.0f);
    return MonoEffect(s, CueLevel);
}

}  // namespace

const std::vector<Recipe>& WorldEffects() {
    static const std::vector<Recipe> recipes = {
        {"efx/01_foot_01.wav", FootstepLight},
        {"efx/02_foot_02.wav", FootstepHeavy},
        {"efx/06_elect_01.mp3", ElectricShock},
        {"efx/07_gun_set_01.wav", GunReady},
        {"efx/11_reload_01.wav", Reload},
        {"efx/12_door_01.wav", Door},
        {"efx/13_look_01.wav", Spotted},
        {"efx/14_weapon_change_01.wav", WeaponChange},
        {"efx/15_damage_01.wav", Damage},
        {"efx/16_item_get_01.wav", ItemGetSoft},
        {"efx/17_cursor_01.wav", MenuConfirm},
        {"efx/18_cursor_02.wav", MenuMove},
        {"efx/19_cursor_03.wav", MenuCancel},
        {"efx/21_item_get_02.wav", ItemGet},
        {"efx/25_gadget_change.wav", GadgetChange},
        {"efx/29_module.wav", ModulePowerDown},
        {"efx/30_jamar.wav", Jammer},
        {"efx/edit01_cursor_01.wav", EditorMenu},
        {"evx/coin.wav", Coin},
        {"evx/step.mp3", LandingStep},
        {"evx/wind.wav", WindGust},
        {"patch/34_bullet_make.wav", BulletMake},
        {"patch/35_ration.wav", Ration},
    };
    return recipes;
}

Rendered MonoEffect(Samples s, EffectLevel level) {
    FinishEffect(s, 0.0);
    LevelEffect(s, level.lufs, level.ceilingDb);
    Rendered r;
    r.channels.push_back(std::move(s));
    return r;
}

}  // namespace sound
