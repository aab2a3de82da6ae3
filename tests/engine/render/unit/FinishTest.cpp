// The finish every scene colour gets: the filmic curve, then the display's gamma, here as the
// polynomial the shaders use in place of pow().
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SceneShaders.h"

namespace {

float Filmic(float x) { return std::clamp((x * (2.51f * x + 0.03f)) / (x * (2.43f * x + 0.59f) + 0.14f), 0.0f, 1.0f); }

TEST(FinishTest, TheGammaStaysWithinAStepIn255OfTheDisplayCurveAndNeverTurnsBack) {
  float last = -1.0f;
  for (int i = 0; i <= 4000; ++i) {
    const float x = static_cast<float>(i) * 0.001f;  // dark to four times past white
    const float got = engine::shaders::FinishEvenly({x, x * 0.5f, x * 0.1f}, 1.0f).r;
    const float want = std::pow(Filmic(x), 1.0f / 2.2f);
    ASSERT_NEAR(got, want, 1.0f / 255.0f) << "at " << x;
    ASSERT_GE(got, last) << "brighter light, darker pixel at " << x;
    ASSERT_LE(got, 1.0f);
    last = got;
  }
  EXPECT_EQ(engine::shaders::FinishEvenly({0.0f, -1.0f, 0.0f}, 1.0f), engine::Vector3(0.0f));
  // Exposure scales the light before the curve.
  EXPECT_FLOAT_EQ(engine::shaders::FinishEvenly({0.2f, 0.0f, 0.0f}, 2.0f).r, engine::shaders::FinishEvenly({0.4f, 0.0f, 0.0f}, 1.0f).r);
}

}  // namespace
