// Cameras, drones, the turret, laser pointers and discharge tubes: each
// enemy of those kinds goes to its kind's handler.
#include "enemies/enemy_kinds.h"
#include "enemies/machines_kinds.h"
#include "shell/game_state.h"

void UpdateMachine(int slot) {
    bool live = !Paused;
    switch (EnemyPool[slot].kind) {
    case FixedCamera:
    case RotatingCamera:
    case FixedGunCamera:
    case RotatingGunCamera: RunCamera(slot, live); break;
    case HorizontalUad:
    case VerticalUad:
    case HorizontalGunUad:
    case VerticalGunUad: RunDrone(slot, live); break;
    case Turret: RunTurret(slot, live); break;
    case LaserPointer: RunLaserPointer(slot, live); break;
    case DischargeTubeUp:
    case DischargeTubeDown: RunDischargeTube(slot, live); break;
    default: break;
    }
}
