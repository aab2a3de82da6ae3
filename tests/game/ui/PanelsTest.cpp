// The level's panels as the game builds them: the inventory strip's rules, the task list's lines,
// the fear-ward button by chapter, the win panel's buttons by difficulty.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/ModelView.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/core/ComplexityController.h"
#include "game/progress/PlayerData.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestSystem.h"
#include "game/ui/QuestLink.h"
#include "game/ui/UIController.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using namespace player_test;

// A chapter that does nothing but be current.
class StillChapter : public game::QuestSystems::Quest {};

// Shared ground for the panel tests: each one loads the level, works the panels through the rig's
// UI controller as the game would, and reads the outcome from the widgets, the log, the saved
// player data or the time scale. Whatever the level must find when it is built, such as the
// difficulty, the ward count or a quest chain, is put in place before or through Load. Items come
// from the helper below, so that they carry the world object the strip insists on.
class PanelsTest : public PlayerSceneTest {
 protected:
  // Init ties the item to a world object of the same name; an item made without it is refused by
  // the strip. Each call makes a new item and a new object, so a test that wants a duplicate has
  // to pass the same pointer twice.
  game::ItemPtr ItemWithObject(const std::string& name, game::ItemType type = game::ItemType::Key) {
    auto item = std::make_shared<game::Item>(type, "A " + name, "Предмет " + name);
    item->Init(name, GameObject::Create(name));
    return item;
  }
  game::InventoryUIController& Strip() { return *rig.ui->_inventoryUIController; }
};

TEST_F(PanelsTest, TheStripKeepsOneSlotPerItemAndSaysWhyItRefuses) {
  Load();
  const auto key = ItemWithObject("BronzeKey");
  rig.ui->AddInventoryItem(key);
  rig.ui->AddInventoryItem(key);
  EXPECT_TRUE(engine::Log::Contains("Contains inventory item!"));
  // Built without Init, so there is no object behind it.
  rig.ui->AddInventoryItem(std::make_shared<game::Item>(game::ItemType::Tool));
  EXPECT_TRUE(engine::Log::Contains("Null game object prefab for add to inventory!"));
  rig.ui->AddInventoryItem(nullptr);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "adding empty item"));
  // Four adds, one slot: the repeat, the item without an object and the null were all turned away,
  // and none of them disturbed the key.
  EXPECT_EQ(rig.ui->InventoryCount(), 1);
  // This crowbar was never added, so the removal has nothing to take and only reports it.
  rig.ui->DellInventoryItem(ItemWithObject("Crowbar"));
  EXPECT_TRUE(engine::Log::Contains("Not found inventory item to delete!"));
  rig.ui->DellInventoryItem(key);
  Frames(1);
  EXPECT_EQ(rig.ui->InventoryCount(), 0);
}

TEST_F(PanelsTest, TheFifthItemCountsFiveTowardTheCollector) {
  Load();
  // Five different names and objects, so none is refused as a duplicate and the progress can be
  // compared with exactly 5.
  for (int i = 0; i < 5; ++i) rig.ui->AddInventoryItem(ItemWithObject("Item" + std::to_string(i)));
  EXPECT_EQ(game::AchievementsSystem::Instance()->GetAchiementProgress(game::Achievements::AchievementID::Collector), 5.0);
}

