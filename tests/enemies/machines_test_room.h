// In-process set-up for the machines' and creatures' tests: one empty lit
// screen, the heroine standing where a test puts her (screen coordinates,
// no scrolling), and the block, enemy and shot pools filled by hand.
#pragma once

#include <gtest/gtest.h>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace machines_test {

class EnemyRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        StageWidthScreens = StageHeightScreens = 1;
        PlayerHP = PlayerMaxHP = 100;
        PlayerX = 400;
        PlayerY = 400;
        InLightCount = 1;
        EquippedGadget = 0;
        TimesDetected = 0;
    }

    // Places an enemy in the cell and returns its slot.
    static int Spawn(int kind, int column, int row, int facing = 0, int param1 = 0, int param2 = 0) {
        SpawnEnemy(kind, column, row, 0, facing, param1, param2, 0, 0, 0, 0);
        for (int slot = EnemyPoolSize - 1; slot >= 0; --slot)
            if (EnemyPool[slot].state != EnemyFree) return slot;
        return -1;
    }

    static int CountShots(int kind) {
        int n = 0;
        for (const Shot& s : ShotPool) n += s.active && s.kind == kind;
        return n;
    }

    static void ClearShots() {
        for (Shot& s : ShotPool) s.active = 0;
    }

    // Enemy frames alone: the light the heroine stands in stays as the test set it.
    static void RunEnemies(int frames) {
        for (int i = 0; i < frames; ++i) UpdateEnemies();
    }

    // Enemies then shots, as a play frame runs them.
    static void RunEnemiesAndShots(int frames) {
        for (int i = 0; i < frames; ++i) {
            UpdateEnemies();
            UpdateShots();
        }
    }
};

}  // namespace machines_test
