/*
 * Writes the enemy pool as the "EnemyPool" array. Each slot whose state is not EnemyFree becomes
 * one object keyed by its slot index, with its fields in record order. <cmath> supplies
 * std::lround for the one fractional field.
 */
#include <cmath>

#include "enemies/enemy_pool.h"
#include "tools/headless/dump_sections.h"

// Every enemy in use with every field of its record (viewAngle rounded to
// whole degrees).
void DumpEnemies(JsonWriter& j) {
    j.BeginArray("EnemyPool");
    for (int slot = 0; slot < EnemyPoolSize; ++slot) {
        const Enemy& e = EnemyPool[slot];
        // Free slots are skipped, so array positions do not equal pool slots; read "slot" to find
        // the pool index.
        if (e.state == EnemyFree) continue;
        j.BeginObject();
        j.Number("slot", slot);
        j.Number("kind", e.kind);
        j.Number("x", e.x);
        j.Number("y", e.y);
        j.Number("state", e.state);
        j.Number("facing", e.facing);
        j.Number("phase", e.phase);
        j.Number("hitClass", e.hitClass);
        j.Number("workA", e.workA);
        j.Number("workB", e.workB);
        j.Number("weapon", e.weapon);
        j.Number("uadDirection", e.uadDirection);
        j.Number("param1", e.param1);
        j.Number("param2", e.param2);
        j.Number("cycle", e.cycle);
        j.Number("anim", e.anim);
        j.Number("aux", e.aux);
        j.Number("timer", e.timer);
        j.Number("stunTimer", e.stunTimer);
        j.Number("alpha", e.alpha);
        j.Number("substate", e.substate);
        // The four behaviour entries on one line.
        j.Numbers("behaviours", e.behaviours, 4);
        j.Number("fallSpeed", e.fallSpeed);
        j.Number("airborne", e.airborne);
        j.Number("climbing", e.climbing);
        // lround rounds halves away from zero, so 44.5 becomes 45 and -44.5 becomes -45. A turn of
        // less than half a degree can therefore leave the dumped value unchanged, and so also the
        // hash, since the hashing writer takes the same rounded number.
        j.Number("viewAngle", std::lround(e.viewAngle));
        j.Number("turnTarget", e.turnTarget);
        j.Number("turnDelay", e.turnDelay);
        j.Number("climbTiers", e.climbTiers);
        j.Number("detectCooldown", e.detectCooldown);
        j.EndObject();
    }
    j.EndArray();
}
