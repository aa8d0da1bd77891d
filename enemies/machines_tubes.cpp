// Discharge tubes stand on the floor or hang from the ceiling and shoot a
// discharge up or down: with a length of n frames they discharge for n + 1
// frames and rest for n. A length of 0 keeps a tube quiet. Sparks and the
// module do nothing to them.
#include "enemies/machines_kinds.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

void RunDischargeTube(int slot, bool live) {
    Enemy& e = EnemyPool[slot];
    if (e.state != EnemyActive) return;
    int row = e.kind == DischargeTubeUp ? 0 : 120;
    DrawImageRegion(e.x - 20 - ScrollX, e.y - 20 + ScrollY, 0, row, 40, 40, EnemySheet[SheetDischargeTube], 1,
                    e.facing);
    if (!live) return;
    e.timer += 1;
    if (e.timer == e.param2) {
        int kind = e.param1 == 0 ? ShotSmallDischarge : ShotLargeDischarge;
        SpawnShot(kind, e.x - 20, e.y - 20, e.facing, e.kind, e.param2, 0);
    }
    if (e.timer >= 2 * e.param2) e.timer = 0;
}
