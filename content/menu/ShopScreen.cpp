/*
 * Builds the skin picker in two halves, a 3D stage of figures and a canvas screen laid over it,
 * and ties them together through the controller. BuildShop runs Stage first, because the slots
 * made afterwards need the figures it collects. Position in kSkins is the link between the halves:
 * entry i gives figure i, its lamp, its slot and its buttons. Stage and screen are both inactive
 * when BuildShop returns.
 */
#include "content/ButcherFigure.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "content/menu/Texts.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/WorldMarker.h"
#include "game/progress/ItemId.h"
#include "game/ui/menu/ShopMenuUIController.h"
#include "game/ui/menu/StageFraming.h"

namespace content::menu {

namespace {

using engine::TextAnchor;
using engine::Vector3;
using game::ItemId;

// The order here is the order on the screen, left to right. Both loops run to a literal 7, and the
// middle index 3 is written into the spacing and the turn, so adding a skin means changing those
// numbers as well.
constexpr ItemId kSkins[] = {ItemId::Main,      ItemId::EvilClown, ItemId::JackOLantern, ItemId::PlagueDoctor,
                             ItemId::EvilSanta, ItemId::Krampus,   ItemId::Scrooge};
constexpr float kSpacing = 1.25f;  // metres between the figures

// The seven in a row on a dark floor under a cone of light each, seen from the front.
engine::GameObject* Stage(const MenuSceneOptions& options, std::vector<engine::GameObject*>& figures) {
  // Camera, floor, figures and lights are all children of one root, so a single SetActive on it
  // shows or hides the lot. Appends one figure per skin to `figures`.
  engine::GameObject* stage = engine::GameObject::Create("ShopStage");
  engine::GameObject* eye = engine::GameObject::Create("ShopCamera", &stage->transform());
  eye->transform().SetLocalPosition({0.0f, 1.55f, 7.4f});
  eye->transform().LookAt({0.0f, 1.0f, 0.0f});
  eye->SetTag(engine::Camera::kMainCameraTag);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 40.0f;
  camera->farClipPlane = 30.0f;
  // The whole row on a 4:3 window too, with the names under the outer figures.
  auto* framing = eye->AddComponent<game::StageFraming>();
  // 1.25 * 3 + 0.75 = 4.5: the outer figures stand 3.75 from the middle, and the rest is margin
  // beside them.
  framing->halfWidth = kSpacing * 3.0f + 0.75f;
  // The same 7.4 as the camera's z above; the figures stand at z = 0, so move both together.
  framing->distance = 7.4f;
  framing->fieldOfView = camera->fieldOfView;

  engine::GameObject* floor = engine::GameObject::Create("ShopFloor", &stage->transform());
  floor->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({12.0f, 0.05f, 4.0f}),
                                            engine::Material::Create("ShopFloor", {0.09f, 0.075f, 0.07f, 1.0f}));
  // Half the 0.05 thickness down, which puts the top of the floor at y = 0, where the figures
  // stand.
  floor->transform().SetLocalPosition({0.0f, -0.025f, 0.0f});
  // The body the house's Butcher has (the primitive figure without the assets).
  const std::optional<std::filesystem::path> body = options.assetDirectory;
  // Seen from +z: the first skin on the left of the screen, at +x.
  const float first = kSpacing * 3.0f;
  for (int i = 0; i < 7; ++i) {
    // i = 0 gives x = 3.75, i = 3 gives 0 and i = 6 gives -3.75.
    const float x = first - kSpacing * static_cast<float>(i);
    engine::GameObject* figure =
        engine::GameObject::Create("Figure" + std::string(game::ItemIdName(kSkins[i])), &stage->transform());
    // The yaw set next runs from -12 degrees at i = 0 through 0 at i = 3 to +12 at i = 6, so the
    // outer figures turn inward.
    figure->transform().SetLocalPosition({x, 0.0f, 0.0f});
    // Facing the camera, each turned a little toward its middle.
    figure->transform().SetLocalEulerAngles({0.0f, static_cast<float>(i - 3) * 4.0f, 0.0f});
    BuildButcherFigure(*figure, kSkins[i], body);
    engine::GameObject* lamp = engine::GameObject::Create("ShopLight" + std::to_string(i + 1), &stage->transform());
    lamp->transform().SetLocalPosition({x, 4.2f, 1.2f});
    // The lamp's position is local to the stage, so the aim point, one metre up its figure, goes
    // through TransformPoint before LookAt gets it.
    lamp->transform().LookAt(stage->transform().TransformPoint({x, 1.0f, 0.0f}));
    auto* light = lamp->AddComponent<engine::Light>(engine::LightType::Spot, Vector3{1.0f, 0.86f, 0.7f}, 4.5f, 8.0f);
    light->spotAngle = 34.0f;
    // Pushed in loop order: BuildShop relies on figures[i] wearing kSkins[i].
    figures.push_back(figure);
  }
  // A faint light from the front: the faces and clothes under the cones read in colour.
  engine::GameObject* fill = engine::GameObject::Create("ShopFill", &stage->transform());
  fill->transform().SetLocalPosition({0.0f, 2.2f, 5.5f});
  fill->AddComponent<engine::Light>(engine::LightType::Point, Vector3{0.85f, 0.8f, 0.75f}, 1.4f, 14.0f);
  stage->SetActive(false);
  return stage;
}

}  // namespace

