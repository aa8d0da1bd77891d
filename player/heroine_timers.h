// The timers that end the heroine's timed states, advanced once a frame
// after she is drawn (not while play is paused).
#pragma once

// One frame of her state timer, firing counter and wire counters; ends the
// timed states (ledge climb, hit, knock-back, pose, hiding, module, cut-scene pose).
void AdvanceHeroineTimers();
