// The house of the game level as the chapters need it: it loads, the Butcher's every patrol point
// can be walked to while its route is in use, no hiding place lies in a fear statue's dark, and
// each chapter's gates hold: what lies behind a door that is jammed or wants a key stays out of
// reach until the door is opened, and the way on is open once it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "app/GameStateProviders.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateProviders.h"
#include "content/LevelScenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavDoorway.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/enemy/EnemyController.h"
#include "game/player/FearZone.h"
#include "game/player/HideComponent.h"
#include "game/world/InvolveDoor.h"
#include "game/world/Item.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

std::filesystem::path HouseFile() {
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "content/levels/house/House.json";
}

class HouseTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    GameObject::Create("EnemyBehaviour")->AddComponent<game::EnemyBehaviourController>();
    content::RegisterLevelScene("House", HouseFile());
  }

  // Loads the house, puts the obstacles (boards, fire) in their doorways, bakes the navigation
  // mesh again with them and holds the Butcher still, so that only the tests move doors.
  void Load() {
    engine::SceneManager::LoadScene("House");
    Frames(1);  // builds and wakes the house
    ASSERT_NE(engine::SceneManager::GetSceneByName("House"), nullptr) << "the house builds";
    for (const char* gap : {"StoreroomDoorway", "CoalStoreDoorway", "LumberDoorway"}) AddObstacle(gap);
    auto* surface = Named("Navigation")->GetComponent<engine::NavMeshSurface>();
    ASSERT_TRUE(surface->Bake()) << "the navigation mesh bakes, with the obstacles' doorways";
    for (const auto& [gap, doorway] : obstacles_) {
      EXPECT_GT(doorway->polygonCount(), 0u) << gap << " has floor";
      doorway->SetPassable(false);
    }
    if (auto* enemy = game::EnemyController::Instance()) enemy->Deactivate();
  }

  static GameObject* Named(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go;
  }
  static Vector3 At(const std::string& name) {
    GameObject* go = Named(name);
    return go ? go->transform().position() : Vector3(0.0f);
  }
  static game::InvolveDoor* Door(const std::string& name) {
    GameObject* go = Named(name);
    return go ? go->GetComponent<game::InvolveDoor>() : nullptr;
  }

  // The chapters' boards and fire stand in these doorways (marked by the gaps' names) until
  // cleared: the navigation doorways they carry, made here.
  void AddObstacle(const std::string& gap) {
    static const std::map<std::string, std::pair<Vector3, Vector3>> gaps = {
        {"StoreroomDoorway", {{32.0f, 1.0f, 13.25f}, {1.2f, 2.0f, 1.5f}}},
        {"CoalStoreDoorway", {{30.25f, -2.5f, 22.0f}, {1.5f, 2.0f, 1.2f}}},
        {"LumberDoorway", {{31.75f, 4.5f, 22.0f}, {1.5f, 2.0f, 0.8f}}},
    };
    const auto& [at, size] = gaps.at(gap);
    GameObject* go = GameObject::Create(gap + "Obstacle");
    go->transform().SetPosition(at);
    go->AddComponent<engine::NavDoorway>()->SetVolume({0.0f, 0.5f, 0.0f}, size);
    obstacles_[gap] = go->GetComponent<engine::NavDoorway>();
  }
  void Clear(const std::string& gap) { obstacles_.at(gap)->SetPassable(true); }

  // A path the Butcher could walk, start to end (within half a metre of the target).
  static bool Walkable(const Vector3& from, const Vector3& to) {
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path)) return false;
    if (path.status != engine::NavMeshPathStatus::PathComplete || path.corners.empty()) return false;
    const Vector3 end = path.corners.back();
    return std::hypot(end.x - to.x, end.z - to.z) < 0.5f && std::fabs(end.y - to.y) < 0.6f;
  }

  std::map<std::string, engine::NavDoorway*> obstacles_;
};

// The doors as a chapter finds them: jammed, wanting their key, or free (a free door that carried
// a lock was opened once: its lock is gone and it stands open).
struct DoorStates {
  std::vector<std::string> jammed, locked, opened;
};

