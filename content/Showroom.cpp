/*
 * Lays out a floor, a back wall, a grid of the .glb models, the Butcher, four bulbs and a camera.
 * Registration only stores a builder; the models folder is read when that builder runs. The number
 * of files sets the rows and the rows set the depth, which then places the wall, the models, the
 * bulbs and the camera's aim, so the list must be complete before anything is placed.
 */
#include "content/Showroom.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/Builders.h"
#include "content/ButcherFigure.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelLoader.h"

namespace content {

namespace {

engine::SharedMaterial Surface(const std::string& name, const std::string& texture, float repeat) {
  auto m = engine::Material::Create(name);
  m->SetTexture("textures/" + texture + "_albedo.png");
  m->SetNormalMap("textures/" + texture + "_normal.png");
  m->SetTextureScale({repeat, repeat});
  return m;
}

void Slab(const std::string& name, const Vector3& centre, const Vector3& size, const engine::SharedMaterial& material) {
  GameObject* go = Point(name, centre);
  go->transform().SetLocalScale(size);
  go->AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), material);
}

}  // namespace

void BuildShowroom(engine::Scene&, const std::filesystem::path& assetDirectory) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With `ec`, a missing models folder gives an empty range, and the room is still built without
  // models.
  for (const auto& entry : std::filesystem::directory_iterator(assetDirectory / "models", ec))
    if (entry.path().extension() == ".glb") files.push_back(entry.path().filename());
  // Directory order is unspecified; sorting gives each file the same place on every run.
  std::sort(files.begin(), files.end());

  constexpr int kPerRow = 10;
  constexpr float kSpacing = 2.6f;
  // Rounds up: 23 files give (23 + 9) / 10 = 3 rows, and no files give 0 rows.
  const int rows = (static_cast<int>(files.size()) + kPerRow - 1) / kPerRow;
  const float width = kPerRow * kSpacing, depth = rows * kSpacing + 6.0f;
  // Centred at -0.05 and 0.1 thick, the floor has its top at y = 0, the height the models are
  // placed at.
  Slab("Floor", {width * 0.5f, -0.05f, depth * 0.5f}, {width, 0.1f, depth}, Surface("Floorboards", "floorboards", width / 2.0f));
  Slab("BackWall", {width * 0.5f, 1.6f, depth + 0.05f}, {width, 3.2f, 0.1f}, Surface("Wallpaper", "wallpaper_damask", width / 2.5f));

  for (std::size_t i = 0; i < files.size(); ++i) {
    const engine::SharedModel model = engine::LoadModelCached(std::filesystem::path("models") / files[i], assetDirectory);
    // A model that fails to load leaves a gap, since places follow the file's index.
    if (!model) continue;
    const int row = static_cast<int>(i) / kPerRow, col = static_cast<int>(i) % kPerRow;
    GameObject* placed = engine::InstantiateModel(*model, files[i].stem().string());
    // Rows fill from the back wall forward. With 3 rows the depth is 13.8, so file 12 (row 1,
    // column 2) goes to x = 6.5, z = 9.7. The front row lands at z = 7.1 however many rows there
    // are, which keeps the Butcher's place at z = 2.5 free.
    placed->transform().SetPosition({(col + 0.5f) * kSpacing, 0.0f, depth - 1.5f - row * kSpacing});
    placed->transform().SetRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
  }

  ButcherOptions butcher;
  butcher.position = {width * 0.5f, 0.0f, 2.5f};
  butcher.yawDegrees = 180.0f;
  butcher.bodyAssets = assetDirectory;
  BuildButcher(butcher);

  for (int i = 0; i < 4; ++i) {
    // Spaced at 1/8, 3/8, 5/8 and 7/8 of the width: x = 3.25, 9.75, 16.25 and 22.75.
    GameObject* bulb = Point("Bulb" + std::to_string(i + 1), {width * (0.125f + 0.25f * i), 3.0f, depth * 0.5f});
    bulb->AddComponent<engine::Light>(engine::LightType::Point, Vector3{1.0f, 0.85f, 0.65f}, 1.6f, 14.0f);
  }
  GameObject* eye = Point("ShowroomCamera", {width * 0.5f, 4.5f, -3.0f});
  eye->transform().LookAt({width * 0.5f, 0.6f, depth * 0.55f});
  eye->SetTag(engine::Camera::kMainCameraTag);
  eye->AddComponent<engine::Camera>();
  auto& settings = engine::GraphicsWorld::Current().settings();
  settings.ambientColor = {0.12f, 0.11f, 0.1f};
  settings.fog = false;
}

void RegisterShowroom(const std::filesystem::path& assetDirectory) {
  // The path is captured by value because the builder can run after the caller's argument is gone.
  engine::SceneManager::Register(kShowroomScene, [assetDirectory](engine::Scene& scene) { BuildShowroom(scene, assetDirectory); });
}

}  // namespace content
