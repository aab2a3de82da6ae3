/*
 * Builds the arena's house from its level file, registers the arena scene, and can turn a plain
 * object into a walker. The walker gets a capsule, a mover and controls whose view is a camera
 * hung on the walker, with a lamp hung on the camera. The touch controls are a separate canvas,
 * not a child of the walker, so each call to make a walker adds another one.
 */
#include "content/TestArena.h"

#include "content/ArenaWalkerControls.h"
#include "content/LevelScenes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ScreenEffects.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// `at` is relative to `parent`, so the same offset moves along with whatever it hangs on.
GameObject* Point(const std::string& name, const Vector3& at, engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  return go;
}

// The walker's eyes: a camera with a hand lamp, so the window shows the arena as a player would.
GameObject* AddViewer(GameObject& walker) {
  // Eye height is 1.6 above the walker's origin, inside the 1.8 m capsule.
  GameObject* eye = Point("ArenaCamera", {0.0f, 1.6f, 0.0f}, &walker.transform());
  eye->SetTag(engine::Camera::kMainCameraTag);
  eye->AddComponent<engine::Camera>();
  eye->AddComponent<engine::ScreenEffects>()->overlayIntensity = 1.5f;
  // Hung on the eye rather than the walker, so the beam also follows the view up and down.
  GameObject* lamp = Point("ArenaLamp", {0.25f, -0.3f, 0.2f}, &eye->transform());
  auto* spot = lamp->AddComponent<engine::Light>(engine::LightType::Spot, Vector3{1.0f, 0.95f, 0.8f}, 4.0f, 12.0f);
  spot->spotAngle = 45.0f;
  spot->shadows = true;
  return eye;
}

// Touch controls over the view: the movement stick bottom left, the look pad on the right half,
// and a dot in the middle where the view points.
void AddTouchControls() {
  auto& root = engine::RectTransform::Create("ArenaHud");
  root.gameObject().AddComponent<engine::Canvas>();

  auto& pad = engine::RectTransform::Create("LookPad", &root.transform());
  // The anchors span the right half of the canvas, and the zero sizeDelta adds nothing to them, so
  // the pad fits any screen shape.
  pad.anchorMin = {0.5f, 0.0f};
  pad.anchorMax = {1.0f, 1.0f};
  pad.sizeDelta = {0.0f, 0.0f};
  // Fully transparent: the image gives touches something to hit without covering the view.
  pad.gameObject().AddComponent<engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
  pad.gameObject().AddComponent<engine::LookPad>();

  auto& stick = engine::RectTransform::Create("MoveStick", &root.transform());
  stick.SetAnchor({0.0f, 0.0f}, {320.0f, 320.0f});
  stick.anchoredPosition = {260.0f, 260.0f};
  stick.gameObject().AddComponent<engine::Image>()->color = {0.55f, 0.5f, 0.45f, 0.35f};
  auto& knob = engine::RectTransform::Create("MoveStickKnob", &stick.transform());
  knob.SetAnchor({0.5f, 0.5f}, {130.0f, 130.0f});
  auto* knobImage = knob.gameObject().AddComponent<engine::Image>();
  knobImage->color = {0.85f, 0.8f, 0.7f, 0.6f};
  // The knob is drawn over the stick; as a raycast target it would catch the touches meant for the
  // stick beneath.
  knobImage->raycastTarget = false;
  stick.gameObject().AddComponent<engine::Joystick>()->SetHandle(&knob);

  auto& dot = engine::RectTransform::Create("Crosshair", &root.transform());
  dot.SetAnchor({0.5f, 0.5f}, {10.0f, 10.0f});
  auto* dotImage = dot.gameObject().AddComponent<engine::Image>();
  dotImage->color = {1.0f, 1.0f, 1.0f, 0.9f};
  // The dot overlaps the look pad's left edge at mid-screen, so it must let touches through as
  // well.
  dotImage->raycastTarget = false;
}

}  // namespace

void BuildTestArena(engine::Scene&) { BuildLevelScene(kArenaHouseLevel); }

// The capsule's centre at 0.9 is half its 1.8 height, which puts its foot at the walker's origin.
void MakeArenaWalker(engine::GameObject& walker) {
  // Slimmer than the navigation mesh's clearance (0.4 m), so paths never graze its walls.
  walker.AddComponent<engine::CharacterController>(0.35f, 1.8f)->SetCenter({0.0f, 0.9f, 0.0f});
  walker.AddComponent<engine::FirstPersonController>()->ChangeSpeed(3.7f);
  // The controls are given the eye's transform, not the walker's own, so the camera has to be made
  // first.
  walker.AddComponent<ArenaWalkerControls>()->SetView(&AddViewer(walker)->transform());
  AddTouchControls();
}

// Passes only the scene's name; MakeArenaWalker is not called on this path.
void RegisterTestArena() { RegisterLevelScene(kTestArenaScene); }

}  // namespace content
