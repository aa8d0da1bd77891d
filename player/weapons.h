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
    int kind;
    int startX, startY;
    int x, y;              // current point while tracing
    int stepX, stepY;
    int facing;
    uint8_t active;
    int endX, endY;
};
extern AimLine AimProbe;

// Releasing the weapon in the aiming state (or at once for the wire).
void FireWeapon();
// The frame the shot leaves the muzzle.
void ReleaseShot();
void StartAimLine();
void TraceAimLine();
// A hit on the heroine: amount of damage (1.3 times on hard), state 9 (hit) or
// 10 (knocked back).
void DamagePlayer(int amount, int state);
// Returns 1 when a worn ration saved the heroine from a fatal hit.
int RationRescue();
// Plays the pickup sound, applies the pickup of the kind and frees its block slot.
void CollectPickup(int kind, int slot);
