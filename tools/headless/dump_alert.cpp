/*
 * Writes the alert timer, the reinforcement kind and the reinforcements-called value as the
 * "alert" object.
 */
#include "enemies/alert.h"
#include "tools/headless/dump_sections.h"

void DumpAlert(JsonWriter& j) {
    j.BeginObject("alert");
    j.Number("AlertTimer", AlertTimer);
    j.Number("ReinforcementKind", ReinforcementKind);
    j.Number("ReinforcementsCalled", ReinforcementsCalled);
    j.EndObject();
}