TEST_F(PanelsTest, AWholeCodeNoteCarriesABadgeUntilItsSlotIsFirstPressed) {
  Load();
  rig.ui->AddInventoryItem(ItemWithObject("CodeNote", game::ItemType::FullKeyNote));
  game::InventoryItem* slot = Strip().Items().front().get();
  ASSERT_NE(slot->Badge(), nullptr);
  EXPECT_TRUE(slot->Badge()->activeSelf());
  // One press does two things: it hides the badge and opens the item viewer, which stops game
  // time.
  slot->Click();
  EXPECT_FALSE(slot->Badge()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the viewer opened";
  // The viewer is closed first, so the second press is a new opening and could show the badge
  // again if it were tied to the viewer's state.
  rig.ui->_inventoryUIController->_itemDescriptionUIController->Cancel();
  slot->Click();
  EXPECT_FALSE(slot->Badge()->activeSelf()) << "and it does not come back";
}

TEST_F(PanelsTest, TaskLinesAreTheirObjectsNotTheirWords) {
  Load();
  // Two separate objects with the same words in both languages; only identity can tell them apart.
  const game::LocalizatedText a("Найти ключ", "Find the key"), b("Найти ключ", "Find the key");
  auto* tasks = rig.ui->_taskUIController.get();
  rig.ui->AddTaskText(a);
  rig.ui->AddTaskText(b);
  EXPECT_EQ(tasks->Lines(), (std::vector<std::string>{"- Find the key", "- Find the key"})) << "equal words, two lines";
  EXPECT_TRUE(tasks->BadgeShown());
  rig.ui->DeleteTaskText(a);
  Frames(1);
  EXPECT_EQ(tasks->Lines().size(), 1u);
  // The line of b still reads "Find the key", yet deleting a second time finds nothing: the lookup
  // goes by the object, and b's line must not be taken in its place.
  rig.ui->DeleteTaskText(a);
  EXPECT_TRUE(engine::Log::Contains("Cant found same text to destroy!"));
  rig.ui->ShownTaskManager();
  EXPECT_FALSE(tasks->BadgeShown()) << "opening the list clears the badge";
}

TEST_F(PanelsTest, TheThirdClosingOfTheJournalAndOfThePauseIsLogged) {
  Load();
  // Each pass closes the journal once and the options once, so both reach their third closing in
  // the same pass. The log keeps earlier messages, so the check on passes 1 and 2 is what proves
  // that neither message came too soon.
  for (int i = 1; i <= 3; ++i) {
    rig.ui->ShownTaskManager();
    rig.ui->HideTaskManager();
    rig.ui->ShownOptions();
    rig.ui->HideOptions();
    EXPECT_EQ(engine::Log::Contains("show ads"), i >= 3) << "closing " << i;
    EXPECT_EQ(engine::Log::Contains("watch ads"), i >= 3) << "closing " << i;
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the panels close every time";
  }
}

TEST_F(PanelsTest, ACutSceneClosesAnOpenJournalAndResumes) {
  Load();
  // The journal is left open on purpose: the cut scene has to close it and give back the time it
  // stopped, or the scene would stand still.
  rig.ui->ShownTaskManager();
  rig.ui->OnCatSceneStart();
  EXPECT_FALSE(rig.ui->_taskUIController->IsShown());
  EXPECT_FALSE(rig.screen->IsShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  rig.ui->OnCatSceneEnd();
  EXPECT_TRUE(rig.screen->IsShown());
}

// One row of the table: the difficulty played and the two unlock flags go in, the marked button
// and the state of the Insane button come out. The marker is compared with the button's index, so
// -1 matches no button and all three must be unmarked.
struct WinCase {
  const char* name;
  game::GameQuality played;
  bool hard, insane;
  int marker;  // 0 Normal, 1 Hard, 2 Insane, -1 none
  bool insaneOpen;
};

class WinPanelTest : public PanelsTest, public testing::WithParamInterface<WinCase> {};

TEST_P(WinPanelTest, ButtonsAndMarkerFollowTheDifficulty) {
  const WinCase& c = GetParam();
  // Difficulty and unlocks are set before Load, so the level is built with them already in place.
  game::ComplexityController::SetComplexity(c.played);
  game::ComplexityController::SetHardUnlocked(c.hard);
  game::ComplexityController::SetInsaneUnlocked(c.insane);
  Load();
  rig.ui->ShownGameWin();
  auto* win = rig.ui->_winScreenUIController.get();
  // The order must stay Normal, Hard, Insane, because the index is compared with the row's marker.
  engine::Button* buttons[] = {win->_restartNormalButton.get(), win->_restartHardButton.get(), win->_restartInsaneButton.get()};
  // The marker is looked up as each button's first child; putting another child before it would
  // make this check read the wrong object.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(buttons[i]->transform().GetChild(0)->gameObject().activeSelf(), i == c.marker) << "marker on button " << i;
  EXPECT_TRUE(buttons[0]->interactable());
  EXPECT_TRUE(buttons[1]->interactable());
  EXPECT_EQ(buttons[2]->interactable(), c.insaneOpen);
}

// Playing Normal leaves Insane closed. The third row is the odd one: Hard was played while Insane
// was still locked, so the Insane button is open but no button carries the marker. With Insane
// already unlocked, the same win marks Hard.
INSTANTIATE_TEST_SUITE_P(Win, WinPanelTest,
                         testing::Values(WinCase{"normal_hard_open", game::GameQuality::Normal, true, false, 0, false},
                                         WinCase{"hard_insane_open", game::GameQuality::Hard, true, true, 1, true},
                                         WinCase{"hard_insane_locked", game::GameQuality::Hard, true, false, -1, true},
                                         WinCase{"insane", game::GameQuality::Insane, true, true, 2, true}),
                         CaseName{});

TEST_F(PanelsTest, InChapterOneTheFearWardOnlySaysThereIsNoOneYet) {
  // Three wards in stock, so that a count of 3 afterwards shows none was spent.
  game::PlayerData::Instance()->SetFearWardCount(3);
  Load([] {
    // A sequencer whose current quest is chapter one.
    GameObject* quests = GameObject::Create("Quests");
    auto* chapter = GameObject::Create("ChapterOne", &quests->transform())->AddComponent<StillChapter>();
    chapter->_id = "ChapterOne";
    auto* system = quests->AddComponent<game::QuestSystem>();
    system->_quests.emplace_back(chapter);
  });
  // Without chapter one as the current quest the ward would be tested under other rules, so the
  // test stops here if the setup failed.
  ASSERT_EQ(game::QuestLink::CurrentQuestId(), "ChapterOne");
  // The ward is marked as used although the stock is untouched.
  rig.screen->UseFearWard();
  EXPECT_EQ(game::PlayerData::Instance()->FearWardCount(), 3);
  EXPECT_TRUE(game::PlayerData::Instance()->FearWardUsed());
  EXPECT_TRUE(rig.screen->noEnemyText->gameObject().activeSelf());
  // 125 frames are about 2.08 s at 60 a second, just past the notice's time.
  Frames(125);
  EXPECT_FALSE(rig.screen->noEnemyText->gameObject().activeSelf()) << "the notice stays 2 s";
}

}  // namespace

namespace {

TEST_F(PanelsTest, AnItemWithoutAnIconShowsItsOwnModelInItsSlot) {
  Load();
  auto key = ItemWithObject("IronKey");
  // The mesh is added before the item goes into the strip, so the slot has a model to copy.
  key->GO()->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({0.1f, 0.02f, 0.3f}), engine::Material::Create("Iron"));
  rig.ui->AddInventoryItem(key);
  engine::Transform* model = Strip().Items().front()->transform().Find("Model");
  ASSERT_NE(model, nullptr);
  auto* view = model->gameObject().GetComponent<engine::ModelView>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->gameObject().activeSelf());
  ASSERT_NE(view->model.get(), nullptr);
  auto* shown = view->model->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->enabled()) << "the copy is drawn in the slot, not in the house";
  // The copy shares the very mesh of the world object, which shows that the slot took this item's
  // model and not a substitute.
  EXPECT_EQ(shown->mesh(), key->GO()->GetComponent<engine::MeshRenderer>()->mesh());
}

