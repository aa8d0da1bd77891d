// The heroine's gun, ammunition and gadgets: firing, the aim line, damage with
// the ration rescue, and collecting pickups.
#pragma once

#include <cstdint>

// Ammunition types.
enum AmmoTypeId {
    AmmoTranquilliser = 0, AmmoStrongTranquilliser = 1, AmmoMetal = 2, AmmoArmourPiercing = 3,
    AmmoSpark = 4, AmmoPlasma = 5, AmmoPulse = 6, AmmoShield = 7, AmmoLaser = 8, AmmoGas = 9,
    AmmoRingAirHole = 10, AmmoWire = 11,
};
constexpr int AmmoTypeCount = 12;

// Gadgets (EquippedGadget values).
enum GadgetId {
    GadgetNone = 0, GadgetRation = 1, GadgetBioSensor = 2, GadgetGoggles = 3, GadgetSuppressor = 4,
    GadgetFeatherBoots = 5, GadgetStealthCamouflage = 6, GadgetOpticalCamouflage = 7,
    GadgetBox = 8, GadgetInfiniteRibbon = 9,
};
constexpr int GadgetTypeCount = 10;

extern const char* const AmmoNames[AmmoTypeCount];
extern const char* const AmmoDescriptions[AmmoTypeCount];
extern const char* const AmmoEditorDescriptions[AmmoTypeCount];
extern const char* const GadgetNames[GadgetTypeCount];
extern const char* const GadgetDescriptions[GadgetTypeCount];

// The aim line: from the muzzle along the aim until a solid block or the
// edge of the screen. Screen coordinates.
struct AimLine {
    int kind;              // the ammunition type it was started for
    int startX, startY;
    int x, y;              // current point while tracing
    int stepX, stepY;      // one step along the aim, before mirroring for facing left
    int facing;
    uint8_t active;
    int endX, endY;
};
extern AimLine AimProbe;

// Where a round leaves the gun, relative to (PlayerX, PlayerY).
struct MuzzleOffset {
    int dx, dy;
};
// The muzzle for the aim angle (degrees) and facing (1 left): the bullet
// table, or with sparkTable the table of the spark, plasma and pulse rounds.
MuzzleOffset MuzzleFor(int aimAngle, int facing, bool sparkTable);

// Releasing the weapon in the aiming state (or at once for the wire): plays
// the shot's sound and uses up a round; the round itself leaves the muzzle
// when the heroine's update reaches ReleaseShot. With no rounds left only the aim ends.
void FireWeapon();
// The frame the shot leaves the muzzle (FireCounter 1, or 12 for the wire
// with WireState 1): spawns the round and, unless the suppressor is worn,
// a noise of 400 around her.
void ReleaseShot();
// Places the aim line's start at the muzzle and its step along AimAngle.
void StartAimLine();
// Follows the aim line from its start to the first solid block or the edge of
// the screen and leaves the end point in AimProbe. Call after StartAimLine
// whenever the aim changes.
void TraceAimLine();
// A hit on the heroine: amount of damage (1.3 times on hard), state 9 (hit)
// or 10 (knocked back). Nothing touches her while she leaves through a door.
void DamagePlayer(int amount, int state);
// Returns 1 when a worn ration saved the heroine from a fatal hit: back to
// 50 hit points, one ration used.
int RationRescue();
// Plays the pickup sound, applies the pickup of the kind and frees its block slot.
void CollectPickup(int kind, int slot);
