// The quick-select rings: held open by the ammunition key (on the right of
// the screen) or the gadget key (on the left), the owned kinds stacked on an
// arc, the highlighted one described under it; letting the key go chooses.
// A ration can be eaten from the gadget ring without closing it.
#pragma once

#include <cstdint>

constexpr int RingRowLimit = 12;

// The rows of the ring on screen, lowest first.
struct QuickRing {
    int kinds[RingRowLimit];   // ammunition type or gadget shown in each visible row
    int rows;                  // owned kinds, one row each
    int openedWith;            // the ammunition type selected when the ring opened
};
extern QuickRing Ring;         // the ring of the current pause (mode 1 or 2)

// The ammunition ring (PauseMode 1) and the gadget ring (PauseMode 2): the
// first frame sets the ring up and draws nothing; later frames draw it and
// read the keys.
void AmmoRing(uint32_t pad);
void GadgetRing(uint32_t pad);

// The kind in the highlighted row, or -1 while no ring is up.
int RingSelection();