// The viewer shows the item's own model when it has one, the thing from the house otherwise.
TEST_F(PanelsTest, TheViewerShowsTheItemsModelInPlaceOfItsWorldObject) {
  Load();
  auto note = ItemWithObject("CodeNote");
  note->GO()->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({0.2f, 0.01f, 0.3f}), engine::Material::Create("Paper"));
  GameObject* unfolded = GameObject::Create("UnfoldedNote");
  // A different box from the paper's, so the mesh found in the viewer tells which of the two
  // objects was copied.
  unfolded->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({0.4f, 0.3f, 0.01f}), engine::Material::Create("Ink"));
  note->SetItemObject(unfolded);
  auto* viewer = Strip()._itemDescriptionUIController.get();
  // The model is tried first, then taken away from the same note, so the second pass shows the
  // fallback to the world object.
  for (bool withModel : {true, false}) {
    if (!withModel) note->SetItemObject(nullptr);
    Strip().ShownItemDescription(note);
    ASSERT_NE(viewer->Instantiated(), nullptr);
    auto* shown = viewer->Instantiated()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(shown, nullptr);
    const GameObject* expected = withModel ? unfolded : note->GO();
    EXPECT_EQ(shown->mesh(), expected->GetComponent<engine::MeshRenderer>()->mesh()) << (withModel ? "its model" : "its world object");
    // Closed after each pass, so the next one opens the viewer afresh.
    viewer->Cancel();
  }
}

}  // namespace
