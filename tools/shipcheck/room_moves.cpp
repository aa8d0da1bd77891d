#include "tools/shipcheck/room_moves.h"

#include <deque>

#include "world/block_kinds.h"

namespace shipcheck {

const MoveReach HeroineReach{};

namespace {

constexpr int SpotKinds = 3;

int SpotIndex(SpotKind kind, int col, int row) { return (kind * MapColumns + col) * MapRows + row; }

bool ShutterOpen(int kind, OpenShutters open) {
    if (kind == BlockKindShutter) return open & (1u << 9);
    return open & (1u << (kind - StoryShutterFirst));
}

// Something stops her body in the cell; the room's sides and top stop her,
// below its floor she falls out of it.
bool Blocked(const RoomCells& room, int col, int row, OpenShutters open) {
    if (col < 0 || col >= room.widthCells || row < 0) return true;
    if (row >= room.heightCells) return false;
    if (room.shutter[col][row] && ShutterOpen(room.shutter[col][row], open)) return false;
    return room.solid[col][row] != 0;
}

bool BodyClear(const RoomCells& room, int col, int row, OpenShutters open) {
    return !Blocked(room, col, row, open) && !Blocked(room, col, row - 1, open);
}

class Search {
public:
    Search(const RoomCells& room, OpenShutters open, const MoveReach& reach)
        : room_(room), open_(open), reach_(reach) {
        result_.reached.assign(SpotKinds * MapColumns * MapRows, 0);
    }

    RoomReach Run(int col, int row) {
        Land(col, row);
        while (!queue_.empty()) {
            Spot s = queue_.front();
            queue_.pop_front();
            if (s.kind == Standing) FromStanding(s.col, s.row);
            else if (s.kind == OnLadder) FromLadder(s.col, s.row);
            else FromPipe(s.col, s.row);
        }
        return result_;
    }

private:
    void Add(SpotKind kind, int col, int row) {
        if (col < 0 || col >= MapColumns || row < 0 || row >= MapRows) return;
        uint8_t& seen = result_.reached[SpotIndex(kind, col, row)];
        if (seen) return;
        seen = 1;
        queue_.push_back({kind, col, row});
    }

    // From a free cell she drops straight down to the first ground; spikes,
    // electric blocks and the room's bottom end the fall.
    void Land(int col, int row) {
        if (!BodyClear(room_, col, row, open_)) return;
        for (; row < room_.heightCells; ++row) {
            if (HasGround(room_, col, row, open_)) {
                Add(Standing, col, row);
                return;
            }
            if (Blocked(room_, col, row + 1, open_)) return;   // a block she cannot stand on
        }
    }

    void FromStanding(int col, int row) {
        int padKind = row + 1 < MapRows ? room_.pad[col][row + 1] : 0;
        // A jump pad throws her up when she lands on it; walked onto, a hop lands her on it.
        if (padKind) {
            int pad = padKind - BlockKindJumpPadLow;
            Flight(col, row, reach_.padRise[pad], reach_.padAcross, reach_.padLedgeRise[pad]);
        }
        for (int side : {-1, 1})
            if (BodyClear(room_, col + side, row, open_)) Land(col + side, row);
        Flight(col, row, reach_.jumpRise, reach_.jumpAcross, reach_.ledgeRise);
        if (room_.ladder[col][row]) Add(OnLadder, col, row);
        if (row + 1 < MapRows && room_.ladder[col][row + 1] && !room_.ladder[col][row]) Add(OnLadder, col, row + 1);
    }

    // A jump or a launch: straight up as far as it carries her (or to a
    // ceiling), across, and down; on the way she may catch a ledge (its top
    // at most ledgeRise cells over her floor) or a pipe.
    void Flight(int col, int row, int rise, int across, int ledgeRise) {
        for (int h = 0; h <= rise; ++h) {
            if (h > 0 && !BodyClear(room_, col, row - h, open_)) break;
            CatchOnTheWay(col, row, row - h, ledgeRise);
            for (int side : {-1, 1})
                for (int i = 1; i <= across; ++i) {
                    int x = col + side * i;
                    if (!BodyClear(room_, x, row - h, open_)) break;
                    Land(x, row - h);
                    CatchOnTheWay(x, row, row - h, ledgeRise);
                }
        }
    }

