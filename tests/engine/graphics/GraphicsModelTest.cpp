/*
 * Checks the scene-side graphics components without drawing anything: shared materials and their
 * named properties, the lists of active renderers and lights that GraphicsWorld keeps, the choice
 * of main camera, screen projection and the values ScreenEffects reports. Tests change components
 * directly and read the result straight away; only destroying an object needs a frame to pass
 * first. The projection test sets the screen size itself, because its expected pixels depend on
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ScreenEffects.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class GraphicsModelTest : public testing_support::EngineTest {
 protected:
  GraphicsWorld& world() { return engine().System<GraphicsWorld>(); }
};

TEST_F(GraphicsModelTest, SharedMaterialChangeReachesEveryRenderer) {
  auto ghost = Material::Create("Ghost", {0.8f, 0.8f, 1.0f, 1.0f});
  ghost->SetTransparent(true);
  auto* a = GameObject::Create("Body")->AddComponent<MeshRenderer>(Mesh::Capsule(), ghost);
  auto* b = GameObject::Create("Head")->AddComponent<MeshRenderer>(Mesh::Sphere(), ghost);
  // The change goes in through one renderer and is read through the other, which works only while
  // both hold the same material object.
  a->sharedMaterial()->SetColor("_Color", {0.8f, 0.8f, 1.0f, 0.25f});
  EXPECT_FLOAT_EQ(b->sharedMaterial()->alpha(), 0.25f);
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());

  // A clone of a rendered object shares the material too, rather than silently copying it.
  GameObject* copy = Instantiate(b->gameObject());
  ghost->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial()->alpha(), 0.5f);
}

TEST_F(GraphicsModelTest, NamedPropertiesMapOntoTheFixedFieldsAndKeepOthers) {
  Material m("Key");
  m.SetColor("_OutlineColor", {1, 1, 0, 0.85f});
  m.SetFloat("_Glow", 2.0f);
  m.SetFloat(Material::kEmissionIntensity, 3.0f);
  m.SetColor(Material::kEmissionColor, {1.0f, 0.5f, 0.0f, 1.0f});
  EXPECT_FLOAT_EQ(m.GetColor("_OutlineColor").a, 0.85f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 2.0f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing", -1.0f), -1.0f);
  EXPECT_FALSE(m.HasProperty("_Missing"));
  // Emission is the colour times the intensity: (1, 0.5, 0) times 3 gives (3, 1.5, 0). Colour and
  // intensity are set separately, in either order.
  EXPECT_EQ(m.emission(), Vector3(3.0f, 1.5f, 0.0f));
  // The version goes up when the material changes, so a holder of an older number can tell that
  // its copy of the values is out of date.
  const auto before = m.version();
  m.SetAlpha(2.0f);
  EXPECT_FLOAT_EQ(m.alpha(), 1.0f) << "alpha is clamped to 0..1";
  EXPECT_GT(m.version(), before);
}

TEST_F(GraphicsModelTest, OnlyActiveEnabledPartsAreInTheWorld) {
  GameObject* room = GameObject::Create("Room");
  auto* r = room->AddComponent<MeshRenderer>(Mesh::Box(), Material::Create("Wall"));
  // The lamp is a child of the room, so it can leave the world in two ways: by being disabled
  // itself or by its parent going inactive. Both are tried, and coming back is checked as well.
  auto* lamp = GameObject::Create("Lamp", &room->transform())->AddComponent<Light>(LightType::Spot);
  EXPECT_EQ(world().renderers().size(), 1u);
  EXPECT_EQ(world().lights().size(), 1u);
  lamp->SetEnabled(false);
  EXPECT_TRUE(world().lights().empty());
  lamp->SetEnabled(true);
  room->SetActive(false);
  EXPECT_TRUE(world().renderers().empty());
  EXPECT_TRUE(world().lights().empty()) << "a light under an inactive parent is off";
  room->SetActive(true);
  EXPECT_EQ(world().renderers().front(), r);
  Destroy(room);
  // Destroy is followed by a whole frame, so that the removal has been carried out before the
  // lists are read.
  Frames(1);
  EXPECT_TRUE(world().renderers().empty());
  EXPECT_TRUE(world().lights().empty());
}

// With no camera the result is null, an untagged camera serves when it is the only one, and a
// tagged one takes over even though it was created later. A tagged camera on an inactive object is
// passed over, so the choice falls back.
TEST_F(GraphicsModelTest, MainCameraPrefersTheTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* other = GameObject::Create("Minimap")->AddComponent<Camera>();
  other->depth = -5.0f;
  EXPECT_EQ(Camera::main(), other);
  GameObject* eye = GameObject::Create("PlayerCamera");
  eye->SetTag(Camera::kMainCameraTag);
  auto* cam = eye->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);
  eye->SetActive(false);
  EXPECT_EQ(Camera::main(), other);
}

TEST_F(GraphicsModelTest, CameraProjectsWithPlusXRightAndYawTurningRight) {
  world().SetScreenSize(1280, 720);
  GameObject* eye = GameObject::Create("Eye");
  auto* cam = eye->AddComponent<Camera>();
  eye->transform().SetPosition({0.0f, 1.6f, 0.0f});

  // A point on the view axis lands in the middle of the 1280 by 720 screen. The z of a screen
  // point is the distance along the view direction, here 5, and turns negative behind the camera,
  // so callers must check it before trusting x and y.
  const Vector3 ahead = cam->WorldToScreenPoint({0.0f, 1.6f, 5.0f});
  EXPECT_NEAR(ahead.x, 640.0f, 0.01f);
  EXPECT_NEAR(ahead.y, 360.0f, 0.01f);
  EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);
  const Vector3 rightUp = cam->WorldToScreenPoint({1.0f, 2.6f, 5.0f});
  EXPECT_GT(rightUp.x, 640.0f) << "+X is to the right";
  EXPECT_GT(rightUp.y, 360.0f) << "+Y is up, screen y grows upwards";
  EXPECT_LT(cam->WorldToScreenPoint({0.0f, 1.6f, -3.0f}).z, 0.0f) << "behind the camera";

  // A yaw of +90 degrees looks along +X: what was on the right is now straight ahead.
  eye->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  const Vector3 nowAhead = cam->WorldToScreenPoint({5.0f, 1.6f, 0.0f});
  EXPECT_NEAR(nowAhead.x, 640.0f, 0.01f);
  EXPECT_GT(nowAhead.z, 0.0f);
  EXPECT_LT(cam->WorldToScreenPoint({5.0f, 1.6f, 1.0f}).x, 640.0f) << "old forward is now on the left";

  // A ray through a screen point passes through the world point that projects there.
  const Vector3 target{4.0f, 2.2f, -1.5f};
  // The camera now looks along +X, so this target is 4 ahead, 1.5 to the right and 0.6 above the
  // eye: off centre both ways, which would expose a flipped axis.
  const Vector3 screen = cam->WorldToScreenPoint(target);
  const Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
  // The direction is measured from the ray's own origin, so the check holds wherever along the
  // line of sight the ray starts. The dot product of two unit vectors is 1 only when they point
  // the same way.
  const Vector3 toTarget = Normalized(target - ray.origin);
  EXPECT_NEAR(glm::dot(toTarget, ray.direction), 1.0f, 1e-5f);
}

TEST_F(GraphicsModelTest, ScreenEffectsReportOnlyWhatIsSwitchedOn) {
  auto* fx = GameObject::Create("Eye")->AddComponent<ScreenEffects>();
  EXPECT_FLOAT_EQ(fx->BrightnessNow(), 1.0f);
  fx->overlayIntensity = 1.5f;
  EXPECT_FLOAT_EQ(fx->BrightnessNow(), 1.5f);
  fx->overlayIntensity = -3.0f;
  // The value is held at a floor of 0.1, so an overlay of -3 neither blackens nor inverts the
  // picture.
  EXPECT_FLOAT_EQ(fx->BrightnessNow(), 0.1f) << "never a black or inverted picture";
  fx->generalIntensity = -6.0f;
  EXPECT_FLOAT_EQ(fx->GrainNow(), 0.0f) << "grain is off until enabled";
  fx->noiseAndGrainEnabled = true;
  EXPECT_FLOAT_EQ(fx->GrainNow(), 1.0f) << "a negative swing is as strong as a positive one";
  fx->eyeLid = 3.0f;
  EXPECT_FLOAT_EQ(fx->EyeLidNow(), 1.0f);
  // Disabling the component returns neutral values, no grain and a brightness of 1, although the
  // fields still hold the extreme settings made above.
  fx->SetEnabled(false);
  EXPECT_FLOAT_EQ(fx->GrainNow(), 0.0f);
  EXPECT_FLOAT_EQ(fx->BrightnessNow(), 1.0f);
}

}  // namespace
