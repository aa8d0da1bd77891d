// Boxes on screen and the overlap rule every collision in a room uses.
#pragma once

struct Box {
    int left, top, right, bottom;
};

// Two boxes overlap when each one's left is less than the other's right and
// each one's top is less than the other's bottom.
inline bool Overlaps(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline Box BoxAround(int x, int y, int halfWidth, int up, int down) {
    return {x - halfWidth, y - up, x + halfWidth, y + down};
}
