// Every frame of the heroine sheets: where it sits (sheet, cell) and the
// posed figure it shows. Both heroines share the frame list; their bodies
// differ, so a frame is built for a body.
#pragma once

#include "tools/artgen/characters/posed_frame.h"

#include <string>
#include <vector>

namespace art::chars {

using FrameBuilder = PosedFrame (*)(const Proportions& body, int index);

struct HeroineCell {
    int sheet;        // 1, 2 or 3
    int x, y;         // top-left of the 120 x 108 cell
    std::string name; // for the contact images
    FrameBuilder build;
    int index;        // which frame of its row
};

// Every cell the game draws the heroine from.
std::vector<HeroineCell> HeroineCells();

// Rows of frames, by what she is doing (heroine_ground.cpp, heroine_air.cpp).
PosedFrame IdleFrame(const Proportions& b, int i);      // 0..6: blinks, glances, looking up
PosedFrame ModuleFrame(const Proportions& b, int i);
PosedFrame RunFrame(const Proportions& b, int i);       // 0..15
PosedFrame SneakFrame(const Proportions& b, int i);     // 0..15
PosedFrame CrouchFrame(const Proportions& b, int i);
PosedFrame CrouchWalkFrame(const Proportions& b, int i);  // 0..7
PosedFrame AimFrame(const Proportions& b, int i);       // 0..6 by the aim bands
PosedFrame WireShotFrame(const Proportions& b, int i);  // 0..6 the wire fired up
PosedFrame HurtFrame(const Proportions& b, int i);      // 0,1 shock; 2,3 hit; 4..6 down
PosedFrame PoseFrame(const Proportions& b, int i);      // 0,1 equipment; 2,3 landing
PosedFrame HideFrame(const Proportions& b, int i);      // 0..3 into the hiding space
PosedFrame BoxFrame(const Proportions& b, int i);       // 0 still; 1..8 walking
PosedFrame JumpFrame(const Proportions& b, int i);      // 0..3 rising; 4..7 descending
PosedFrame FallFrame(const Proportions& b, int i);      // 0..2
PosedFrame LedgeFrame(const Proportions& b, int i);     // 0 hanging; 1..5 climbing
PosedFrame LadderFrame(const Proportions& b, int i);    // 0..7
PosedFrame PipeFrame(const Proportions& b, int i);      // 0..7
PosedFrame WireHangFrame(const Proportions& b, int i);  // 0..2 hanging; 3..8 climbing
PosedFrame RopeFrame(const Proportions& b, int i);      // 0..2 climbing a rope
PosedFrame WedgeFrame(const Proportions& b, int i);     // 0..2 still; 3..7 sliding; 8 aiming down

}  // namespace art::chars
