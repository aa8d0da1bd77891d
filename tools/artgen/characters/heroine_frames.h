// Every frame of the heroine sheets: where it sits (sheet, cell) and the
// posed figure it shows. Both heroines share the frame list; their bodies
// differ, so a frame is built for a body.
#pragma once

#include "tools/artgen/characters/frame_spec.h"

#include <string>
#include <vector>

namespace art::chars {

using FrameBuilder = FrameSpec (*)(const Proportions& body, int index);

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
FrameSpec IdleFrame(const Proportions& b, int i);      // 0..6: blinks, glances, looking up
FrameSpec ModuleFrame(const Proportions& b, int i);
FrameSpec RunFrame(const Proportions& b, int i);       // 0..15
FrameSpec SneakFrame(const Proportions& b, int i);     // 0..15
FrameSpec CrouchFrame(const Proportions& b, int i);
FrameSpec CrouchWalkFrame(const Proportions& b, int i);  // 0..7
FrameSpec AimFrame(const Proportions& b, int i);       // 0..6 by the aim bands
FrameSpec WireShotFrame(const Proportions& b, int i);  // 0..6 the wire fired up
FrameSpec HurtFrame(const Proportions& b, int i);      // 0,1 shock; 2,3 hit; 4..6 down
FrameSpec PoseFrame(const Proportions& b, int i);      // 0,1 equipment; 2,3 landing
FrameSpec HideFrame(const Proportions& b, int i);      // 0..3 into the hiding space
FrameSpec BoxFrame(const Proportions& b, int i);       // 0 still; 1..8 walking
FrameSpec JumpFrame(const Proportions& b, int i);      // 0..3 rising; 4..7 descending
FrameSpec FallFrame(const Proportions& b, int i);      // 0..2
FrameSpec LedgeFrame(const Proportions& b, int i);     // 0 hanging; 1..5 climbing
FrameSpec LadderFrame(const Proportions& b, int i);    // 0..7
FrameSpec PipeFrame(const Proportions& b, int i);      // 0..7
FrameSpec WireHangFrame(const Proportions& b, int i);  // 0..2 hanging; 3..8 climbing
FrameSpec RopeFrame(const Proportions& b, int i);      // 0..2 climbing a rope
FrameSpec WedgeFrame(const Proportions& b, int i);     // 0..2 still; 3..7 sliding; 8 aiming down

}  // namespace art::chars
