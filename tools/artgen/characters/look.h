// What a figure wears and how a frame is dressed: the costume (colours, hair,
// clothes, headgear) and the per-frame extras (face, held weapon, wind on the
// scarf and hair, darkening).
#pragma once

#include "tools/artgen/characters/skeleton.h"

namespace art::chars {

enum class HairStyle { Bob, LongTied, TwinTails, Cropped };
enum class Top { Suit, Haori, Hoodie, Uniform, Armour, Dress };
enum class Bottom { Suit, Hakama, Skirt, Uniform, Armour };
enum class Headgear { None, Helmet, ArmourHelmet };
enum class Footwear { Boots, Tabi, Sneakers };

struct Look {
    Proportions body;
    double outline;       // outline half-width in pixels
    Rgb skin, hair, eye;
    HairStyle hairStyle;
    double tailLength;    // ponytail / twin tails / tied hair, in head radii
    Top top;
    Bottom bottom;
    Headgear headgear;
    Footwear footwear;
    Rgb main;             // jacket, suit or uniform
    Rgb second;           // trousers, hakama, skirt
    Rgb trim;             // seams, panels, piping
    Rgb gloves, boots, belt;
    Rgb accent;           // small lights and ribbons
    bool scarf;
    Rgb scarfColour;
    double scarfLength;   // in pixels at game scale
    bool vest;
    Rgb vestColour;
    Rgb visor;            // armour helmets
};

enum class Eyes { Open, Half, Closed, Squeeze, Wide, Down, Dizzy };
enum class Mouth { None, Open, Smile, Grit, Small };
enum class Held { None, Gun, Rifle, Shotgun, Smg, MachineGun, SniperRifle };

struct Extras {
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::None;
    bool lookBack = false;     // head turned to look behind her
    Held held = Held::None;
    Vec grip{0, 0}, muzzle{0, 0};  // the weapon's axis, grip to muzzle
    bool gunInFarHand = false; // a one-handed weapon carried by the far hand
    bool flash = false;        // muzzle flash
    Vec wind{-0.3, 0};         // where scarf and hair stream (length 0 hangs, 1 streams)
    double phase = 0;          // ripple phase of scarf and hair, radians
    double dim = 0;            // 0 normal .. 1 a black shadow
    double fade = 0;           // 0 solid .. 1 gone (melting into a hiding place)
    bool glint = false;        // only a glint of the eyes shows in the dark
    bool xray = false;         // the electric shock's skeleton flash
    bool hairUp = false;       // hair standing on end (shock)
    bool sweat = false;
    bool weaponBehind = false; // the weapon slung across the back
    bool headphones = false;
    bool noHead = false;       // the head is drawn separately (a portrait head)
};

}  // namespace art::chars
