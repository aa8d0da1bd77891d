#include "enemies/shots.h"
#include "tools/headless/dump_sections.h"

void DumpShots(JsonWriter& j) {
    j.BeginArray("ShotPool");
    for (int slot = 0; slot < ShotPoolSize; ++slot) {
        const Shot& s = ShotPool[slot];
        if (!s.active) continue;
        j.BeginObject();
        j.Number("slot", slot);
        j.Number("kind", s.kind);
        j.Number("x", s.x);
        j.Number("y", s.y);
        j.EndObject();
    }
    j.EndArray();
}
