/*
 * Dumps the shot, effect and debris pools as arrays holding one object per active slot, each
 * tagged with its pool index, and then the aim probe as a single object. DumpShots is the only
 * entry point. It writes keys at the current level, so the caller's object must be open. The four
 * sections always come in the same order, which keeps the hashing writer's result stable.
 */
#include "enemies/shots.h"
#include "player/weapons.h"
#include "tools/headless/dump_sections.h"

namespace {

void DumpShotPool(JsonWriter& j) {
    j.BeginArray("ShotPool");
    for (int slot = 0; slot < ShotPoolSize; ++slot) {
        const Shot& s = ShotPool[slot];
        // Inactive slots are skipped, so the "active" value written below is never zero.
        if (!s.active) continue;
        j.BeginObject();
        j.Number("slot", slot);
        j.Number("kind", s.kind);
        j.Number("x", s.x);
        j.Number("y", s.y);
        j.Number("x0", s.x0);
        j.Number("y0", s.y0);
        j.Number("active", s.active);
        j.Number("aux1", s.aux1);
        j.Number("aux2", s.aux2);
        j.Number("aux3", s.aux3);
        j.Number("direction", s.direction);
        j.Number("frame", s.frame);
        j.Number("sub1", s.sub1);
        j.Number("sub2", s.sub2);
        j.Number("turn", s.turn);
        j.Number("alpha", s.alpha);
        j.Number("aux4", s.aux4);
        j.Number("started", s.started);
        j.Number("a", s.a);
        j.Number("b", s.b);
        j.Number("tag", s.tag);
        // Radians in millionths: the dump holds whole numbers only.
        j.Number("aimAngleMicro", static_cast<long long>(s.aimAngle * 1000000));
        j.EndObject();
    }
    j.EndArray();
}

void DumpEffectPool(JsonWriter& j) {
    j.BeginArray("EffectPool");
    for (int slot = 0; slot < EffectPoolSize; ++slot) {
        const Effect& e = EffectPool[slot];
        if (!e.active) continue;
        j.BeginObject();
        j.Number("slot", slot);
        j.Number("kind", e.kind);
        j.Number("x", e.x);
        j.Number("y", e.y);
        j.Number("w1", e.w1);
        j.Number("w2", e.w2);
        j.Number("variantA", e.variantA);
        j.Number("active", e.active);
        j.Number("sub", e.sub);
        j.Number("frame", e.frame);
        j.Number("alpha", e.alpha);
        j.Number("p1", e.p1);
        j.Number("p2", e.p2);
        j.EndObject();
    }
    j.EndArray();
}

void DumpDebrisPool(JsonWriter& j) {
    j.BeginArray("DebrisPool");
    for (int slot = 0; slot < DebrisPoolSize; ++slot) {
        const Debris& d = DebrisPool[slot];
        if (!d.active) continue;
        j.BeginObject();
        j.Number("slot", slot);
        j.Number("kind", d.kind);
        j.Number("active", d.active);
        j.Number("halfStep", d.halfStep);
        j.Number("started", d.started);
        j.BeginArray("pieces");
        // Every fragment of the record is written, whatever its own values, as an unnamed line of
        // six numbers; the null key writes no name.
        for (const DebrisFragment& f : d.pieces) {
            const int values[6] = {f.x, f.y, f.alpha, f.fallSpeed, f.riseSpeed, f.sideSpeed};
            j.Numbers(nullptr, values, 6);   // x, y, alpha, fallSpeed, riseSpeed, sideSpeed
        }
        j.EndArray();
        j.EndObject();
    }
    j.EndArray();
}

// The aim probe is one record and is always written, even when its active flag is zero.
void DumpAimProbe(JsonWriter& j) {
    const AimLine& a = AimProbe;
    j.BeginObject("AimProbe");
    j.Number("kind", a.kind);
    j.Number("startX", a.startX);
    j.Number("startY", a.startY);
    j.Number("x", a.x);
    j.Number("y", a.y);
    j.Number("stepX", a.stepX);
    j.Number("stepY", a.stepY);
    j.Number("facing", a.facing);
    j.Number("active", a.active);
    j.Number("endX", a.endX);
    j.Number("endY", a.endY);
    j.EndObject();
}

}  // namespace

// The order is fixed: the same values in a different order would fold into a different hash.
void DumpShots(JsonWriter& j) {
    DumpShotPool(j);
    DumpEffectPool(j);
    DumpDebrisPool(j);
    DumpAimProbe(j);
}
