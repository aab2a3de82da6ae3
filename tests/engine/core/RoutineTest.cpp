/*
 * Tests coroutines that a component runs across frames. Starting one runs it up to its first wait,
 * after which the frames resume it whenever its wait is over. A routine ends when its body does,
 * when it is stopped, or when its object is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

// The flag is held by reference, so the caller's variable must outlive the routine.
Routine WaitThenSet(double seconds, bool realtime, bool& flag) {
  if (realtime)
    co_await WaitRealtime(seconds);
  else
    co_await Wait(seconds);
  flag = true;
}

TEST_F(RoutineTest, GameTimeWaitsHoldWhileTheClockIsStoppedAndRealtimeOnesDoNot) {
  bool game = false;
  bool real = false;
  host->StartRoutine(WaitThenSet(0.5, false, game));
  host->StartRoutine(WaitThenSet(0.5, true, real));
  Time::SetTimeScale(0.0f);
  // 29 frames fall just short of half a second and 31 just past it, which avoids depending on
  // rounding at frame 30.
  Frames(29);
  EXPECT_FALSE(real);
  Frames(2);
  EXPECT_TRUE(real);
  Frames(120);
  EXPECT_FALSE(game) << "game time stands still at time scale 0";
  Time::SetTimeScale(1.0f);
  Frames(29);
  EXPECT_FALSE(game);
  Frames(2);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenOncePerFrame) {
  std::vector<int> steps;
  // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
  // that lasts as long as the routine runs.
  auto body = [&]() -> Routine {
    steps.push_back(1);
    co_await NextFrame();
    steps.push_back(2);
    co_await NextFrame();
    steps.push_back(3);
  };
  host->StartRoutine(body());
  EXPECT_EQ(steps, (std::vector<int>{1}));
  Frames(1);
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  Frames(5);
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(engine().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, UntilAndNestedRoutines) {
  bool gate = false;
  std::vector<std::string> trace;
  auto inner = [&]() -> Routine {
    trace.push_back("inner-start");
    co_await Until([&] { return gate; });
    trace.push_back("inner-end");
  };
  auto outer = [&]() -> Routine {
    co_await inner();
    trace.push_back("outer-after");
  };
  host->StartRoutine(outer());
  Frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner-start"}));
  gate = true;
  // One frame is enough for the inner routine to finish and for the outer one to go on.
  Frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner-start", "inner-end", "outer-after"}));
}

TEST_F(RoutineTest, StoppingOneAllOrTheOwnerEndsThem) {
  int ticks = 0;
  auto forever = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  };
  auto a = host->StartRoutine(forever());
  auto b = host->StartRoutine(forever());
  Frames(1);
  // Two routines tick once when started and once in the frame. Stopping one leaves a single tick
  // for the next frame, which makes 5.
  EXPECT_EQ(ticks, 4);
  host->StopRoutine(a);
  EXPECT_FALSE(a);
  Frames(1);
  EXPECT_EQ(ticks, 5);
  EXPECT_TRUE(host->IsRunning(b));
  host->StopAllRoutines();
  Frames(1);
  EXPECT_EQ(ticks, 5);

  host->StartRoutine(forever());
  host->gameObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(ticks, 6) << "deactivating the object ends its routines";

  host->gameObject().SetActive(true);
  host->StartRoutine(forever());
  Destroy(&host->gameObject());
  Frames(3);
  EXPECT_EQ(ticks, 8) << "one more tick in the frame of the destroy, then none";
  EXPECT_EQ(engine().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndCannotStartOnAnInactiveObject) {
  int after = 0;
  // Filled in after StartRoutine returns. The body waits a frame before using it, or it would
  // still be empty.
  RoutineHandle self;
  auto body = [&]() -> Routine {
    co_await NextFrame();
    host->StopRoutine(self);
    co_await NextFrame();
    ++after;
  };
  self = host->StartRoutine(body());
  Frames(3);
  EXPECT_EQ(after, 0);

  host->gameObject().SetActive(false);
  auto none = host->StartRoutine(body());
  EXPECT_FALSE(none);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Routine couldn't be started because the game object 'Host' is inactive!"));
}

}  // namespace
