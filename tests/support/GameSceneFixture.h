#pragma once
// For tests that play game scenes: a fresh engine, empty stored settings in memory and a data
// directory of the test's own (achievement and skin records land there), plus readable names for
// tables of cases.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class GameSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
    engine::DataDirectory::Install(engine::DataDirectory(data.path()));
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  }

  TempDir data;
};

// Readable names for table cases: the case's `name` with every other character as '_'.
struct CaseName {
  template <class P>
  std::string operator()(const testing::TestParamInfo<P>& info) const {
    std::string out;
    for (char ch : std::string(info.param.name)) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return out;
  }
};

}  // namespace testing_support