    // At (x, y) in the air, having jumped from body row floorRow: a ledge
    // beside her (its top at most ledgeRise cells over her floor) that she
    // can pull herself onto, or a pipe over her head.
    void CatchOnTheWay(int x, int floorRow, int y, int ledgeRise) {
        for (int side : {-1, 1}) {
            int lx = x + side;
            for (int top = floorRow + 1 - ledgeRise; top <= floorRow; ++top) {
                if (top < 1 || lx < 0 || lx >= room_.widthCells) continue;
                if (y > top + 1 || !room_.standTop[lx][top] || !Blocked(room_, lx, top, open_)) continue;
                bool descends = true;
                for (int r = y; r <= top + 1 && descends; ++r) descends = !Blocked(room_, x, r, open_);
                if (descends && BodyClear(room_, lx, top - 1, open_)) Add(Standing, lx, top - 1);
            }
        }
        for (int p = y - 2; p <= y - 1; ++p)
            if (p >= 0 && floorRow - p <= reach_.pipeRise && room_.pipe[x][p]) Add(OnPipe, x, p);
    }

    void FromLadder(int col, int row) {
        if (row > 0 && room_.ladder[col][row - 1]) {
            if (!Blocked(room_, col, row - 2, open_)) Add(OnLadder, col, row - 1);
        } else if (BodyClear(room_, col, row - 1, open_)) {
            Add(Standing, col, row - 1);   // over the top rung onto the ladder's top
        }
        if (row + 1 < MapRows && room_.ladder[col][row + 1]) Add(OnLadder, col, row + 1);
        Land(col, row);   // down onto the floor, or letting go
    }

    void FromPipe(int col, int row) {
        for (int side : {-1, 1}) {
            int x = col + side;
            if (x >= 0 && x < MapColumns && room_.pipe[x][row] && !Blocked(room_, x, row + 1, open_)) Add(OnPipe, x, row);
        }
        Land(col, row + 1);
        Land(col, row + 2);
    }

    const RoomCells& room_;
    OpenShutters open_;
    const MoveReach& reach_;
    RoomReach result_;
    std::deque<Spot> queue_;
};

}  // namespace

bool HasGround(const RoomCells& room, int col, int row, OpenShutters open) {
    if (!InRoom(room, col, row) || row + 1 >= room.heightCells) return false;
    if (room.ladder[col][row + 1] && !room.ladder[col][row]) return true;
    return room.standTop[col][row + 1] && Blocked(room, col, row + 1, open);
}

bool RoomReach::Reached(SpotKind kind, int col, int row) const {
    if (col < 0 || col >= MapColumns || row < 0 || row >= MapRows) return false;
    return reached[SpotIndex(kind, col, row)] != 0;
}

bool RoomReach::ReachesDoor(const RoomCells&, const DoorCell& door) const {
    return Reached(Standing, door.col, door.row + 1) || Reached(OnLadder, door.col, door.row + 1);
}

bool RoomReach::Touches(int col, int row) const {
    for (int r = row; r <= row + 1; ++r)
        if (Reached(Standing, col, r) || Reached(OnLadder, col, r)) return true;
    return Reached(OnPipe, col, row - 1) || Reached(OnPipe, col, row - 2);
}

bool RoomReach::StandsInTrigger(int col, int row) const {
    for (int body = row; body <= row + 3; ++body)
        if (Reached(Standing, col, body)) return true;
    return false;
}

Spot ArrivalSpot(const DoorCell& door) { return {Standing, door.col, door.row + 1}; }

RoomReach ReachFrom(const RoomCells& room, int col, int row, OpenShutters open, const MoveReach& reach) {
    return Search(room, open, reach).Run(col, row);
}

}  // namespace shipcheck
