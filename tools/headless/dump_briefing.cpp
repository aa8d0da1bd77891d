/*
 * Writes the briefing screen's sub-screens, choices, counters and marker as the "briefing" object;
 * when no briefing screen exists, the object holds only "present": 0.
 */
#include "flow/briefing.h"
#include "shell/game_state.h"
#include "tools/headless/dump_sections.h"

void DumpBriefing(JsonWriter& j) {
    j.BeginObject("briefing");
    j.Number("present", BriefingScreen != nullptr);
    if (BriefingScreen) {
        const Briefing& b = *BriefingScreen;
        // The phase and sub-screen come from the shared scene globals SceneInitDone and
        // SceneSubState, not from the briefing object.
        j.Number("phase", SceneInitDone);
        j.Number("subScreen", SceneSubState);
        j.Number("nextSubScreen", b.nextSubScreen);
        j.Number("equipmentList", b.equipmentList);
        j.Number("destinationChosen", b.destinationChosen);
        j.Number("roundsToMake", b.roundsToMake);
        // One cost per bullet material kind, BulletMaterialKinds entries on one line.
        j.Numbers("materialCost", b.materialCost, BulletMaterialKinds);
        j.Number("flashCounter", b.flashCounter);
        j.Number("pulseCounter", b.pulseCounter);
        j.Number("markerX", b.markerX);
        j.Number("markerY", b.markerY);
        j.Number("objectiveShown", b.objectiveShown);
    }
    j.EndObject();
}
