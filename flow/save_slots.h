// The save-slot screen through which every game starts or continues.
#pragma once

#include <cstdint>

class SaveSlots {
public:
    void Update(uint32_t pad);
};
