// How machines see: a straight beam marched out from the lens until a wall,
// a shield, a gas cloud or its 600-pixel reach stops it. A beam finds the
// heroine only while she stands in light.
#pragma once

// True when the beam of the machine in the slot, from world point (x0, y0)
// toward (x1, y1), reaches the heroine and she counts as seen. Draws the beam
// on the way (camera beams without the goggles, laser-pointer beams only with
// them). With noAlert clear a sighting starts the alert when none runs; a
// running alert is never lengthened by a machine.
bool BeamSeesHeroine(int slot, double x0, double y0, double x1, double y1, int noAlert);