void Apply(const DoorStates& states) {
  for (const std::string& name : states.jammed)
    if (auto* door = engine::GameObject::Find(name)->GetComponent<game::InvolveDoor>()) door->Jam();
  for (const std::string& name : states.locked)
    if (auto* door = engine::GameObject::Find(name)->GetComponent<game::InvolveDoor>())
      door->Init(std::make_shared<game::Item>(game::ItemType::Key, "key", "ключ"));
  for (const std::string& name : states.opened)
    if (auto* door = engine::GameObject::Find(name)->GetComponent<game::InvolveDoor>()) {
      door->Wedge();
      door->OpenDoor();
    }
}

}  // namespace

namespace {

// What each chapter finds when it starts (after the chapters before it, as a reload leaves them):
// which doors are jammed, which want their key, which were opened.
DoorStates ChapterStart(int chapter) {
  switch (chapter) {
    case 1:
      return {{"CodeDoor", "UpperHallDoor", "NorthPassageDoor", "BasementDoor", "BackStairTopDoor", "SecretBookcaseDoor"},
              {"OfficeDoor", "BronzePadlockDoor", "GreenDoor", "FarCorridorDoor", "SecondCodeDoor", "ColdRoomDoor", "ChapelDoor",
               "SledgehammerDoor", "SilverDoor", "CodeKeyTwoDoor", "GalleryDoor"},
              {}};
    case 2:
      return {{"DressingDoor", "NorthPassageDoor", "BasementDoor", "BackStairTopDoor", "SecretBookcaseDoor"},
              {"GreenDoor", "FarCorridorDoor", "SecondCodeDoor", "ColdRoomDoor", "ChapelDoor", "SledgehammerDoor", "SilverDoor",
               "CodeKeyTwoDoor", "GalleryDoor"},
              {"OfficeDoor", "CodeDoor", "BronzePadlockDoor", "UpperHallDoor"}};
    case 3:
      // The code door stays shut for good after a reload: nothing later goes through it.
      return {{"CodeDoor", "BasementDoor", "BackStairTopDoor", "SecretBookcaseDoor"},
              {"ColdRoomDoor", "ChapelDoor", "SledgehammerDoor", "SilverDoor", "CodeKeyTwoDoor", "GalleryDoor"},
              {"OfficeDoor", "BronzePadlockDoor", "GreenDoor", "FarCorridorDoor", "SecondCodeDoor", "NorthPassageDoor"}};
    case 4:
      return {{"CodeDoor", "BackStairTopDoor", "SecretBookcaseDoor"},
              {"SledgehammerDoor", "SilverDoor", "CodeKeyTwoDoor", "GalleryDoor"},
              {"OfficeDoor", "BronzePadlockDoor", "GreenDoor", "FarCorridorDoor", "SecondCodeDoor", "NorthPassageDoor",
               "ColdRoomDoor", "ChapelDoor", "BasementDoor"}};
    default:
      // The cellar gate shut and jammed at chapter four's switchboard.
      return {{"CodeDoor", "CellarGate", "SecretBookcaseDoor"},
              {"GalleryDoor"},
              {"OfficeDoor", "BronzePadlockDoor", "GreenDoor", "FarCorridorDoor", "SecondCodeDoor", "NorthPassageDoor",
               "ColdRoomDoor", "ChapelDoor", "BasementDoor", "SledgehammerDoor", "SilverDoor", "CodeKeyTwoDoor",
               "BackStairTopDoor"}};
  }
}

// Cleared obstacles by the start of each chapter.
std::vector<std::string> ClearedBy(int chapter) {
  if (chapter >= 5) return {"StoreroomDoorway", "CoalStoreDoorway"};
  if (chapter >= 4) return {"StoreroomDoorway"};
  return {};
}

struct PatrolSet {
  const char* parent;
  int chapter;
  DoorStates later;                   // what has happened in the chapter by the time the set is used
  std::vector<std::string> cleared;   // obstacles cleared by then
};

TEST_F(HouseTest, EveryPatrolPointCanBeWalkedToWhileItsRouteIsInUse) {
  const PatrolSet sets[] = {
      {"EnemyPoints_Ch1_Default", 1, {}, {}},
      {"EnemyPoints_Ch2_Default", 2, {}, {}},
      {"EnemyPoints_Ch2_Search", 2, {{}, {}, {"DressingDoor"}}, {}},
      {"EnemyPoints_Ch2_GreenDoor", 2, {{}, {}, {"DressingDoor", "GreenDoor"}}, {}},
      {"EnemyPoints_Ch2_SymbolTaken", 2, {{}, {}, {"DressingDoor", "GreenDoor", "SecondCodeDoor"}}, {}},
      {"EnemyPoints_Ch3_Default", 3, {}, {}},
      {"EnemyPoints_Ch3_HandTaken", 3, {{}, {}, {"ColdRoomDoor"}}, {"StoreroomDoorway"}},
      {"EnemyPoints_Ch4_Default", 4, {}, {}},
      {"EnemyPoints_Ch5_Default", 5, {}, {}},
      {"EnemyPoints_Ch5_GalleryOpen", 5, {{}, {}, {"SecretBookcaseDoor", "GalleryDoor"}}, {}},
      {"EnemyPoints_Ch5_TrapTaken", 5, {{}, {}, {"SecretBookcaseDoor", "GalleryDoor"}}, {"LumberDoorway"}},
  };
  std::set<std::string> names;
  int loaded = 0;
  for (const PatrolSet& set : sets) {
    SCOPED_TRACE(set.parent);
    // One house per chapter: the sets of a chapter follow one another as its doors open.
    if (set.chapter != loaded) {
      Restart();
      GameObject::Create("EnemyBehaviour")->AddComponent<game::EnemyBehaviourController>();
      content::RegisterLevelScene("House", HouseFile());
      Load();
      if (HasFatalFailure()) return;
      Apply(ChapterStart(set.chapter));
      loaded = set.chapter;
    }
    Apply(set.later);
    for (const std::string& gap : ClearedBy(set.chapter)) Clear(gap);
    for (const std::string& gap : set.cleared) Clear(gap);
    Frames(1);
    engine::Transform& parent = Named(set.parent)->transform();
    // Random order: at least six points, and the home first.
    ASSERT_GE(parent.childCount(), 6u);
    const Vector3 home = parent.GetChild(0)->position();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
      engine::Transform* point = parent.GetChild(i);
      EXPECT_TRUE(names.insert(point->gameObject().name()).second) << point->gameObject().name() << " is named twice";
      EXPECT_TRUE(Walkable(home, point->position())) << point->gameObject().name() << " cannot be walked to from "
                                                     << parent.GetChild(0)->gameObject().name();
    }
  }
}

}  // namespace

