#pragma once
// The animation window's tests: a user's data folder with a calculated network in it.
#include <gtest/gtest.h>

#include <vector>

#include "animation/calculated_network.h"
#include "app/app_fixture.h"

namespace animtest {

class AnimationTest : public apptest::AppTest {
 protected:
  void TearDown() override {
    model::DesignMode = 2;
    model::ResetPondGrid();
    apptest::AppTest::TearDown();
  }

  void Network(const std::vector<std::vector<PondSetup>>& stages, long steps, float timeStep = 10, float pitch = 10) {
    ASSERT_TRUE(CalculatedNetwork(stages, steps, timeStep, pitch));
  }
  // Five ponds in a row around the centre.
  static std::vector<PondSetup> Row5() { return {{3}, {4}, {5}, {6}, {7}}; }
};

}  // namespace animtest
