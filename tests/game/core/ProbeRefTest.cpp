/*
 * Checks that ProbeRef keeps a reflection probe at the main camera's mirrored position and
 * requests a capture each frame, and that it stays idle when the probe or the camera is missing.
 * The camera is found by its tag, and the probe sits on the same object as ProbeRef.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ReflectionProbe.h"
#include "game/core/ProbeRef.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class ProbeRefTest : public testing_support::EngineTest {};

TEST_F(ProbeRefTest, TheProbeMirrorsTheMainCameraBelowTheFloorAndCapturesEveryFrame) {
  GameObject* eye = GameObject::Create("Camera");
  eye->SetTag(engine::Camera::kMainCameraTag);
  eye->AddComponent<engine::Camera>();
  eye->transform().SetPosition({3.0f, 1.7f, -2.0f});
  GameObject* floor = GameObject::Create("ShinyFloor");
  auto* probe = floor->AddComponent<engine::ReflectionProbe>();
  floor->AddComponent<game::ProbeRef>();
  Frames(1);
  const engine::Vector3 at = probe->transform().position();
  EXPECT_FLOAT_EQ(at.x, 3.0f);
  // Mirrored in the plane y = 0: x and z are copied and only the height changes sign, so 1.7
  // becomes -1.7.
  EXPECT_FLOAT_EQ(at.y, -1.7f);
  EXPECT_FLOAT_EQ(at.z, -2.0f);
  eye->transform().SetPosition({0.0f, 4.0f, 0.0f});
  Frames(2);
  EXPECT_FLOAT_EQ(probe->transform().position().y, -4.0f);
  // One frame before the camera moved and two after it make three requests, one per frame.
  EXPECT_EQ(probe->renderRequests(), 3u);
  EXPECT_EQ(probe->requestedFrame(), engine::Time::frameCount());
}

TEST_F(ProbeRefTest, WithoutAProbeOrACameraNothingHappens) {
  GameObject* floor = GameObject::Create("PlainFloor");
  floor->AddComponent<game::ProbeRef>();
  // Nothing to assert for the object without a probe; running the frames without a crash is the
  // check.
  Frames(2);
  GameObject* other = GameObject::Create("ProbeWithoutCamera");
  auto* probe = other->AddComponent<engine::ReflectionProbe>();
  other->AddComponent<game::ProbeRef>();
  Frames(2);
  EXPECT_EQ(probe->renderRequests(), 0u);
}

}  // namespace