// Returns the controller on the new "Shop" object with its stage, cover, items and exit button
// filled in. No press handler is written here; the buttons are handed over through _selectBtn,
// _usedBtn and _exitButton.
game::ShopMenuUIController* BuildShop(engine::Transform* canvas, std::vector<engine::GameObject*> cover,
                                     const MenuSceneOptions& options) {
  std::vector<engine::GameObject*> figures;
  engine::GameObject* stage = Stage(options, figures);

  engine::RectTransform& screen = Fill("Shop", canvas);
  engine::ModalScope* scope = Modal(screen);
  auto* shop = screen.gameObject().AddComponent<game::ShopMenuUIController>();
  shop->_stage = stage;
  for (engine::GameObject* go : cover) shop->_coverWhileShown.emplace_back(go);
  engine::RectTransform& title = Box("ShopTitle", &screen.transform(), {0.5f, 1.0f}, {0.0f, -50.0f}, {1200.0f, 110.0f});
  AddLocalizedText(title, words::Shop(), 84, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());
  engine::RectTransform& hint = Box("ShopHint", &screen.transform(), {0.5f, 1.0f}, {0.0f, -160.0f}, {1400.0f, 50.0f});
  AddLocalizedText(hint, words::ShopHint(), 32, TextAnchor::MiddleCenter, palette::kDim);

  for (int i = 0; i < 7; ++i) {
    const std::string name(game::ItemIdName(kSkins[i]));
    // Under each figure's feet, whatever the screen's shape.
    engine::RectTransform& slot = Box(name + "Slot", &screen.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {250.0f, 150.0f});
    // The pivot is the middle of the top edge, so the slot hangs down from the point the marker
    // follows, 5 cm below the figure's origin.
    slot.pivot = {0.5f, 1.0f};
    auto* marker = slot.gameObject().AddComponent<engine::WorldMarker>();
    marker->target = figures[static_cast<std::size_t>(i)];
    marker->offset = {0.0f, -0.05f, 0.0f};
    engine::RectTransform& label = Box(name + "Name", &slot.transform(), {0.5f, 1.0f}, {0.0f, -6.0f}, {250.0f, 46.0f});
    AddLocalizedText(label, words::SkinName(kSkins[i]), 30, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());
    auto* item = slot.gameObject().AddComponent<game::ShopItem>();
    item->_info->_id = kSkins[i];
    item->_model = figures[static_cast<std::size_t>(i)];
    // This button and the "Worn" mark below have the same offset and size, so they cover each
    // other exactly. Neither is hidden here.
    auto wear = TextButton(name + "WearButton", &slot.transform(), {0.5f, 1.0f}, {0.0f, -60.0f}, {220.0f, 64.0f},
                           words::Wear(), nullptr, 38, TextAnchor::MiddleCenter);
    // The words given to Follow must be the same as those given to TextButton.
    Follow(wear.label, words::Wear());
    item->_selectBtn = wear.button;
    // The skin worn: a mark, not a button to press.
    engine::RectTransform& worn = Box(name + "Worn", &slot.transform(), {0.5f, 1.0f}, {0.0f, -60.0f}, {220.0f, 64.0f});
    AddLocalizedText(worn, words::Worn(), 38, TextAnchor::MiddleCenter, engine::Color{1.0f, 0.3f, 0.22f, 1.0f}, TypewriterFont());
    // The mark carries a Button because _usedBtn is given one; turning off interaction keeps it
    // from being pressed.
    auto* wornButton = worn.gameObject().AddComponent<engine::Button>();
    wornButton->SetInteractable(false);
    item->_usedBtn = wornButton;
    if (i == 0) scope->firstSelected = wear.button;
    shop->_items.emplace_back(item);
  }
  auto back = TextButton("ShopBackButton", &screen.transform(), {0.5f, 0.0f}, {0.0f, 50.0f}, {380.0f, 80.0f}, words::Back(),
                         nullptr, 50, TextAnchor::MiddleCenter);
  Follow(back.label, words::Back());
  BackOnEscape(back.button);
  shop->_exitButton = back.button;
  // Switched off last, once the whole tree under it is built.
  screen.gameObject().SetActive(false);
  return shop;
}

}  // namespace content::menu
