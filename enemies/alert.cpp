#include "enemies/alert.h"

int16_t AlertTimer = 0;
uint8_t ReinforcementKind = 0;
uint8_t ReinforcementsCalled = 0;

// Stand-ins until the alert exists: nobody raises it.
void RaiseAlert(int, int) {}
void CallReinforcements() {}
void AlertOtherEnemies(int) {}
void HearNoise(int, int, int) {}
void DrawAlertBar() {}

void ResetAlert() {
    AlertTimer = 0;
    ReinforcementsCalled = 0;
}
