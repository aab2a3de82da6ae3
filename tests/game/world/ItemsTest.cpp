// Items and their descriptions, inventory entries, and the enemy skins' records with the model
// that wears the skin in use.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/localization/Localization.h"
#include "game/world/InventoryItem.h"
#include "game/world/ItemDataController.h"
#include "game/world/SkinController.h"
#include "tests/game/world/WorldScene.h"

namespace world_test {
namespace {

using game::ItemDataController;
using game::ItemId;
using game::ItemInfo;

// Checks the data behind what the player carries and what the enemy wears. Descriptions are filled
// from a pick-up's fillers and read in the current language, and an inventory entry passes its
// item on at each press and handles the badge of a code note. Skin records are stored through
// ItemDataController, whose static functions work without an instance. A SkinController then reads
// those records on waking and wears one of its templates, so the records must be in place first.
class ItemsTest : public WorldTest {};

TEST_F(ItemsTest, ADescriptionTakesItsFillersInBothLanguages) {
  game::PickUpComponent* part = PickUpAt("CodePart", game::ItemType::PartKeyNote);
  // SetDescriptions takes English first and Russian second, the opposite order to LocalizatedText.
  part->GetItem()->SetDescriptions("A torn note: {0}", "Обрывок записки: {0}");
  part->AddItemDescriptionFiller(game::LocalizatedText("518", "518"));
  auto* localization = game::Localization::Instance();
  // The language is applied when the description is read: the same item gives both texts below
  // without being set up again.
  localization->SetEnglish(true);
  EXPECT_EQ(part->GetItem()->Description(), "A torn note: 518");
  localization->SetEnglish(false);
  EXPECT_EQ(part->GetItem()->Description(), "Обрывок записки: 518");
  // Puts English back, since the language is held by the shared Localization instance and not by
  // this test.
  localization->SetEnglish(true);
}

TEST_F(ItemsTest, APlaceholderWithoutAFillerStaysVisibleAndIsReportedOnce) {
  game::PickUpComponent* note = PickUpAt("FullNote", game::ItemType::FullKeyNote);
  note->GetItem()->SetDescriptions("Code: {0}{1}", "Код: {0}{1}");
  // One filler for two placeholders: {0} becomes 123 and {1} is left as written, giving "Code:
  // 123{1}".
  note->AddItemDescriptionFiller(game::LocalizatedText("123", "123"));
  game::Localization::Instance()->SetEnglish(true);
  EXPECT_EQ(note->GetItem()->Description(), "Code: 123{1}");
  // Read a second time on purpose, so that the count of 1 below shows the report is not repeated
  // at each reading.
  EXPECT_EQ(note->GetItem()->Description(), "Code: 123{1}");
  EXPECT_EQ(engine::Log::Count("Item FullNote: its description has 2 placeholders but 1 fillers"), 1u);
}

TEST_F(ItemsTest, AFullNoteBadgeGoesAtTheFirstPressAndStaysGone) {
  GameObject* strip = GameObject::Create("Strip");
  GameObject* badge = GameObject::Create("Badge");
  // Starts inactive, so an active badge after Init is the entry's doing.
  badge->SetActive(false);
  GameObject* entryObject = GameObject::Create("Entry", &strip->transform());
  // The image and the button go on before the entry, so they are present when it connects to them.
  entryObject->AddComponent<engine::Image>();
  auto* button = entryObject->AddComponent<engine::Button>();
  auto* entry = entryObject->AddComponent<game::InventoryItem>();
  entry->_notification = engine::Ref<GameObject>(badge);
  game::PickUpComponent* note = PickUpAt("FullNote", game::ItemType::FullKeyNote);
  entry->Init(note->GetItem(), strip->transform());
  // Asserted, since the lines below dereference the badge.
  ASSERT_NE(entry->Badge(), nullptr);
  EXPECT_TRUE(entry->Badge()->activeSelf());
  EXPECT_EQ(entry->Badge()->transform().localPosition(), Vector3(40.0f, 40.0f, 0.0f));
  int clicks = 0;
  entry->OnClick.Subscribe([&](const game::ItemPtr& item) {
    ++clicks;
    EXPECT_EQ(item, note->GetItem());
  });
  button->onClick.Invoke();
  EXPECT_FALSE(entry->Badge()->activeSelf());
  // The second press shows that the badge is hidden for good and not toggled, while the click
  // itself still goes through.
  button->onClick.Invoke();
  EXPECT_FALSE(entry->Badge()->activeSelf());
  EXPECT_EQ(clicks, 2);

  auto* keyEntry = GameObject::Create("KeyEntry", &strip->transform())->AddComponent<game::InventoryItem>();
  // The same badge is offered here too, so the null result comes from the item and not from a
  // missing template.
  keyEntry->_notification = engine::Ref<GameObject>(badge);
  keyEntry->Init(PickUpAt("Key")->GetItem(), strip->transform());
  EXPECT_EQ(keyEntry->Badge(), nullptr) << "only a whole code note has a badge";
}

TEST_F(ItemsTest, ChoosingASkinLeavesOneInUseOnceTheShopAnswers) {
  auto clown = std::make_shared<ItemInfo>(ItemInfo{ItemId::EvilClown, false});
  auto santa = std::make_shared<ItemInfo>(ItemInfo{ItemId::EvilSanta, false});
  for (const auto& info : {clown, santa}) ItemDataController::UpdateInfoData(info);
  // What the shop does with the event: only the skin just chosen stays in use.
  ItemDataController::OnChangeUsed().Subscribe([](ItemId chosen) {
    // UseItem does not release other skins by itself, so this listener does it: it goes through
    // all stored records and releases every one in use except the chosen one.
    for (const auto& info : ItemDataController::Infos())
      if (info->_id != chosen && info->_isUse) ItemDataController::UnUseItem(info);
  });
  ItemDataController::UseItem(clown);
  // Raises the event with EvilSanta; the listener finds EvilClown still in use and releases it.
  ItemDataController::UseItem(santa);
  EXPECT_FALSE(ItemDataController::GetItemInfo(ItemId::EvilClown)->_isUse);
  EXPECT_TRUE(ItemDataController::GetItemInfo(ItemId::EvilSanta)->_isUse);
  EXPECT_FALSE(ItemDataController::GetItemInfo(ItemId::Krampus).has_value()) << "never stored";

  // A fresh record with its flag false, passed over a stored one that is true. The stored value
  // wins and is written into the record handed in.
  auto reread = std::make_shared<ItemInfo>(ItemInfo{ItemId::EvilSanta, false});
  ItemDataController::UpdateInfoData(reread);
  EXPECT_TRUE(reread->_isUse) << "the stored flag is copied in";
}

// One row of the table: the skins marked as used, in that order, and the skin expected on the
// enemy.
struct SkinCase {
  const char* name;
  std::vector<ItemId> inUse;
  ItemId worn;
};

class SkinControllerTest : public WorldTest, public testing::WithParamInterface<SkinCase> {};

TEST_P(SkinControllerTest, WearsTheLastSkinInUse) {
  // Nothing here subscribes to OnChangeUsed, so several skins can remain in use at the same time,
  // which the last row needs.
  for (ItemId id : GetParam().inUse) {
    auto info = std::make_shared<ItemInfo>(ItemInfo{id, false});
    ItemDataController::UseItem(info);
  }
  GameObject* templates = GameObject::Create("Skins");
  // The templates hang under an inactive parent and are not active in the scene; the skin worn
  // must be, which is checked below.
  templates->SetActive(false);
  std::vector<engine::Ref<game::SkinObject>> skins;
  // This order is the controller's list and decides between several skins in use: the later entry
  // wins.
  for (ItemId id : {ItemId::Main, ItemId::EvilClown, ItemId::Krampus}) {
    GameObject* skin = GameObject::Create(std::string(game::ItemIdName(id)), &templates->transform());
    // A small height of its own, so the last check can tell whether the placement survives the
    // change of parent.
    skin->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    skins.emplace_back(skin->AddComponent<game::SkinObject>(id));
  }
  GameObject* butcher = GameObject::Create("Butcher");
  engine().BeginDeferredAwake();
  auto* controller = butcher->AddComponent<game::SkinController>();
  // Set before waking, because the skin is already chosen when EndDeferredAwake returns; no frame
  // is run.
  controller->_skins = skins;
  engine().EndDeferredAwake();
  ASSERT_NE(controller->Worn(), nullptr);
  EXPECT_EQ(controller->Worn()->GetItemId(), GetParam().worn);
  EXPECT_EQ(&controller->Worn()->transform().parent()->gameObject(), butcher);
  EXPECT_TRUE(controller->Worn()->gameObject().activeInHierarchy());
  EXPECT_NEAR(controller->Worn()->transform().localPosition().y, 0.1f, 1e-5f) << "the template's own placement";
}

// With no record the enemy wears Main. In the last row Krampus was used first and EvilClown after
// it, yet Krampus is worn: "later" means the place in the controller's list, not the order of use.
INSTANTIATE_TEST_SUITE_P(Records, SkinControllerTest,
                         testing::Values(SkinCase{"no record", {}, ItemId::Main},
                                         SkinCase{"one in use", {ItemId::Krampus}, ItemId::Krampus},
                                         SkinCase{"two in use, later wins", {ItemId::Krampus, ItemId::EvilClown}, ItemId::Krampus}),
                         testing_support::CaseName{});

}  // namespace
}  // namespace world_test
