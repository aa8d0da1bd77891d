// The per-kind handlers that UpdateEnemies runs for each enemy in use. Each
// handler draws its enemy and, unless Paused, advances it.
#pragma once

// Soldiers and reinforced soldiers (kinds 1, 2).
void UpdateInfantry(int slot);
// Cameras, drones, the turret, laser pointers and discharge tubes (kinds 3..11, 14..16).
void UpdateMachine(int slot);
// The bomb soldier, the mechanical flower, slimes and fairies (kinds 12, 13, 17, 18).
void UpdateCreature(int slot);
