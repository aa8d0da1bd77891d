// The running cut-scene in the state dump: which sequence, which step and
// how far into it, and the positions and fades the player sees.
#include "shell/game_state.h"
#include "story/cutscene.h"
#include "tools/headless/dump_sections.h"

void DumpCutscene(JsonWriter& j) {
    j.BeginObject("Cutscene");
    const Cutscene* c = ActiveCutscene;
    j.Number("running", c != nullptr);
    if (c) {
        j.Number("kind", c->kind);
        j.String("name", CutsceneKindName(c->kind));
        j.Number("step", c->step);
        j.Number("stepTimer", c->stepTimer);
        j.Number("framesRun", c->framesRun);
        j.Number("page", c->page);
        j.Number("fade", c->fade);
        j.Number("secondFade", c->secondFade);
        j.Number("musicVolume", c->musicVolume);
        j.Numbers("actorX", c->actorX, 3);
        j.Numbers("actorY", c->actorY, 3);
        j.Numbers("dotFace", c->dotFace, 2);
        j.Number("textAlpha", c->textAlpha);
        j.Number("pictureAlpha", c->pictureAlpha);
        j.Number("ropeLength", c->ropeLength);
    }
    j.EndObject();
}
