// A running cut-scene: a scripted sequence of pictures, text and moves.
#pragma once

#include <cstdint>

class Cutscene {
public:
    void Update(uint32_t pad);

    int framesRun = 0;  // frames this object has been given so far
};
