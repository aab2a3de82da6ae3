#pragma once
// A fresh engine and empty stored settings in memory for every test. The settings are replaced
// again when the test ends, so that nothing one test stored is seen by the next.
#include <memory>

#include "engine/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class StoredSettingsTest : public EngineTest {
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

}  // namespace testing_support
