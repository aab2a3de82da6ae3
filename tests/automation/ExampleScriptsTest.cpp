// The example scripts shipped with the game are played as they stand, so they keep working.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/automation/ScriptRunner.h"
#include "app/automation/StateProviders.h"
#include "tests/support/EngineFixture.h"

namespace automation {
namespace {

// Without the environment variable the path is taken from the working directory, so the tests must
// then be started from the source root.
std::filesystem::path ScriptsDir() {
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "content" / "scripts";
}

class ExampleScriptsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StateProviders::Reset();
  }
  void TearDown() override {
    StateProviders::Reset();
    EngineTest::TearDown();
  }
  // Output and errors are kept apart because the caller parses the whole of the output as JSON,
  // and one stray message in it would break the parse. The result is the exit status, 0 for a
  // script that ran through.
  int Play(const char* name) {
    ScriptOptions options;
    options.out = &out;
    options.err = &err;
    return RunScriptFile(ScriptsDir() / name, options);
  }
  std::ostringstream out, err;
};

TEST_F(ExampleScriptsTest, Smoke) {
  ASSERT_EQ(Play("smoke.txt"), 0) << err.str();
  const auto dump = nlohmann::json::parse(out.str());
  // Scripts step 60 frames to the second, so 120 frames are two seconds.
  EXPECT_EQ(dump["frame"], 120);
}

}  // namespace
}  // namespace automation