namespace {

// Places on open floor, by room: (x, floor y, z).
const std::map<std::string, Vector3>& Places() {
  static const std::map<std::string, Vector3> places = {
      {"Office", {3.0f, 1.0f, 20.0f}}, {"WestCorridor", {7.25f, 1.0f, 22.0f}}, {"Archive", {3.0f, 1.0f, 14.5f}},
      {"TrophyRoom", {3.0f, 1.0f, 9.0f}}, {"Cloakroom", {10.2f, 1.0f, 11.5f}}, {"Hall", {18.0f, 1.0f, 4.0f}},
      {"Living", {5.0f, 1.0f, 3.0f}}, {"Dining", {28.0f, 1.0f, 8.5f}}, {"Kitchen", {34.0f, 1.0f, 2.5f}},
      {"NorthPassage", {16.0f, 1.0f, 15.0f}}, {"Billiard", {15.5f, 1.0f, 24.0f}}, {"Smoking", {21.5f, 1.0f, 20.0f}},
      {"Workshop", {28.0f, 1.0f, 14.5f}}, {"Storeroom", {34.0f, 1.0f, 12.5f}}, {"Garage", {27.0f, 1.0f, 25.0f}},
      {"ColdRoom", {35.0f, 1.0f, 19.5f}}, {"Chapel", {36.8f, 1.0f, 22.8f}},
      {"Landing", {13.5f, 4.5f, 11.5f}}, {"UpperCorridor", {10.75f, 4.5f, 2.0f}}, {"MasterBedroom", {6.0f, 4.5f, 5.0f}},
      {"Dressing", {2.5f, 4.5f, 11.5f}}, {"Nursery", {3.0f, 4.5f, 16.5f}}, {"Playroom", {4.5f, 4.5f, 24.5f}},
      {"NorthCorridor", {15.0f, 4.5f, 15.5f}}, {"Study", {9.0f, 4.5f, 20.0f}}, {"Library", {16.5f, 4.5f, 19.0f}},
      {"Collection", {21.5f, 4.5f, 19.0f}}, {"TopLanding", {37.0f, 4.5f, 4.4f}}, {"EastCorridor", {34.5f, 4.5f, 6.5f}},
      {"Guest", {36.5f, 4.5f, 10.0f}}, {"MusicRoom", {27.0f, 4.5f, 7.5f}}, {"HiddenRoom", {27.0f, 4.5f, 11.5f}},
      {"Gallery", {27.0f, 4.5f, 15.0f}}, {"GalleryNorth", {27.0f, 4.5f, 22.0f}}, {"Lumber", {34.0f, 4.5f, 23.5f}},
      {"Balcony", {23.2f, 4.5f, 6.5f}},
      {"Lobby", {36.0f, -2.5f, 17.5f}}, {"Boiler", {31.0f, -2.5f, 16.0f}}, {"Laundry", {29.0f, -2.5f, 9.0f}},
      {"CoalStore", {31.0f, -2.5f, 23.3f}}, {"Crypt", {19.0f, -2.5f, 13.0f}}, {"Den", {15.0f, -2.5f, 3.0f}},
      {"Passage", {31.0f, -2.5f, 3.0f}}, {"WineCellar", {14.0f, -2.5f, 10.0f}}, {"Electrical", {14.0f, -2.5f, 18.0f}},
      {"BottomLanding", {36.8f, -2.5f, 4.4f}},
  };
  return places;
}

struct Route {
  const char* from;
  const char* to;
  bool walkable;
};

// One moment of a chapter: what the player has just done, and where one can walk then.
struct Moment {
  const char* what;
  DoorStates doors;                  // doors that change now
  std::vector<std::string> cleared;  // obstacles cleared now
  std::vector<Route> routes;
};

struct Chapter {
  int number;
  std::vector<Moment> moments;
};

TEST_F(HouseTest, EachChaptersWayIsForcedByItsDoors) {
  const Chapter chapters[] = {
      {1, {{"waking in the locked office", {}, {}, {{"Office", "WestCorridor", false}, {"Office", "Hall", false}}},
           {"the office door opened",
            {{}, {}, {"OfficeDoor"}},
            {},
            {{"Office", "WestCorridor", true}, {"Office", "Hall", true}, {"Office", "Living", true}, {"Office", "Cloakroom", true},
             {"Office", "Kitchen", true}, {"Office", "Archive", false}, {"Office", "TrophyRoom", false}, {"Hall", "Landing", true},
             {"Landing", "UpperCorridor", false}, {"Landing", "NorthCorridor", false},
             {"Hall", "NorthPassage", false}, {"Hall", "Workshop", false}, {"Kitchen", "Lobby", false}, {"Hall", "Billiard", false}}},
           {"the keypad opened the code door", {{}, {}, {"CodeDoor"}}, {}, {{"Office", "Archive", true}, {"Office", "TrophyRoom", false}}},
           {"the bronze padlock opened", {{}, {}, {"BronzePadlockDoor"}}, {}, {{"Office", "TrophyRoom", true}}}}},
      {2, {{"in the hall", {}, {}, {{"Hall", "Landing", true}, {"Landing", "UpperCorridor", true}, {"Landing", "MasterBedroom", true},
                                    {"Landing", "Dressing", false}, {"Landing", "Nursery", false}, {"Landing", "NorthCorridor", false},
                                    {"Hall", "NorthPassage", false}, {"Kitchen", "Lobby", false}}},
           {"the dressing-room door unjammed by the search", {{}, {}, {"DressingDoor"}}, {},
            {{"Landing", "Dressing", true}, {"Landing", "Nursery", true}, {"Landing", "Playroom", true}, {"Nursery", "NorthCorridor", false}}},
           {"the green door opened", {{}, {}, {"GreenDoor"}}, {},
            {{"Nursery", "NorthCorridor", true}, {"Nursery", "Study", true}, {"Nursery", "Library", true}, {"Nursery", "Collection", false}}},
           {"the card opened the collection room", {{}, {}, {"SecondCodeDoor"}}, {},
            {{"Nursery", "Collection", true}, {"Collection", "Hall", true}, {"Collection", "Gallery", false},
             {"NorthCorridor", "EastCorridor", false}}},
           {"the far door opened with the card again", {{}, {}, {"FarCorridorDoor"}}, {}, {{"NorthCorridor", "Landing", true}}}}},
      {3, {{"in the hall", {}, {}, {{"Hall", "NorthPassage", true}, {"Hall", "Workshop", true}, {"Hall", "Garage", true},
                                    {"Hall", "Billiard", true}, {"Garage", "Smoking", true}, {"Hall", "Storeroom", false},
                                    {"Hall", "ColdRoom", false}, {"Hall", "Chapel", false}, {"Kitchen", "Lobby", false},
                                    {"Hall", "Collection", true}}},
           {"the crowbar cleared the storeroom's boards", {}, {"StoreroomDoorway"}, {{"Hall", "Storeroom", true}}},
           {"the burning torch cut the cold room's padlock", {{}, {}, {"ColdRoomDoor"}}, {},
            {{"Hall", "ColdRoom", true}, {"Hall", "Chapel", false}}},
           {"the carved hand opened the chapel", {{}, {}, {"ChapelDoor"}}, {}, {{"Hall", "Chapel", true}}}}},
      {4, {{"down the basement stair",
            {},
            {},
            {{"Kitchen", "Lobby", true}, {"Lobby", "Boiler", true}, {"Lobby", "Crypt", true}, {"Lobby", "Den", true},
             {"Lobby", "Passage", true}, {"Lobby", "Laundry", false}, {"Lobby", "CoalStore", false}, {"Lobby", "WineCellar", false},
             {"Lobby", "Electrical", false}, {"Den", "BottomLanding", true}, {"Passage", "TopLanding", true},
             {"TopLanding", "EastCorridor", false}}},
           {"the sledgehammer knocked the rusted lock off", {{}, {}, {"SledgehammerDoor"}}, {}, {{"Lobby", "Laundry", true}}},
           {"the crowbar cleared the coal store", {}, {"CoalStoreDoorway"}, {{"Lobby", "CoalStore", true}}},
           {"the silver key opened the wine cellar", {{}, {}, {"SilverDoor"}}, {},
            {{"Crypt", "WineCellar", true}, {"Crypt", "Electrical", false}}},
           {"the code key opened the electrical room", {{}, {}, {"CodeKeyTwoDoor"}}, {}, {{"Crypt", "Electrical", true}}},
           {"the cut wires sealed the cellar gate", {{"CellarGate"}, {}, {}}, {},
            {{"Den", "Lobby", false}, {"Den", "Hall", false}, {"Den", "TopLanding", true}, {"Den", "EastCorridor", false}}}}},
      {5, {{"on the back stair's top landing",
            {},
            {},
            {{"TopLanding", "EastCorridor", true}, {"TopLanding", "Guest", true}, {"TopLanding", "MusicRoom", true},
             {"TopLanding", "HiddenRoom", false}, {"TopLanding", "Gallery", false}, {"TopLanding", "Lumber", false},
             {"EastCorridor", "Den", true}, {"EastCorridor", "Crypt", true}, {"EastCorridor", "Hall", false},
             {"EastCorridor", "Landing", false}, {"EastCorridor", "Collection", false}, {"EastCorridor", "Balcony", false}}},
           {"the statue opened the bookcase", {{}, {}, {"SecretBookcaseDoor"}}, {}, {{"MusicRoom", "HiddenRoom", true}}},
           {"the red card opened the gallery", {{}, {}, {"GalleryDoor"}}, {},
            {{"EastCorridor", "Gallery", true}, {"EastCorridor", "GalleryNorth", true}, {"EastCorridor", "Lumber", false}}},
           {"the fire put out", {}, {"LumberDoorway"}, {{"EastCorridor", "Lumber", true}, {"Lumber", "Hall", false},
                                                         {"Lumber", "Balcony", false}}}}},
  };
  for (const Chapter& chapter : chapters) {
    SCOPED_TRACE("chapter " + std::to_string(chapter.number));
    Restart();
    GameObject::Create("EnemyBehaviour")->AddComponent<game::EnemyBehaviourController>();
    content::RegisterLevelScene("House", HouseFile());
    Load();
    if (HasFatalFailure()) return;
    Apply(ChapterStart(chapter.number));
    for (const std::string& gap : ClearedBy(chapter.number)) Clear(gap);
    // A place off the mesh would make every route to it look shut.
    for (const auto& [name, place] : Places()) {
      engine::NavMeshHit hit;
      EXPECT_TRUE(engine::NavMesh::SamplePosition(place, 0.5f, hit) && std::fabs(hit.position.y - place.y) < 0.3f)
          << name << " is on no floor of the navigation mesh";
    }
    for (const Moment& moment : chapter.moments) {
      SCOPED_TRACE(moment.what);
      Apply(moment.doors);
      for (const std::string& gap : moment.cleared) Clear(gap);
      Frames(1);
      for (const Route& route : moment.routes)
        EXPECT_EQ(Walkable(Places().at(route.from), Places().at(route.to)), route.walkable)
            << route.from << " to " << route.to << (route.walkable ? " should be open" : " should be shut");
    }
  }
}

}  // namespace

