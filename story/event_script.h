// A running event script: portrait dialogue and commands read from a script file.
#pragma once

#include <cstdint>

class EventScript {
public:
    explicit EventScript(int eventNumber = 0) : eventNumber(eventNumber) {}
    void Update(uint32_t pad);

    int eventNumber;            // which one is running
    int framesRun = 0;  // frames this object has been given so far
};
