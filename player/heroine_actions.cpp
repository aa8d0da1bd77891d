// The heroine's actions: grabbing pipes, ledges and walls, hanging and the
// ledge climb, wedges, leaving by an exit door, modules, hiding places, the
// firing frame, the equipment pose and the menu keys.
#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "player/heroine.h"
#include "player/heroine_moves.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/blocks.h"
#include "world/camera.h"

namespace {

constexpr int LedgeHeadroom = 70;   // a block this close above a ledge leaves no room to climb it
constexpr int WedgeSlideSpeed = 3;
constexpr int HideSettled = 31;     // the step at which she is fully inside a hiding place
constexpr int GadgetTapLimit = 8;   // held longer than this, action 7 opens the gadget ring
constexpr int WireReleaseFrame = 12;

bool Action(int n) { return ActionFlags[n] != 0; }
bool Free() { return PlayerState == HeroineFree; }
bool Airborne() { return Jumping || PadJumping || Falling; }

void StopFalling() {
    Jumping = PadJumping = Falling = Rising = 0;
    JumpPower = AirFrames = FallSpeed = 0;
}

// Action 3 in the air catches a pipe and a ledge she faces, both when both
// are in reach (she then hangs from the ledge with the pipe in hand too);
// only when she catches neither do two walls and up wedge her.
void Grab(const HeroinePad& pad) {
    if (!Action(3) || !Airborne()) return;
    bool caught = false;
    if (PipeReach && !Hanging) {
        OnPipe = 1;
        StopFalling();
        PlayerStateTimer = 0;
        caught = true;
    }
    if (LedgeReach && LedgeFacing == PlayerFacing) {
        Hanging = 1;
        StopFalling();
        PlayerY = BlockPool[LedgeBlock].Y + ScrollY + 40;
        AbsorbAboveRow200();
    } else if (!caught && pad.up && WallLeft && WallRight && !LedgeReach && !Hanging) {
        // Wedged, she neither rises nor falls until she slides or lets go.
        WallCling = 1;
        StopFalling();
    }
}

// The ledge can be climbed when nothing lies over its near edge within reach.
bool RoomAboveLedge() {
    const Block& ledge = BlockPool[LedgeBlock];
    Box box = BlockBox(ledge);
    Box column = PlayerFacing == 1 ? Box{box.right - 40, box.top - LedgeHeadroom, box.right, box.top}
                                   : Box{box.left + 3, box.top - LedgeHeadroom, box.left + 37, box.top};
    return FirstWallOverlapping(column, LedgeBlock) < 0;
}

// Hanging from a ledge: down lets go, up climbs it when there is room.
void Hang(const HeroinePad& pad) {
    if (!Hanging) return;
    if (pad.down && PlayerState != HeroineClimbingLedge) {
        Hanging = 0;
    } else if (pad.up && Free() && RoomAboveLedge()) {
        PlayerState = HeroineClimbingLedge;
        PlayerStateTimer = 0;
    }
}

// The jump key lets go of walls and pipes; down slides her down a wedge.
void Wedge(const HeroinePad& pad) {
    if (Action(2)) WallCling = OnPipe = 0;
    WallSliding = 0;
    if (WallCling && pad.down) {
        WallSliding = 1;
        PlayerY += WedgeSlideSpeed;
        ScrollVertically(-WedgeSlideSpeed);
    }
}

// Up at an exit door. Returns true when she starts leaving: from then on her input is ignored.
bool LeaveByDoor(const HeroinePad& pad) {
    if (!pad.up || DoorUnderHeroine == 0 || !OnGround() || WallCling || OnPipe || BoxActive) return false;
    if (PlayerState == HeroineLeavingByDoor || PlayerState == HeroineAiming || AlertTimer != 0) return false;
    // Door n leads to the n-th exit record; a door whose record is empty
    // leads nowhere and does not open.
    int door = DoorUnderHeroine - 1;
    if (door < 0 || door >= DoorExitCount || DoorExits[door][0] == 0 || DoorExits[door][1] == 0) return false;
    Frozen = 1;
    PlayerState = HeroineLeavingByDoor;
    FadeLevel = 0;
    PlaySoundEffect(SoundDoor);
    MissionArea = static_cast<uint8_t>(DoorExits[door][0] - 1);
    MissionRoom = static_cast<uint8_t>(DoorExits[door][1] - 1);
    return true;
}

// The module switches off every camera, drone and turret in the room.
void OperateModule(const HeroinePad& pad) {
    if (!pad.up || !ModuleReach || !OnGround() || BoxActive || PlayerState == HeroineOperatingModule) return;
    PlayerState = HeroineOperatingModule;
    PlayerStateTimer = 0;
    for (int n = SwitchOffMachines(); n > 0; --n) PlaySoundEffect(SoundModule);
}

// Hiding places: in with up; out with down once she has settled inside.
void Hide(const HeroinePad& pad) {
    if (pad.up && HideReach && !PlayerHidden && OnGround() && !BoxActive) {
        PlayerState = HeroineHidden;
        PlayerStateTimer = 0;
        PlayerHidden = 1;
    } else if (pad.down && PlayerHidden && PlayerState == HeroineHidden && PlayerStateTimer == HideSettled) {
        PlayerStateTimer = HideSettled + 1;
    }
}

// The shot leaves on the first counted frame (the wire on the twelfth).
void ReleaseOnFiringFrame() {
    bool bullet = WireState == 0 && FireCounter == 1;
    bool wire = WireState == 1 && FireCounter == WireReleaseFrame;
    if (bullet || wire) ReleaseShot();
}

// Action 6 on the ground strikes the equipment pose.
void EquipmentPose() {
    if (Action(6) && Free() && OnGround() && !Crouching && !BoxActive) {
        PlayerState = HeroineEquipmentPose;
        PlayerStateTimer = 0;
    }
}

void OpenOverlay(int mode) {
    Paused = 1;
    PauseMode = static_cast<uint8_t>(mode);
    KeyLatch = 1;
    SceneSubState = 0;
}

// A short tap of action 7 takes the gadget off, or puts the stashed one back on.
void ToggleGadget() {
    if (EquippedGadget != GadgetNone) {
        StashedGadget = EquippedGadget;
        EquippedGadget = GadgetNone;
        BoxActive = 0;
    } else if (StashedGadget != GadgetNone) {
        EquippedGadget = StashedGadget;
        if (EquippedGadget == GadgetBox) BoxActive = 1;
    } else {
        return;
    }
    PlaySoundEffect(SoundGadgetChange);
}

// The pause menu, the ammunition ring, and the gadget ring or tap.
void MenuKeys() {
    if (!Action(7)) {
        if (GadgetTapFrames > 0) ToggleGadget();
        GadgetTapFrames = 0;
    }
    if (!Action(5) && !Action(6) && !Action(7)) {
        KeyLatch = 0;
        return;
    }
    if (KeyLatch) return;
    bool ringsAllowed = !PlayerHidden && !OnPipe;
    if (Action(5)) {
        OpenOverlay(0);
    } else if (Action(6) && ringsAllowed) {
        OpenOverlay(1);
    } else if (Action(7) && ringsAllowed && ++GadgetTapFrames > GadgetTapLimit) {
        GadgetTapFrames = 0;
        OpenOverlay(2);
    }
}

}  // namespace

void RunActionControls(const HeroinePad& pad) {
    if (WireState == 0) {
        Grab(pad);
        Hang(pad);
        Wedge(pad);
        if (LeaveByDoor(pad)) return;
        OperateModule(pad);
    }
    Hide(pad);
    ReleaseOnFiringFrame();
    EquipmentPose();
    MenuKeys();
}
