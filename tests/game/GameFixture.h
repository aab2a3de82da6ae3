#pragma once
// A fresh engine and empty stored settings for every game test.
#include <memory>

#include "engine/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace game_testing {

class GameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  }
};

}  // namespace game_testing
