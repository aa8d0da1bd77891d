/*
 * Writes the heroine's movement flags and counters as bare keys into an object that the caller has
 * opened.
 */
#include "player/heroine.h"
#include "tools/headless/dump_sections.h"

// Opens no object of its own, so it must run between a BeginObject and an EndObject; at depth 0
// the text writer would put no separators between the keys.
void DumpHeroineMovement(JsonWriter& j) {
    j.Number("FallSpeed", FallSpeed);
    j.Number("AirFrames", AirFrames);
    j.Number("JumpPower", JumpPower);
    j.Number("Jumping", Jumping);
    j.Number("PadJumping", PadJumping);
    j.Number("Falling", Falling);
    j.Number("Rising", Rising);
    j.Number("StandBlock", StandBlock);
    j.Number("Crouching", Crouching);
    j.Number("Sneaking", Sneaking);
    j.Number("WalkCounter", WalkCounter);
    j.Number("OnLadder", OnLadder);
    j.Number("Hanging", Hanging);
    j.Number("WallCling", WallCling);
    j.Number("OnPipe", OnPipe);
    j.Number("Frozen", Frozen);
    j.Number("AimAngle", AimAngle);
    j.Number("FireCounter", FireCounter);
    j.Number("WireState", WireState);
}
