// The house's scares where the game level places them: the player standing on the floor under each
// ghost, slam, sound and music volume sets it off, and the ghost scene of a chapter already done is
// gone. The level is loaded at chapter two (chapter one done), which wakes the player in the hall
// without a cut-scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include "engine/core/Time.h"
#include <filesystem>
#include <string>

#include "content/LevelScenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/physics/Physics.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/AudioTriggers.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerController.h"
#include "game/progress/Keys.h"
#include "game/quests/GameActions.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/Button.h"
#include "game/ui/InventoryUIController.h"
#include "game/tutorial/TutorialController.h"
#include "game/scares/GhostSceneController.h"
#include "game/scares/TriggerHide.h"
#include "game/world/InvolveDoor.h"
#include "game/world/TriggerOpenDoor.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The path is built from FIVELOCKS_SOURCE_DIR, or from the working directory when that is unset,
// so a run without the variable has to start in the source root.
std::filesystem::path GameLevelFile() {
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "content/levels/GameLevel.json";
}

// Loads the real level afresh for each test and leaves the player in it with the clock running.
// Tests then go through StandIn and StepOut: each of these teleports the body and runs a few
// frames, so the volumes see an entry and an exit.
class ScaresInHouseTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    engine::Prefs::DeleteAll();
    // Progress is written after the wipe and before the level loads, because the level starts at
    // the chapter it finds in the store. A first play writes nothing and keeps the store empty.
    if (!FirstPlay()) engine::Prefs::SetString(game::keys::ChapterOne, game::keys::ChapterDone);
    content::RegisterLevelScene("GameLevel", GameLevelFile());
    engine::SceneManager::LoadScene("GameLevel");
    Frames(2);
    engine::Time::SetTimeScale(1.0f);  // the level waits frozen until the loading screen lets it go
    player = game::PlayerController::Instance();
    ASSERT_NE(player, nullptr) << "the game level builds";
    // The enemy is taken out of play where the level has one, so that a chase or a kill cannot
    // disturb the walk from volume to volume.
    if (auto* enemy = game::EnemyController::Instance()) enemy->Deactivate();
  }

  // Stands the player on the floor under the middle of `volume`'s box, and answers whether the
  // body's capsule (1.8 m from the feet) reaches into the box there.
  bool StandIn(const GameObject& volume) {
    // The ray starts 0.05 below the box's top and ends 1.55 below its bottom. For a box from y 0
    // to 2 it starts at 1.95, is 3.5 long and ends at -1.55, so a volume hung somewhat above the
    // floor still finds it.
    const engine::Bounds box = volume.GetComponent<engine::Collider>()->bounds();
    // The middle, or a little aside of it where the middle is a doorway's sill between two floors.
    engine::RaycastHit floor;
    Vector3 spot;
    bool found = false;
    // The first point with a floor wins, and the middle is tried first. The spot keeps its aside,
    // so the player is later put down exactly where the ray hit.
    for (const Vector3 aside : {Vector3(0.0f), Vector3(0.4f, 0.0f, 0.0f), Vector3(-0.4f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.4f),
                                Vector3(0.0f, 0.0f, -0.4f)}) {
      spot = Vector3(box.center.x, box.max().y - 0.05f, box.center.z) + aside;
      found = engine::Physics::Raycast(spot, {0.0f, -1.0f, 0.0f}, box.extents.y * 2.0f + 1.5f, floor);
      if (found) break;
    }
    if (!found) {
      ADD_FAILURE() << volume.name() << ": no floor under it";
      return false;
    }
    // The teleport takes a position one metre above the floor. The three frames after it let the
    // volume notice the body before the caller checks what it set off.
    const float feet = floor.point.y;
    player->Movement()->Teleport({spot.x, feet + 1.0f, spot.z}, player->transform().rotation());
    Frames(3);
    // This is geometry alone and does not say that the trigger fired, which callers check for
    // themselves. With the feet at 0, a box from 1.5 to 2.5 is reached, while one that begins at
    // 2.0 is above the head and answers false.
    return box.min().y < feet + 1.8f && box.max().y > feet + 0.1f;
  }
  // Back to the hall, out of every volume.
  void StepOut() {
    // The point is fixed in the level's coordinates, so a volume later placed over it would break
    // the tests that rely on having left.
    player->Movement()->Teleport({18.0f, 2.0f, 8.0f}, player->transform().rotation());
    Frames(3);
  }
  // A missing name is recorded as a failure and null is returned, since a fatal assertion cannot
  // be used in a function that returns a value.
  static GameObject* Named(const char* name) {
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go;
  }

  // SetUp asks this before loading. It runs after construction, so a derived fixture's answer is
  // the one used.
  virtual bool FirstPlay() const { return false; }

  game::PlayerController* player = nullptr;
};

// A fresh installation: the level starts at chapter one with the office awakening.
class FirstPlayInHouseTest : public ScaresInHouseTest {
 protected:
  bool FirstPlay() const override { return true; }
  // The hint counts as shown only when its parents are active too. A missing tutorial or hint
  // fails the test and answers false.
  static bool MoveHintShown() {
    GameObject* tutorial = GameObject::Find("Tutorial");
    EXPECT_NE(tutorial, nullptr);
    engine::GameObject* hint = tutorial ? tutorial->GetComponent<game::TutorialController>()->_helpJoystik.get() : nullptr;
    EXPECT_NE(hint, nullptr) << "the level gives the tutorial its hints";
    return hint && hint->activeInHierarchy();
  }
};

