// A running event script: portrait dialogue and commands read from a script file.
#pragma once

#include <cstdint>

class EventScript {
public:
    void Update(uint32_t pad);

    int framesRun = 0;  // frames this object has been given so far
};
