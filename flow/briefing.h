// The briefing: the ship map between rooms, equipment, bullet making, the item
// list and saving.
#pragma once

#include <cstdint>

class Briefing {
public:
    void Update(uint32_t pad);

private:
    void ChooseNextRoom();
    int frames_ = 0;
    int nextArea_ = 0, nextRoom_ = 0;
    int arrivalDoor_ = 0;
};
