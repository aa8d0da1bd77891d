// How soldiers (and slimes) see the heroine: a cone of view from the eye,
// two sight lines to her upper and lower body that walls and other blocks
// can cut, her hiding tricks, and the light she stands in. Also the turn
// toward a heard noise.
#pragma once

// The watching arguments of soldiers: eye 50 pixels above the feet, 350
// pixels, 25 degrees either side of the view direction.
constexpr int WatchEyeDx = 0, WatchEyeDy = -50, WatchRange = 350, WatchHalfAngle = 25;
// The attack re-check: all round, 500 pixels.
constexpr int RecheckRange = 500, RecheckHalfAngle = 180;
// The sniper's thin line: 1000 pixels, 3 degrees, eye 30 pixels up.
constexpr int SniperEyeDy = -30, SniperRange = 1000, SniperHalfAngle = 3;

// True when the enemy in the slot sees the heroine from its position plus
// the eye offset, within the range (measured from its position) and within
// halfAngle degrees of its viewAngle. ignoreLight lets it see her in the
// dark. On success soldiers and machines (kinds below 17) raise the alert,
// and the enemy turns to face her (its viewAngle stays).
bool EnemySeesHeroine(int slot, int eyeDx, int eyeDy, int range, int halfAngle, int ignoreLight);

// The direction of a sight line in whole degrees, folded to 0..180 from the
// rightward horizontal: a line 10 degrees above and one 10 degrees below the
// level both measure 10, level to the left measures 180.
int SightLineAngle(int dx, int dy);

// A soldier who heard a noise turns toward it 15 frames later and grows
// puzzled. The delay counts even while the game is paused.
void TurnToNoise(int slot);