namespace {

TEST_F(HouseTest, NoHidingPlaceLiesInAFearStatuesDarkAndEachCanBeLeftOntoOpenFloor) {
  Load();
  if (HasFatalFailure()) return;
  std::vector<engine::Bounds> zones;
  for (game::FearZone* zone : engine::SceneManager::FindObjectsOfType<game::FearZone>())
    for (auto* box : zone->gameObject().GetComponents<engine::BoxCollider>())
      if (box->isTrigger()) zones.push_back(box->bounds());
  ASSERT_EQ(zones.size(), 6u) << "the six dark zones of the basement, the back stair and the gallery";
  const auto places = engine::SceneManager::FindObjectsOfType<game::HideComponent>();
  ASSERT_EQ(places.size(), 41u) << "6 beds, 17 tables and 18 lockers";
  std::map<game::HidenObjectName, int> kinds;
  for (game::HideComponent* place : places) {
    const std::string name = place->gameObject().name();
    ++kinds[place->HidenName()];
    const engine::Bounds body = place->gameObject().GetComponent<engine::BoxCollider>()->bounds();
    for (const engine::Bounds& zone : zones) {
      EXPECT_FALSE(zone.Intersects(body)) << name << " stands in a dark zone";
      EXPECT_FALSE(zone.Contains(place->HideOutPoint()->position())) << name << "'s way out is in a dark zone";
    }
    // The player steps out onto open floor; the Butcher, searching, can stand within 2 m of it.
    const Vector3 out = place->HideOutPoint()->position() - Vector3(0.0f, 1.0f, 0.0f);
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(out, 0.3f, hit)) << name << "'s way out is off the open floor";
    const Vector3 pivot = place->transform().position();
    EXPECT_TRUE(engine::NavMesh::SamplePosition(pivot, 2.0f, hit) && engine::Distance(hit.position, pivot) <= 2.0f)
        << name << " is out of the Butcher's reach";
  }
  EXPECT_EQ(kinds[game::HidenObjectName::Bad], 6);
  EXPECT_EQ(kinds[game::HidenObjectName::Table], 17);
  EXPECT_EQ(kinds[game::HidenObjectName::Shelf], 18);
}

}  // namespace

