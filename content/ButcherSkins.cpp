#include "content/ButcherSkins.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/world/SkinController.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;
using game::ItemId;

// Heights on the Butcher's "Body" joint, metres: his head's middle and its top.
constexpr float kHead = 1.07f;
constexpr float kCrown = 1.25f;

engine::SharedMaterial Paint(const char* name, const Vector4& color, float glow = 0.0f) {
  auto m = engine::Material::Create(name, color);
  if (glow > 0.0f) m->SetEmission(Vector3(color), glow);
  return m;
}

void Piece(GameObject& skin, const char* name, engine::SharedMesh mesh, const engine::SharedMaterial& material,
           const Vector3& at, const Vector3& euler = Vector3(0.0f), const Vector3& scale = Vector3(1.0f)) {
  GameObject* go = GameObject::Create(name, &skin.transform());
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalEulerAngles(euler);
  go->transform().SetLocalScale(scale);
  go->AddComponent<engine::MeshRenderer>(std::move(mesh), material);
}

// The Butcher's materials by what they cover: the primitive figure's names, then the modelled
// body's.
const std::map<std::string, std::vector<std::string>>& MaterialsOf() {
  static const std::map<std::string, std::vector<std::string>> names = {
      {"ButcherSkin", {"ButcherSkin", "Face", "Hands"}},
      {"ButcherShirt", {"ButcherShirt", "Shirt"}},
      {"ButcherApron", {"ButcherApron", "Apron"}},
  };
  return names;
}

GameObject* Skin(GameObject& holder, ItemId id, std::vector<std::pair<std::string, Vector4>> tints) {
  std::vector<std::pair<std::string, Vector4>> all;
  for (const auto& [part, color] : tints) {
    const auto it = MaterialsOf().find(part);
    if (it == MaterialsOf().end()) {
      all.emplace_back(part, color);
      continue;
    }
    for (const std::string& name : it->second) all.emplace_back(name, color);
  }
  tints = std::move(all);
  GameObject* go = GameObject::Create("Skin" + std::string(game::ItemIdName(id)), &holder.transform());
  auto* skin = go->AddComponent<game::SkinObject>(id);
  skin->_attachTo = "Body";
  skin->_tints = std::move(tints);
  return go;
}

void Clown(GameObject& holder) {
  GameObject& s = *Skin(holder, ItemId::EvilClown, {{"ButcherSkin", {0.92f, 0.9f, 0.88f, 1.0f}}, {"ButcherShirt", {0.42f, 0.1f, 0.48f, 1.0f}}});
  Piece(s, "ClownNose", engine::Mesh::Sphere(0.045f), Paint("ClownRed", {0.85f, 0.05f, 0.05f, 1.0f}, 0.4f), {0.0f, kHead - 0.01f, 0.19f});
  const auto wig = Paint("ClownWig", {0.95f, 0.45f, 0.05f, 1.0f});
  Piece(s, "ClownWigL", engine::Mesh::Sphere(0.1f), wig, {-0.16f, kHead + 0.06f, -0.02f});
  Piece(s, "ClownWigR", engine::Mesh::Sphere(0.1f), wig, {0.16f, kHead + 0.06f, -0.02f});
  Piece(s, "ClownHat", engine::Mesh::Cylinder(0.06f, 0.12f), Paint("ClownHat", {0.1f, 0.6f, 0.2f, 1.0f}), {0.05f, kCrown + 0.05f, 0.0f}, {0, 0, 15});
}

void Pumpkin(GameObject& holder) {
  GameObject& s = *Skin(holder, ItemId::JackOLantern, {{"ButcherShirt", {0.3f, 0.17f, 0.08f, 1.0f}}});
  Piece(s, "PumpkinHead", engine::Mesh::Sphere(0.25f), Paint("Pumpkin", {0.9f, 0.42f, 0.05f, 1.0f}), {0.0f, kHead + 0.02f, 0.02f}, {},
        {1.12f, 0.9f, 1.0f});
  Piece(s, "PumpkinStem", engine::Mesh::Cylinder(0.03f, 0.1f), Paint("Stem", {0.2f, 0.35f, 0.1f, 1.0f}), {0.0f, kCrown + 0.03f, 0.02f});
  const auto candle = Paint("CandleGlow", {1.0f, 0.8f, 0.2f, 1.0f}, 3.0f);
  Piece(s, "PumpkinEyeL", engine::Mesh::Box({0.07f, 0.05f, 0.02f}), candle, {-0.08f, kHead + 0.06f, 0.24f});
  Piece(s, "PumpkinEyeR", engine::Mesh::Box({0.07f, 0.05f, 0.02f}), candle, {0.08f, kHead + 0.06f, 0.24f});
  Piece(s, "PumpkinMouth", engine::Mesh::Box({0.2f, 0.04f, 0.02f}), candle, {0.0f, kHead - 0.07f, 0.24f});
}

