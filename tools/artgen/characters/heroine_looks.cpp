/*
 * Defines the two heroines' body measurements and assembles each of the four costumes into a Look.
 * KozueBody starts from AyuneBody and overrides only some fields, so any Ayune measurement it
 * leaves alone is shared by both. HeroineLook sets the fields common to every costume first, then
 * lets each outfit case fill in or override the rest.
 */
#include "tools/artgen/characters/heroine_looks.h"

namespace art::chars {

Proportions AyuneBody() {
    // Value-initialised, so any Proportions field not assigned below stays zero.
    Proportions b{};
    b.headR = 7.8;
    b.neck = 2.8;
    b.abdomen = 10.0;
    b.chest = 13.0;
    b.shoulderDrop = 2.2;
    b.shoulderHalf = 4.6;
    b.hipHalf = 2.8;
    b.upperArm = 12.0;
    b.foreArm = 11.0;
    b.hand = 3.4;
    b.thigh = 18.0;
    b.shin = 17.0;
    b.ankle = 2.6;
    b.foot = 7.6;
    b.upperArmW0 = 2.8;
    b.upperArmW1 = 2.3;
    b.foreArmW0 = 2.3;
    b.foreArmW1 = 1.9;
    b.thighW0 = 4.2;
    b.thighW1 = 3.1;
    b.shinW0 = 3.0;
    b.shinW1 = 2.2;
    b.hipW = 5.8;
    b.waistW = 4.4;
    b.chestW = 5.4;
    b.shoulderW = 5.4;
    return b;
}

Proportions KozueBody() {
    // Copying first keeps Ayune's limb and torso widths except chest, shoulder and hip width,
    // which are overridden below; changing one of the kept fields in AyuneBody changes Kozue too.
    Proportions b = AyuneBody();
    b.headR = 8.1;
    b.chest = 12.0;
    b.abdomen = 9.5;
    b.thigh = 16.8;
    b.shin = 16.0;
    b.upperArm = 11.2;
    b.foreArm = 10.2;
    b.shoulderHalf = 4.3;
    b.chestW = 5.1;
    b.shoulderW = 5.1;
    b.hipW = 5.6;
    return b;
}

Look HeroineLook(Outfit outfit) {
    // Value-initialised: vestColour is never assigned and stays zero, and an Outfit value outside
    // the four cases comes back with only the shared defaults and a zeroed body.
    Look l{};
    l.outline = 1.2;
    l.skin = Hex(0xf0d2c0);
    l.headgear = Headgear::None;
    // Boots is a default that the miko and own-clothes cases replace; outline, skin, headgear,
    // vest and visor are not touched by any case.
    l.footwear = Footwear::Boots;
    l.vest = false;
    l.visor = pal::kAlert;
    switch (outfit) {
    case Outfit::AyuneUnit:
        l.body = AyuneBody();
        l.hair = Hex(0x1f2234);
        l.eye = Hex(0x6a2632);
        l.hairStyle = HairStyle::Bob;
        l.tailLength = 0;
        l.top = Top::Suit;
        l.bottom = Bottom::Suit;
        l.main = Hex(0x34455f);
        l.second = Hex(0x34455f);
        l.trim = Hex(0x86a4c8);
        l.gloves = Hex(0x15191f);
        l.boots = Hex(0x222934);
        l.belt = Hex(0x4a3a30);
        l.accent = pal::kCyan;
        l.scarf = true;
        l.scarfColour = Hex(0xd23c3c);
        // Only this outfit turns the scarf on; the other cases clear its colour and length.
        l.scarfLength = 27;
        break;
    case Outfit::AyuneMiko:
        l.body = AyuneBody();
        l.hair = Hex(0x1f2234);
        l.eye = Hex(0x6a2632);
        l.hairStyle = HairStyle::LongTied;
        l.tailLength = 5.2;
        l.top = Top::Haori;
        l.bottom = Bottom::Hakama;
        l.footwear = Footwear::Tabi;
        l.main = Hex(0xeef0f4);
        l.second = Hex(0xc0282e);
        l.trim = Hex(0xc0282e);
        // Bare hands: gloves take the skin colour, which is why skin is set before the switch.
        l.gloves = l.skin;
        l.boots = Hex(0xe8ecf2);
        l.belt = Hex(0xc0282e);
        l.accent = Hex(0xffffff);
        l.scarf = false;
        l.scarfColour = {};
        l.scarfLength = 0;
        break;
    case Outfit::KozueUnit:
        l.body = KozueBody();
        l.hair = Hex(0xb0603a);
        l.eye = Hex(0x2c6a52);
        l.hairStyle = HairStyle::TwinTails;
        l.tailLength = 4.0;
        l.top = Top::Suit;
        l.bottom = Bottom::Suit;
        l.main = Hex(0x45305a);
        l.second = Hex(0x3a2a4c);
        l.trim = Hex(0xb59ad6);
        l.gloves = Hex(0x1a1620);
        l.boots = Hex(0x221c2a);
        l.belt = Hex(0xd08a3a);
        l.accent = Hex(0xf0a040);
        l.scarf = false;
        l.scarfColour = {};
        l.scarfLength = 0;
        break;
    case Outfit::KozueOwn:
        l.body = KozueBody();
        l.hair = Hex(0xb0603a);
        l.eye = Hex(0x2c6a52);
        l.hairStyle = HairStyle::TwinTails;
        l.tailLength = 4.0;
        l.top = Top::Hoodie;
        l.bottom = Bottom::Skirt;
        l.footwear = Footwear::Sneakers;
        l.main = Hex(0xd9a640);
        l.second = Hex(0x2e3a5c);
        l.trim = Hex(0x1e1c24);
        l.gloves = l.skin;
        l.boots = Hex(0xc84444);
        l.belt = Hex(0x2e3a5c);
        l.accent = Hex(0x4ac0e0);
        l.scarf = false;
        l.scarfColour = {};
        l.scarfLength = 0;
        break;
    }
    return l;
}

}  // namespace art::chars
