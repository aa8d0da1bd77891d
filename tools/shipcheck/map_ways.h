// The briefing map's ways out of a junction: every room the directions its
// exit kind allows can choose, with the arrival door the junction's row of
// the door table gives for that choice.
#pragma once

#include <string>
#include <vector>

namespace shipcheck {

struct MapWay {
    std::string keys;   // the presses that choose it, e.g. "down, right"
    int area, room;     // the room it leads to, both from 0
    int doorIndex;      // 0..4: which of the junction's five arrival doors
};

// The ways from node (area, node), both from 0.
std::vector<MapWay> WaysFromNode(int area, int node);

}  // namespace shipcheck
