#include "enemies/enemy_pool.h"
#include "tools/headless/dump_sections.h"

void DumpEnemies(JsonWriter& j) {
    j.BeginArray("EnemyPool");
    for (int slot = 0; slot < EnemyPoolSize; ++slot) {
        const Enemy& e = EnemyPool[slot];
        if (e.state == EnemyFree) continue;
        j.BeginObject();
        j.Number("slot", slot);
        j.Number("kind", e.kind);
        j.Number("x", e.x);
        j.Number("y", e.y);
        j.Number("state", e.state);
        j.Number("facing", e.facing);
        j.Number("phase", e.phase);
        j.EndObject();
    }
    j.EndArray();
}
