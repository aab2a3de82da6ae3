/*
 * Turns the items placed in a level into small transparent pictures. MakeItemIcons builds the
 * level in a scratch engine with waking held back, notes which object stands for each item,
 * switches the level off and passes the objects one by one to DrawIcon. DrawIcon copies the
 * object's renderers onto a temporary stage, frames them with a camera and lights, and draws them
 * on black and on white. Combine compares the two shots to find the object's pixels and shrinks
 * them to icon size. Problems are gathered as text, and an item that fails does not stop the rest.
 */
#include "tools/icons/ItemIcons.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/ItemPictures.h"
#include "content/level/Level.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "game/world/PickUpComponent.h"

namespace tools {

namespace {

using engine::GameObject;
using engine::Vector3;

// The renderers of `object` and of its children that are shown, as the level authored them.
void CollectRenderers(const GameObject& object, std::vector<const engine::MeshRenderer*>& out) {
  // Meshes without vertices are left out, so a non-empty list gives DrawIcon at least one point to
  // measure.
  for (const engine::MeshRenderer* r : object.GetComponents<engine::MeshRenderer>())
    if (r->mesh() && !r->mesh()->positions.empty()) out.push_back(r);
  // A hidden child takes its whole subtree with it. Only the child's own switch is asked, so the
  // roots that MakeItemIcons turns off do not empty the list.
  for (const engine::Transform* child : object.transform().children())
    if (child->gameObject().activeSelf()) CollectRenderers(child->gameObject(), out);
}

// The picture drawn twice, on two grounds: a pixel that reads the same on both is the object's.
struct TwoGrounds {
  engine::PixelBuffer dark, light;
};

engine::PixelBuffer Draw(engine::SceneRenderer& renderer, const engine::Camera& camera, int size) {
  auto& world = engine::GraphicsWorld::Current();
  // Must be read back before the next Draw, which renders over the same framebuffer.
  renderer.Render(world, &camera, size, size, 0.0f);
  return engine::ReadFramebuffer(size, size);
}

// Shrinks each block of supersample × supersample pixels to one, with coverage as alpha.
engine::PixelBuffer Combine(const TwoGrounds& shots, int size, int supersample) {
  engine::PixelBuffer out;
  out.width = out.height = size;
  out.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);
  const int big = size * supersample;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int covered = 0;
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < supersample; ++dy)
        for (int dx = 0; dx < supersample; ++dx) {
          // With size 128 and supersample 4, big is 512; for x 1, y 0, dx 2, dy 3 this is row 3,
          // column 6, so byte (3 * 512 + 6) * 4 = 6168.
          const std::size_t i = (static_cast<std::size_t>(y * supersample + dy) * big + (x * supersample + dx)) * 4;
          const std::uint8_t* a = &shots.dark.rgba[i];
          const std::uint8_t* b = &shots.light.rgba[i];
          // Bare ground differs by about 255 between the shots; a difference of up to 2 per
          // channel still counts as the object.
          if (std::abs(a[0] - b[0]) > 2 || std::abs(a[1] - b[1]) > 2 || std::abs(a[2] - b[2]) > 2) continue;
          ++covered;
          for (int c = 0; c < 3; ++c) sum[c] += a[c];
        }
      std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      // Stays fully transparent, and the division below never sees zero.
      if (covered == 0) continue;
      // Divided by the covered pixels, not the whole block, so the black ground does not darken
      // the edges.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(sum[c] / covered);
      // With supersample 4, 8 covered pixels of 16 give 255 * 8 / 16 = 127, and all 16 give 255.
      p[3] = static_cast<std::uint8_t>(255 * covered / (supersample * supersample));
    }
  return out;
}

}  // namespace

