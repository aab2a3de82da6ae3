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
#include "tests/support/StoredSettingsFixture.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class GameSceneTest : public StoredSettingsTest {
 protected:
  void SetUp() override {
    StoredSettingsTest::SetUp();
    engine::DataDirectory::Install(engine::DataDirectory(data.path()));
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
  }

  // A fresh engine and stored settings (the same data directory), for tables of cases that each
  // load their scene.
  void Restart() {
    TearDown();
    SetUp();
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