TEST_F(FirstPlayInHouseTest, TheMoveHintAppearsAsThePlayerGetsUpFromTheOfficeAwakening) {
  auto* actions = game::GameActions::Instance();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->CutScene(), "Unsleep");
  EXPECT_FALSE(MoveHintShown());
  // The wait ends as soon as the cut-scene's name is empty. The limit of 1800 frames, half a
  // minute at sixty a second, keeps a stuck awakening from hanging the run, and the assertion
  // below then reports it.
  for (int frame = 0; frame < 60 * 30 && !actions->CutScene().empty(); ++frame) Frames(1);
  ASSERT_EQ(actions->CutScene(), "") << "the awakening ends";
  Frames(1);
  EXPECT_TRUE(MoveHintShown());
  EXPECT_TRUE(engine::Prefs::HasKey(game::keys::WatchTutorial));
}

TEST_F(ScaresInHouseTest, EveryGhostSceneStartsWhereThePlayerWalksAndChapterOnesIsGone) {
  GameObject* dinner = Named("GhostSceneDinner");
  ASSERT_NE(dinner, nullptr);
  // A Ref turns false once its object is destroyed, whereas the plain pointer could not be tested
  // after that. The scene has to exist after loading and be gone once the player has stood in its
  // trigger.
  engine::Ref<GameObject> dinnerScene(dinner);
  ASSERT_TRUE(StandIn(*Named("DinnerGhostTrigger")));
  EXPECT_FALSE(dinnerScene) << "chapter one is done: its dinner ghosts are retired";
  StepOut();

  for (const char* name : {"NurseryGhostTrigger", "CryptGhostTrigger"}) {
    SCOPED_TRACE(name);
    GameObject* volume = Named(name);
    ASSERT_NE(volume, nullptr);
    // The scene is reached through the trigger's own link, so a volume the level leaves
    // unconnected fails here.
    game::GhostSceneController* scene = volume->GetComponent<game::ActivationGhostTrigger>()->_ghostSceneController.get();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(StandIn(*volume)) << "the body reaches into the volume";
    EXPECT_TRUE(scene->Running());
    StepOut();
  }
}

TEST_F(ScaresInHouseTest, EachSlamVolumeThrowsItsDoorOpenAndItsGhostsFollow) {
  for (const char* name : {"BilliardSlamTrigger", "SewingSlamTrigger"}) {
    SCOPED_TRACE(name);
    GameObject* volume = Named(name);
    ASSERT_NE(volume, nullptr);
    auto* scare = volume->GetComponent<game::TriggerHide>();
    ASSERT_NE(scare->_door.get(), nullptr);
    ASSERT_NE(scare->_ghostScene.get(), nullptr);
    // Only a change of state is asked for, so the test holds for a door that starts open as well
    // as for one that starts shut.
    const bool wasOpen = scare->_door->IsOpened();
    EXPECT_TRUE(StandIn(*volume));
    EXPECT_TRUE(scare->Played());
    // The scare counts as played at once, but its effects come later: the door is checked after 30
    // frames and the ghosts after 155 in all.
    Frames(30);
    EXPECT_NE(scare->_door->IsOpened(), wasOpen) << "the door is thrown";
    Frames(125);
    EXPECT_TRUE(scare->_ghostScene->Running());
    StepOut();
  }
}

TEST_F(ScaresInHouseTest, PastTheGreenDoorTheStudyDoorCreaksOpenByItself) {
  GameObject* volume = Named("StudyCreakTrigger");
  game::InvolveDoor* study = Named("StudyDoor")->GetComponent<game::InvolveDoor>();
  ASSERT_NE(volume, nullptr);
  // The door must start shut, or finding it open at the end would prove nothing. The trigger is
  // spent on entry, while the door gets 60 frames to swing.
  ASSERT_FALSE(study->IsOpened());
  EXPECT_TRUE(StandIn(*volume));
  EXPECT_TRUE(volume->GetComponent<game::TriggerOpenDoor>()->Used());
  Frames(60);
  EXPECT_TRUE(study->IsOpened());
}

TEST_F(ScaresInHouseTest, EverySoundVolumeIsReachedOnFootAndPlaysItsSound) {
  for (const char* name : {"StairCreakAudio", "KitchenDripAudio", "MusicBoxAudio", "BasementScreamAudio", "GalleryCrowsAudio"}) {
    SCOPED_TRACE(name);
    GameObject* volume = Named(name);
    ASSERT_NE(volume, nullptr);
    auto* source = volume->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // Silence beforehand shows that walking in starts the sound, and not the level's loading or
    // the volume visited before.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(StandIn(*volume));
    EXPECT_TRUE(source->isPlaying());
    StepOut();
  }
}

TEST_F(ScaresInHouseTest, TheBasementAndChapelHaveTheirOwnMusicWhileThePlayerIsInside) {
  game::PlayerAudioController* audio = player->AudioController();
  // The house's music is noted before any volume is entered. Each pass must bring it back on
  // leaving, so the second volume also starts from the house's music and not from the first one's.
  const auto houseMusic = audio->CurrentGameMusic();
  for (const char* name : {"BasementMusic", "ChapelMusic"}) {
    SCOPED_TRACE(name);
    GameObject* volume = Named(name);
    ASSERT_NE(volume, nullptr);
    auto* trigger = volume->GetComponent<game::MusicTrigger>();
    ASSERT_NE(trigger->_music, nullptr);
    EXPECT_TRUE(StandIn(*volume));
    EXPECT_EQ(audio->CurrentGameMusic(), trigger->_music);
    StepOut();
    EXPECT_EQ(audio->CurrentGameMusic(), houseMusic);
  }
}

}  // namespace