engine::PixelBuffer DrawIcon(engine::SceneRenderer& renderer, const GameObject& object, const IconOptions& options) {
  std::vector<const engine::MeshRenderer*> renderers;
  CollectRenderers(object, renderers);
  if (renderers.empty()) return {};

  // A copy of the object's look on a stage of its own, its pivot at the origin, turned as it lies.
  const Vector3 origin = object.transform().position();
  GameObject* stage = GameObject::Create("IconStage");
  // Starts inside out, so the first vertex sets both corners.
  Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const engine::MeshRenderer* r : renderers) {
    GameObject* part = GameObject::Create("IconPart", &stage->transform());
    // Parts hang directly under the stage however deep their source was, so each takes its world
    // pose and, below, its world scale.
    part->transform().SetPositionAndRotation(r->transform().position() - origin, r->transform().rotation());
    part->transform().SetLocalScale(r->transform().lossyScale());
    auto* shown = part->AddComponent<engine::MeshRenderer>(r->mesh(), r->sharedMaterial());
    shown->SetSharedMaterials(r->sharedMaterials());
    const engine::Matrix4& m = part->transform().localToWorldMatrix();
    for (const Vector3& p : r->mesh()->positions) {
      const Vector3 w(m * engine::Vector4(p, 1.0f));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  }
  const Vector3 centre = (lo + hi) * 0.5f;
  // Half the box's diagonal, so the sphere around the centre holds the model from any angle; the
  // floor keeps the distance above zero for a single point.
  const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.01f);

  // Seen from the front, a little to the right, and from above, with the long side across.
  const Vector3 extent = hi - lo;
  // At 25 degrees the camera sits near the z axis and x runs across the picture; at 65 it sits
  // near the x axis and z does.
  const float turn = extent.x >= extent.z ? 25.0f : 65.0f;
  const float rise = 38.0f;
  const float yaw = glm::radians(turn), pitch = glm::radians(rise);
  const Vector3 towardEye(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
  constexpr float kFieldOfView = 20.0f;
  // A sphere touches the edges of the view at radius / sin(half angle). Here that is about 5.76
  // radii, and the 8% margin makes it 6.22.
  const float distance = radius / std::sin(glm::radians(kFieldOfView * 0.5f)) * 1.08f;

  GameObject* eye = GameObject::Create("IconCamera", &stage->transform());
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->nearClipPlane = std::max(distance - radius * 2.0f, 0.01f);
  camera->farClipPlane = distance + radius * 2.0f;
  eye->transform().SetPosition(centre + towardEye * distance);
  eye->transform().LookAt(centre);

  // A key light from the upper left of the view and a softer one from the right.
  GameObject* key = GameObject::Create("IconKeyLight", &stage->transform());
  key->AddComponent<engine::Light>(engine::LightType::Directional, Vector3(1.0f, 0.95f, 0.88f), 1.3f);
  // The light's own position cancels out, leaving only a direction. It is built from the eye's
  // axes, so the eye must already have been turned by LookAt.
  key->transform().LookAt(key->transform().position() - (towardEye + eye->transform().up() * 0.8f - eye->transform().right() * 0.9f));
  GameObject* fill = GameObject::Create("IconFillLight", &stage->transform());
  fill->transform().SetPosition(centre + (towardEye + eye->transform().right() * 1.2f) * distance * 0.5f);
  fill->AddComponent<engine::Light>(engine::LightType::Point, Vector3(0.75f, 0.8f, 0.95f), 0.45f, distance * 2.0f);

  engine::RenderSettings& settings = engine::RenderSettings::Current();
  // Render settings are shared, so they are copied here and put back after both shots.
  const engine::RenderSettings kept = settings;
  settings.fog = false;
  settings.ambientColor = Vector3(0.1f, 0.1f, 0.1f);
  auto& world = engine::GraphicsWorld::Current();
  const int big = options.size * options.supersample;
  world.SetScreenSize(big, big);
  world.SetRenderScale(1.0f);

  TwoGrounds shots;
  camera->clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
  shots.dark = Draw(renderer, *camera, big);
  // Nothing but the ground may change between the shots, or Combine would take the object's own
  // pixels for ground.
  camera->clearColor = {1.0f, 1.0f, 1.0f, 1.0f};
  shots.light = Draw(renderer, *camera, big);
  settings = kept;
  // Switched off as well as destroyed, so that this stage stays out of the next icon's picture.
  stage->SetActive(false);
  engine::Destroy(stage);
  return Combine(shots, options.size, options.supersample);
}

std::vector<std::filesystem::path> MakeItemIcons(engine::SceneRenderer& renderer, const std::filesystem::path& level,
                                                 const std::filesystem::path& folder, std::vector<std::string>& problems,
                                                 const IconOptions& options) {
  std::vector<std::filesystem::path> written;
  content::level::Problems read;
  const auto plan = content::level::ReadLevelFile(level, read);
  if (!plan) {
    for (const auto& p : read.list()) problems.push_back(p.ToString());
    return written;
  }
  // Built without waking: nothing of the level runs, nothing is hidden by its chapters yet.
  engine::Engine scratch;
  // Must come before BuildLevel and be ended on each way out after it.
  scratch.BeginDeferredAwake();
  if (!content::level::BuildLevel(*plan, read)) {
    scratch.EndDeferredAwake();
    for (const auto& p : read.list()) problems.push_back(p.ToString());
    return written;
  }
  struct Wanted {
    std::string name;
    const GameObject* shown;
  };
  std::vector<Wanted> items;
  for (auto* pickUp : engine::SceneManager::FindObjectsOfType<game::PickUpComponent>(/*includeInactive=*/true)) {
    const game::ItemPtr& item = pickUp->GetItem();
    if (!item || item->GetItemType() == game::ItemType::Lamp) continue;
    // An item without an object of its own is drawn as its pick-up; the picture is named after the
    // pick-up either way.
    const GameObject* shown = item->ItemObject() ? item->ItemObject() : &pickUp->gameObject();
    items.push_back({pickUp->gameObject().name(), shown});
  }
  // Only the stages wake: the level stays asleep, out of the picture.
  if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
    for (GameObject* root : scene->GetRootGameObjects()) root->SetActive(false);
  // Ended only after the roots are off, since ending it earlier would let the level's objects
  // wake.
  scratch.EndDeferredAwake();
  for (const Wanted& wanted : items) {
    const engine::PixelBuffer icon = DrawIcon(renderer, *wanted.shown, options);
    // Zero width is DrawIcon's answer for an object without renderers.
    if (icon.width == 0) {
      problems.push_back(level.string() + ": " + wanted.name + " has no model to draw");
      continue;
    }
    const std::filesystem::path file = folder / content::ItemPictureFile(wanted.name);
    if (!engine::SavePng(icon, file)) {
      problems.push_back("cannot write " + file.string());
      continue;
    }
    written.push_back(file);
  }
  return written;
}

}  // namespace tools
