// The shots that stop beams: shield rounds and gas clouds.
#pragma once

#include "enemies/shots.h"
#include "world/geometry.h"

// Writes the world boxes of every live shield round and gas cloud (the
// boxes ShieldCovers and GasCloudCovers test) and returns how many: a beam
// gathers them once instead of scanning the shot pool at every step.
int BeamStoppingBoxes(Box out[ShotPoolSize]);
