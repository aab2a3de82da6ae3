#pragma once
// A fresh engine for every test, with a fixed seed and an empty log ring.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::ClearRecent();
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 1});
  }
  void TearDown() override { engine_.reset(); }

  engine::Engine& engine() { return *engine_; }
  void Frames(int n, float step = 1.0f / 60.0f) { engine_->RunFrames(n, step); }

  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
