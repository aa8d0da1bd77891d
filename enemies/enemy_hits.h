// Where the heroine's rounds meet the enemies: the table of what each kind
// of ammunition does to each kind of enemy.
#pragma once

// Tests the shot in the slot (a bullet 0..3, 8, 10 or a spark round 4, 5)
// against every enemy and applies the reactions. Returns true when the shot
// ended on an enemy; a shot that passes through (or hits nobody) flies on.
bool HitEnemiesWithShot(int shotSlot);
