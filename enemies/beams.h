// How machines see: a straight beam marched out from the lens until a wall,
// a shield, a gas cloud or its 600-pixel reach stops it. A beam finds the
// heroine only while she stands in light.
#pragma once

// Where a beam stops, in world coordinates.
struct BeamEnd {
    float x, y;
    bool ranOut;   // stopped by its reach, not by something in the way
};

// Marches a beam from world point (x0, y0) toward (x1, y1) in 10-pixel
// steps until a probe square of 10 x 10 pixels meets a solid block other
// than a ladder, a shield round or a gas cloud, or passes the reach of 600
// pixels. The end point gives only the direction. A beam with no direction
// stops where it starts.
BeamEnd MarchBeam(float x0, float y0, float x1, float y1);

// True when the beam of the machine in the slot, from world point (x0, y0)
// toward (x1, y1), reaches the heroine and she counts as seen. Draws the beam
// on the way (camera beams without the goggles, laser-pointer beams only with
// them). With noAlert clear a sighting starts the alert when none runs; a
// running alert is never lengthened by a machine.
bool BeamSeesHeroine(int slot, double x0, double y0, double x1, double y1, int noAlert);