void PlagueDoctor(GameObject& holder) {
  const Vector4 black{0.07f, 0.07f, 0.08f, 1.0f};
  GameObject& s = *Skin(holder, ItemId::PlagueDoctor,
                        {{"ButcherShirt", black}, {"ButcherApron", {0.12f, 0.1f, 0.09f, 1.0f}}, {"ButcherSkin", {0.8f, 0.76f, 0.7f, 1.0f}}});
  const auto felt = Paint("DoctorFelt", black);
  Piece(s, "DoctorBrim", engine::Mesh::Cylinder(0.3f, 0.02f), felt, {0.0f, kCrown - 0.01f, 0.0f});
  Piece(s, "DoctorCrown", engine::Mesh::Cylinder(0.15f, 0.18f), felt, {0.0f, kCrown + 0.09f, 0.0f});
  Piece(s, "DoctorBeak", engine::Mesh::Capsule(0.045f, 0.34f), Paint("Bone", {0.86f, 0.82f, 0.72f, 1.0f}), {0.0f, kHead - 0.04f, 0.27f},
        {80, 0, 0});
}

void Santa(GameObject& holder) {
  const auto white = Paint("SantaWhite", {0.93f, 0.93f, 0.9f, 1.0f});
  GameObject& s = *Skin(holder, ItemId::EvilSanta, {{"ButcherShirt", {0.55f, 0.05f, 0.05f, 1.0f}}, {"ButcherApron", {0.85f, 0.84f, 0.8f, 1.0f}}});
  Piece(s, "SantaHat", engine::Mesh::Cylinder(0.14f, 0.18f), Paint("SantaRed", {0.6f, 0.04f, 0.04f, 1.0f}), {0.0f, kCrown + 0.04f, -0.02f},
        {-12, 0, 0});
  Piece(s, "SantaBrim", engine::Mesh::Cylinder(0.17f, 0.05f), white, {0.0f, kCrown - 0.04f, 0.0f});
  Piece(s, "SantaPompom", engine::Mesh::Sphere(0.05f), white, {0.0f, kCrown + 0.15f, -0.06f});
  Piece(s, "SantaBeard", engine::Mesh::Box({0.26f, 0.24f, 0.1f}), white, {0.0f, kHead - 0.15f, 0.13f});
}

void Krampus(GameObject& holder) {
  GameObject& s = *Skin(holder, ItemId::Krampus, {{"ButcherSkin", {0.28f, 0.13f, 0.1f, 1.0f}}, {"ButcherShirt", {0.17f, 0.11f, 0.07f, 1.0f}}});
  const auto horn = Paint("Horn", {0.12f, 0.1f, 0.08f, 1.0f});
  Piece(s, "HornL", engine::Mesh::Capsule(0.035f, 0.36f), horn, {-0.11f, kCrown + 0.08f, -0.03f}, {-20, 0, 28});
  Piece(s, "HornR", engine::Mesh::Capsule(0.035f, 0.36f), horn, {0.11f, kCrown + 0.08f, -0.03f}, {-20, 0, -28});
  Piece(s, "KrampusTongue", engine::Mesh::Box({0.05f, 0.16f, 0.02f}), Paint("Tongue", {0.7f, 0.1f, 0.15f, 1.0f}), {0.0f, kHead - 0.2f, 0.17f});
}

void Scrooge(GameObject& holder) {
  GameObject& s = *Skin(holder, ItemId::Scrooge, {{"ButcherShirt", {0.3f, 0.3f, 0.32f, 1.0f}}, {"ButcherApron", {0.2f, 0.2f, 0.22f, 1.0f}}});
  const auto silk = Paint("TopHat", {0.05f, 0.05f, 0.06f, 1.0f});
  Piece(s, "TopHatBrim", engine::Mesh::Cylinder(0.2f, 0.02f), silk, {0.0f, kCrown - 0.01f, 0.0f});
  Piece(s, "TopHatCrown", engine::Mesh::Cylinder(0.12f, 0.28f), silk, {0.0f, kCrown + 0.14f, 0.0f});
  Piece(s, "Spectacles", engine::Mesh::Box({0.18f, 0.03f, 0.01f}), Paint("Brass", {0.7f, 0.55f, 0.2f, 1.0f}), {0.0f, kHead + 0.02f, 0.17f});
}

}  // namespace

void DressButcher(GameObject& butcher, GameObject& model) {
  GameObject* holder = GameObject::Create("Skins", &butcher.transform());
  holder->SetActive(false);
  Skin(*holder, ItemId::Main, {});
  Clown(*holder);
  Pumpkin(*holder);
  PlagueDoctor(*holder);
  Santa(*holder);
  Krampus(*holder);
  Scrooge(*holder);
  // The controller dresses him when it wakes: it must know the skins by then, whether or not the
  // Butcher is being built as part of a scene.
  engine::Engine& engine = engine::Engine::Current();
  engine.BeginDeferredAwake();
  auto* controller = model.AddComponent<game::SkinController>();
  for (engine::Transform* t : holder->transform().children())
    if (auto* skin = t->gameObject().GetComponent<game::SkinObject>()) controller->_skins.emplace_back(skin);
  engine.EndDeferredAwake();
}

}  // namespace content
