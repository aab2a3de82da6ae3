#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class LateSystem : public EngineSystem {
 public:
  int frames = 0;
  void FrameBegin() override { ++frames; }
};

// Creates another system the first time it runs, as a system that uses a facade does.
class CreatingSystem : public EngineSystem {
 public:
  void FrameBegin() override { Engine::Current().System<LateSystem>(); }
};

class SystemTest : public testing_support::EngineTest {};

TEST_F(SystemTest, SystemCreatedDuringAPhaseJoinsSafely) {
  engine().System<CreatingSystem>();
  Frames(3);
  // Made during the first frame's FrameBegin and run in that same pass.
  EXPECT_EQ(engine().System<LateSystem>().frames, 3);
}

}  // namespace