namespace {

// The tour of the house (the house without the Butcher, the lamp on the office desk) plays as
// its script says: the lamp is taken and lit, every room it visits is there, nobody dies.
// Doors whose open leaf, swung the other way, would shut a way: the kitchen's a pocket by its
// table, the north passage's the way past it from the workshop, the back stair's top door the
// stair below. Each opens into the room named, clear of those.
TEST_F(HouseTest, EachDarkZonesStatuesAreStoneFiguresInsideItAndDrawnOnly) {
  Load();
  if (HasFatalFailure()) return;
  int statues = 0;
  for (game::FearZone* zone : engine::SceneManager::FindObjectsOfType<game::FearZone>()) {
    const engine::Bounds dark = zone->gameObject().GetComponent<engine::BoxCollider>()->bounds();
    for (engine::Transform* child : zone->transform().children()) {
      GameObject& statue = child->gameObject();
      if (statue.name().find("Statue") == std::string::npos) continue;
      ++statues;
      EXPECT_TRUE(dark.Contains(statue.transform().position() + Vector3(0.0f, 0.5f, 0.0f))) << statue.name();
      EXPECT_TRUE(statue.GetComponentsInChildren<engine::Collider>(true).empty())
          << statue.name() << " must not block the way: the zone is what the player meets";
      const auto parts = statue.GetComponentsInChildren<engine::MeshRenderer>(true);
      ASSERT_FALSE(parts.empty()) << statue.name();
      float top = 0.0f;
      for (engine::MeshRenderer* part : parts) {
        EXPECT_EQ(part->sharedMaterial()->name(), "DarkStone") << statue.name();
        top = std::max(top, part->worldBounds().max.y - statue.transform().position().y);
      }
      EXPECT_GT(top, 1.6f) << statue.name() << " stands as tall as a woman on her plinth";
    }
  }
  EXPECT_EQ(statues, 11) << "the statues of the six dark zones";
}

// The bed a player hides under is heaved up on its far edge when the Butcher drags the player out,
// then let fall: its look moves, its collider does not.
TEST_F(HouseTest, TheButcherHeavesEachBedUpOnItsFarEdgeAndLetsItFall) {
  Load();
  if (HasFatalFailure()) return;
  const auto top = [](engine::Transform& look) {
    float y = -1e9f;
    for (auto* part : look.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
      y = std::max(y, part->worldBounds().max.y);
    return y;
  };
  int beds = 0;
  for (game::HideComponent* place : engine::SceneManager::FindObjectsOfType<game::HideComponent>()) {
    if (place->HidenName() != game::HidenObjectName::Bad) continue;
    ++beds;
    const std::string name = place->gameObject().name();
    engine::Animator* lift = place->_bad.get();
    ASSERT_NE(lift, nullptr) << name;
    engine::Transform& look = *lift->transform().GetChild(0);
    const engine::Bounds body = place->gameObject().GetComponent<engine::BoxCollider>()->bounds();
    // The look hangs from the hinge yet lies where the bed stands.
    const Vector3 at = look.position() - place->transform().position();
    EXPECT_LT(std::hypot(at.x, at.z), 0.01f) << name << " lies where it stood";
    const float lying = top(look);

    place->BadAnim(1.0f);
    Frames(20);  // a third of a second: up
    EXPECT_GT(top(look) - lying, 0.12f) << name << " is heaved up";
    const engine::Bounds held = place->gameObject().GetComponent<engine::BoxCollider>()->bounds();
    EXPECT_EQ(held.center, body.center) << name << "'s collider stays put";
    Frames(120);
    EXPECT_NEAR(top(look), lying, 0.01f) << name << " is let fall back";
  }
  EXPECT_EQ(beds, 6) << "five beds and the crypt's coffin";
}

TEST_F(HouseTest, DoorsThatWouldCloseAWayOpenIntoTheOtherRoom) {
  Load();
  struct Case {
    const char* door;
    bool alongX;  // the wall runs at x = line (else at z = line)
    float line;
    float side;   // +1: the leaf ends on the greater side of the line
    const char* into;
  };
  const Case cases[] = {
      {"KitchenDoor", true, 32.0f, -1.0f, "the dining room"},
      {"NorthPassageDoor", false, 14.0f, -1.0f, "the hall"},
      {"BackStairTopDoor", false, 5.0f, 1.0f, "the corridor"},
  };
  for (const Case& c : cases) {
    game::InvolveDoor* door = Door(c.door);
    ASSERT_NE(door, nullptr);
    door->OpenDoor();
  }
  Frames(120);
  for (const Case& c : cases) {
    ASSERT_TRUE(Door(c.door)->IsOpened()) << c.door;
    engine::Transform* leaf = Named(c.door)->transform().Find("Hinge/Leaf");
    ASSERT_NE(leaf, nullptr) << c.door;
    const Vector3 at = leaf->position();
    const float beyond = ((c.alongX ? at.x : at.z) - c.line) * c.side;
    EXPECT_GT(beyond, 0.4f) << c.door << " opens into " << c.into;
  }
}

TEST_F(HouseTest, TheTourTakesTheLampAndWalksTheRooms) {
  automation::StateProviders::Reset();
  app::RegisterGameStateProviders();
  content::RegisterLevelScene("HouseTour");
  engine::SceneManager::LoadScene("HouseTour");
  Frames(1);
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  std::ostringstream out, err;
  automation::ScriptOptions options;
  options.out = &out;
  options.err = &err;
  const auto script = std::filesystem::path(root ? root : ".") / "content/scripts/house-tour.txt";
  EXPECT_EQ(automation::RunScriptFile(script, options), 0) << err.str();
  automation::StateProviders::Reset();
}

}  // namespace
