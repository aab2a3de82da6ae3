// The house's scripted scares with the player and the HUD as the game builds them: the ghost scenes
// and their trigger, the door-slam scare, the sound and music volumes, and the two screen movers
// (the cockroach and the wandering point). Trigger volumes are entered by the player's own body.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../player/PlayerScene.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/audio/AudioController.h"
#include "game/audio/AudioTriggers.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerCutScene.h"
#include "game/quests/GameActions.h"
#include "game/scares/Ghost.h"
#include "game/scares/GhostSceneController.h"
#include "game/scares/Tarakan.h"
#include "game/scares/TriggerHide.h"
#include "game/ui/ShaderAnimation.h"
#include "game/world/InvolveDoor.h"

namespace scares_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The fader writes this property and Alpha reads it, so the two must use the same name.
constexpr const char* kAlpha = "_Color";

// The controller has one state and no transitions, so nothing here uses up a trigger. It stays set
// until reset by hand, which is what lets the tests ask later whether it was fired.
std::shared_ptr<engine::AnimatorController> Triggers(std::initializer_list<const char*> names) {
  auto c = std::make_shared<engine::AnimatorController>();
  for (const char* name : names) c->AddTrigger(name);
  c->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1.0f));
  return c;
}

class ScaresTest : public player_test::PlayerSceneTest {
 protected:
  void SetUp() override {
    PlayerSceneTest::SetUp();
    // Finished chapters and other stored values change how scares behave, so none may carry over
    // from an earlier test.
    engine::Prefs::DeleteAll();
  }

  // A trigger volume two metres wide standing on the floor at `at`.
  static GameObject* Volume(const std::string& name, const Vector3& at) {
    // The centre is given, not the base: at y = 1 the two-metre box reaches from the floor to 2 m.
    GameObject* go = player_test::Box(name, at, {2.0f, 2.0f, 2.0f});
    go->GetComponent<engine::Collider>()->SetIsTrigger(true);
    return go;
  }
  // The player's body stepping into the volume at `at`, and out again to the start.
  void Enter(const Vector3& at) {
    // Only x and z are taken from the volume and the height is always 1. The two frames that
    // follow give the physics time to notice the overlap.
    rig.mover->Teleport({at.x, 1.0f, at.z}, rig.player->transform().rotation());
    Frames(2);
  }
  void Leave() {
    // The start at the origin is clear of the volumes the tests walk into: they stand 5 or 6 m
    // away and reach only 1 m from their centres.
    rig.mover->Teleport({0.0f, 1.0f, 0.0f}, rig.player->transform().rotation());
    Frames(2);
  }

  // A ghost figure with its own fader and animator, under `scene`.
  static game::Ghost* Figure(GameObject* scene, const std::string& name, float delay) {
    GameObject* go = GameObject::Create(name, &scene->transform());
    go->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({0.5f, 1.8f, 0.3f}), engine::Material::Create(name));
    go->AddComponent<engine::Animator>(Triggers({"Walk"}));
    // The figure's fader works on the same property that Alpha reads. The Mist test below builds a
    // figure without one to cover the other way of fading.
    auto* fader = go->AddComponent<game::ShaderAlphaFadeing>();
    fader->propertyName = kAlpha;
    auto* ghost = go->AddComponent<game::Ghost>();
    ghost->_animationStateName = "Walk";
    ghost->_motionDelayTime = delay;
    return ghost;
  }
  static float Alpha(const game::Ghost* ghost) {
    auto* renderer = ghost->gameObject().GetComponent<engine::MeshRenderer>();
    // White with full alpha is the fallback, so a figure whose colour was never set reads as fully
    // visible and cannot pass for a hidden one.
    return renderer->sharedMaterials().front()->GetColor(kAlpha, {1.0f, 1.0f, 1.0f, 1.0f}).a;
  }
  static bool Walking(const game::Ghost* ghost) {
    return ghost->gameObject().GetComponent<engine::Animator>()->IsTriggerSet("Walk");
  }

  // A scene of two figures (the second moves later) with two sounds, four seconds long.
  void BuildScene(bool playOnce, const std::string& chapter = "All") {
    GameObject* go = GameObject::Create("GhostScene");
    go->transform().SetPosition({0.0f, 1.0f, 8.0f});
    sceneSound = go->AddComponent<engine::AudioSource>();
    scene = go->AddComponent<game::GhostSceneController>();
    // Both sounds last six seconds, longer than the scene and its fade together, so silence at the
    // end is the scene's doing and not a clip that has run out.
    scene->_audioClips = {engine::AudioClip::Silent("whisper", 6.0f), engine::AudioClip::Silent("steps", 6.0f)};
    scene->_playOnce = playOnce;
    scene->_useInChapter = chapter;
    first = Figure(go, "Woman", 0.5f);
    second = Figure(go, "Child", 1.0f);
  }

  game::GhostSceneController* scene = nullptr;
  engine::AudioSource* sceneSound = nullptr;
  game::Ghost* first = nullptr;
  game::Ghost* second = nullptr;
};

// Ghost scenes -----------------------------------------------------------------------------------

TEST_F(ScaresTest, AGhostSceneShowsItsFiguresInTurnAndTakesThemAwayAfterItsTime) {
  Load([this] { BuildScene(true); });
  EXPECT_FALSE(first->gameObject().activeSelf()) << "hidden before the scene plays";
  EXPECT_FALSE(second->gameObject().activeSelf());

  scene->Play();
  EXPECT_EQ(sceneSound->oneShotCount(), 2) << "every sound of the scene at once";
  EXPECT_TRUE(first->gameObject().activeSelf());
  Frames(1);
  EXPECT_FLOAT_EQ(Alpha(first), 0.0f) << "shown, but not yet seen";
  EXPECT_FALSE(Walking(first));

  // About 0.62 s in, the first figure has been fading for 0.12 s: 0.6 * 0.12 is roughly 0.07,
  // above 0 and below 0.3. The second waits until 1.0 s.
  Seconds(0.6f);
  EXPECT_TRUE(Walking(first)) << "moves after its own wait";
  EXPECT_FALSE(Walking(second));
  EXPECT_GT(Alpha(first), 0.0f);
  EXPECT_LT(Alpha(first), 0.3f);
  EXPECT_FLOAT_EQ(Alpha(second), 0.0f);

  // Now at about 1.62 s. The first figure's fade ran from 0.5 to 1.5 s and has stopped at its full
  // 0.6, and the second's wait is over too.
  Seconds(1.0f);
  EXPECT_NEAR(Alpha(first), 0.6f, 1e-4f) << "fully shown after a second of fading in";
  EXPECT_TRUE(Walking(second));

  // About 4.12 s in, so the fade-out has only just begun and the figures are still active.
  Seconds(2.5f);  // past the scene's four seconds
  EXPECT_FALSE(scene->Running());
  EXPECT_LT(Alpha(first), 0.6f) << "fading out";
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_LT(sceneSound->volume, 1.0f) << "the scene's sound fades with it";

  // About 5.22 s in. A one-second fade from the scene's end is over at 5.0 s, and only then are
  // the figures switched off.
  Seconds(1.1f);
  for (const game::Ghost* ghost : {first, second}) {
    EXPECT_FALSE(ghost->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(ghost), 0.0f);
  }
  EXPECT_FALSE(sceneSound->isPlaying());
}

TEST_F(ScaresTest, AFigurePlacedWithoutAFaderFadesTheColourItIsDrawnWith) {
  GameObject* figure = nullptr;
  Load([&] {
    BuildScene(true);
    figure = GameObject::Create("Mist", &scene->transform());
    // Both parts share one material with an alpha of 0.35, which differs from the ghost's target
    // of 0.45, so the final value shows which of the two the fade obeys.
    auto mist = engine::Material::Create("GhostMist", {0.75f, 0.8f, 0.9f, 0.35f});
    for (const char* part : {"Body", "Head"})
      GameObject::Create(part, &figure->transform())->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({0.3f, 0.3f, 0.3f}), mist);
    auto* ghost = figure->AddComponent<game::Ghost>();
    ghost->_fadeAlpha = 0.45f;
  });
  auto drawnAlpha = [&] {
    // Read through the renderer and not from `mist`, so the result is what the part is drawn with,
    // whichever material it holds by then.
    return figure->transform().Find("Body")->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterials().front()->alpha();
  };
  scene->Play();
  Frames(1);
  EXPECT_FLOAT_EQ(drawnAlpha(), 0.0f) << "unseen as it appears";
  // Halfway through a one-second fade to 0.45 the alpha should be near 0.22, well between the two
  // limits.
  Seconds(0.5f);
  EXPECT_GT(drawnAlpha(), 0.1f);
  EXPECT_LT(drawnAlpha(), 0.35f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(drawnAlpha(), 0.45f);
}

struct ReplayCase {
  const char* name;
  bool playOnce;
  float pause;  // seconds between the scene's end and the next entry
  bool playsAgain;
};

class GhostReplayTest : public ScaresTest, public testing::WithParamInterface<ReplayCase> {};

TEST_P(GhostReplayTest, ASceneThatIsNotPlayOncePlaysAgainAndIsHeardAgain) {
  const ReplayCase c = GetParam();
  Load([this, c] {
    BuildScene(c.playOnce);
    auto* trigger = Volume("GhostTrigger", {0.0f, 1.0f, 5.0f})->AddComponent<game::ActivationGhostTrigger>();
    trigger->_ghostSceneController = engine::Ref<game::GhostSceneController>(scene);
  });
  Enter({0.0f, 1.0f, 5.0f});
  EXPECT_TRUE(scene->Running()) << "the player's body starts it";
  Leave();
  Enter({0.0f, 1.0f, 5.0f});
  // Two is the number of sounds in one scene. A restart by the second entry would have raised it
  // to four.
  EXPECT_EQ(sceneSound->oneShotCount(), 2) << "no second start while it runs";
  Leave();
  // The moves in and out have already used about a tenth of a second. With a pause of 0.2 the
  // player therefore returns about 0.3 s into the old fade-out, and with 2.0 long after it.
  Seconds(4.0f + c.pause);

  Enter({0.0f, 1.0f, 5.0f});
  EXPECT_EQ(scene->Running(), c.playsAgain);
  // What follows examines a second showing, which a play-once scene does not have.
  if (!c.playsAgain) return;
  EXPECT_TRUE(first->gameObject().activeSelf());
  // Still within the first figure's own wait of 0.5 s, so it must be active but unseen.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(Alpha(first), 0.0f) << "not yet seen: the last scene's fade-out is over";
  // About 1.2 s after the restart the new fade, begun at 0.5 s, is 0.7 s along, hence 0.6 * 0.7 =
  // 0.42. By now the old fade-out would also have reached its end, so a leftover of it would show.
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(sceneSound->volume, 1.0f) << "the last scene's fade-out does not silence this one";
  EXPECT_TRUE(sceneSound->isPlaying());
  EXPECT_TRUE(first->gameObject().activeSelf()) << "the last scene's hiding does not hide this one";
  EXPECT_NEAR(Alpha(first), 0.6f * 0.7f, 0.05f) << "one fade, not two at once";
}

INSTANTIATE_TEST_SUITE_P(Scares, GhostReplayTest,
                         testing::Values(ReplayCase{"play once", true, 2.0f, false},
                                         ReplayCase{"again after its fade", false, 2.0f, true},
                                         ReplayCase{"again while it fades", false, 0.2f, true}),
                         player_test::CaseName());

TEST_F(ScaresTest, ASceneBoundToAChapterRetiresOnceThatChapterIsDone) {
  // The chapter name doubles as the key of a stored value. Nothing is stored under it yet, so this
  // scene still plays.
  Load([this] { BuildScene(false, "ChapterDone2"); });
  scene->Play();
  EXPECT_TRUE(scene->Running()) << "the chapter is not done yet";

  Restart();
  // Stored before the second level is loaded, so the new scene meets a finished chapter from its
  // first frame.
  engine::Prefs::SetInt("ChapterDone2", 1);
  Load([this] {
    BuildScene(false, "ChapterDone2");
    auto* trigger = Volume("GhostTrigger", {0.0f, 1.0f, 5.0f})->AddComponent<game::ActivationGhostTrigger>();
    trigger->_ghostSceneController = engine::Ref<game::GhostSceneController>(scene);
  });
  // Taken before the entry, because the raw `scene` pointer dangles once the object is destroyed,
  // while the reference then tests false.
  engine::Ref<GameObject> sceneObject(&scene->gameObject());
  Enter({0.0f, 1.0f, 5.0f});
  EXPECT_FALSE(sceneObject) << "destroyed on its first trigger";
}

TEST_F(ScaresTest, OnlyThePlayerStartsAGhostScene) {
  Load([this] {
    BuildScene(true);
    auto* trigger = Volume("GhostTrigger", {6.0f, 1.0f, 0.0f})->AddComponent<game::ActivationGhostTrigger>();
    trigger->_ghostSceneController = engine::Ref<game::GhostSceneController>(scene);
    // The cat stands in the middle of the volume from the beginning, so the three frames below
    // give it the chance to set the scene off.
    GameObject* cat = player_test::Box("Cat", {6.0f, 0.5f, 0.0f}, {0.4f, 0.4f, 0.4f});
    cat->SetTag("Enemy");
  });
  Frames(3);
  EXPECT_FALSE(scene->Running());
  Enter({6.0f, 1.0f, 0.0f});
  EXPECT_TRUE(scene->Running());
}

// The door-slam scare ------------------------------------------------------------------------------

game::InvolveDoor* SlamDoor(const Vector3& at) {
  GameObject* go = GameObject::Create("SlamDoor");
  go->transform().SetPosition(at);
  return player_test::HingedDoor(go, 1.0f);
}

struct SlamCase {
  const char* name;
  bool playOnce;
  int slams;  // over two entries
};

class DoorSlamTest : public ScaresTest, public testing::WithParamInterface<SlamCase> {
 protected:
  void Build(bool playOnce) {
    Load([this, playOnce] {
      door = SlamDoor({-6.0f, 1.0f, 0.0f});
      // The ghost scene itself may replay, so whether the scare happens again depends on the
      // scare's own setting.
      BuildScene(false);
      GameObject* volume = Volume("SlamTrigger", {0.0f, 1.0f, 5.0f});
      slamSound = volume->AddComponent<engine::AudioSource>();
      scare = volume->AddComponent<game::TriggerHide>();
      scare->_audioClip = engine::AudioClip::Silent("slam", 1.0f);
      scare->_door = engine::Ref<game::InvolveDoor>(door);
      scare->_ghostScene = engine::Ref<game::GhostSceneController>(scene);
      // The player is turned towards this object. Here it is the door, so the turn and the slam
      // concern the same place.
      scare->_target = engine::Ref<GameObject>(&door->gameObject());
      scare->_playOnce = playOnce;
    });
  }
  game::InvolveDoor* door = nullptr;
  game::TriggerHide* scare = nullptr;
  engine::AudioSource* slamSound = nullptr;
};

TEST_F(DoorSlamTest, ThePlayerIsTurnedToTheDoorThatFliesOpenAndTheGhostsFollow) {
  Build(true);
  Enter({0.0f, 1.0f, 5.0f});
  EXPECT_TRUE(scare->Played());
  // With the two frames of Enter this is about 0.28 s after the entry, and the next check comes at
  // about 0.43 s. The turn has to end between the two.
  Seconds(0.25f);
  EXPECT_FALSE(door->IsOpened()) << "the door waits for the turn";
  EXPECT_FALSE(slamSound->isPlaying());
  Seconds(0.15f);
  EXPECT_TRUE(slamSound->isPlaying()) << "the slam";
  EXPECT_TRUE(door->IsOpened());
  // Three times the door's own speed of 1, which must come back once it has flown open.
  EXPECT_FLOAT_EQ(door->_speed, 3.0f) << "it flies open";
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(door->_speed, 1.0f) << "back to its own pace";
  EXPECT_FALSE(scene->Running());
  // About 2.43 s after the entry. The slam came by 0.43 s at the latest, so the two-second wait
  // for the ghosts is over.
  Seconds(1.5f);
  EXPECT_TRUE(scene->Running()) << "the ghosts two seconds after the slam";
  Vector3 toDoor = door->transform().position() - rig.player->transform().position();
  // The height is dropped so that only the turn in the ground plane counts. The product of the two
  // directions is the cosine of the angle between them, and 0.98 allows about 11 degrees.
  toDoor.y = 0.0f;
  toDoor = engine::Normalized(toDoor);
  const Vector3 facing = rig.player->transform().forward();
  EXPECT_GT(facing.x * toDoor.x + facing.z * toDoor.z, 0.98f) << "turned to face the door";
}

TEST_P(DoorSlamTest, APlayOnceScareSlamsOnceAndAnotherOnEveryEntry) {
  const SlamCase c = GetParam();
  Build(c.playOnce);
  int slams = 0;
  for (int entry = 0; entry < 2; ++entry) {
    Enter({0.0f, 1.0f, 5.0f});
    // Long enough for the turn to finish, yet short enough that the one-second slam is still
    // sounding when it is checked.
    Seconds(0.5f);
    if (slamSound->isPlaying()) ++slams;
    // Stopped by hand, so a sound left over from this entry cannot be counted at the next.
    slamSound->Stop();
    Leave();
    // Covers the ghosts' two-second wait and their four-second scene, so the second entry does not
    // fall into the first scare.
    Seconds(6.0f);
  }
  EXPECT_EQ(slams, c.slams);
}

INSTANTIATE_TEST_SUITE_P(Scares, DoorSlamTest,
                         testing::Values(SlamCase{"play once", true, 1}, SlamCase{"every entry", false, 2}),
                         player_test::CaseName());

// Sound and music volumes --------------------------------------------------------------------------

struct SoundCase {
  const char* name;
  bool playOnce;
  bool heardAgain;
};

class AudioTriggerTest : public ScaresTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(AudioTriggerTest, AVolumePlaysItsSoundOnItsOwnSourceOnceOrOnEveryEntry) {
  const SoundCase c = GetParam();
  engine::AudioSource* source = nullptr;
  Load([&] {
    GameObject* volume = Volume("CreakTrigger", {0.0f, 1.0f, 5.0f});
    source = volume->AddComponent<engine::AudioSource>();
    auto* trigger = volume->AddComponent<game::AudioTrigger>();
    // Five seconds outlast the whole test, so the sound ends only when it is stopped.
    trigger->_audioClip = engine::AudioClip::Silent("creak", 5.0f);
    trigger->_playOnce = c.playOnce;
  });
  EXPECT_FALSE(source->isPlaying());
  Enter({0.0f, 1.0f, 5.0f});
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip()->name(), "creak");
  // Without this the sound of the first entry would still be playing and would look like a second
  // start.
  source->Stop();
  Leave();
  Enter({0.0f, 1.0f, 5.0f});
  EXPECT_EQ(source->isPlaying(), c.heardAgain);
}

INSTANTIATE_TEST_SUITE_P(Scares, AudioTriggerTest,
                         testing::Values(SoundCase{"play once", true, false}, SoundCase{"every entry", false, true}),
                         player_test::CaseName());

class MusicTriggerTest : public ScaresTest {
 protected:
  void Build() {
    Load([this] {
      // Both volumes use the same theme, so Playing() cannot tell which of them started it. Each
      // test therefore enters only one kind.
      theme = engine::AudioClip::Silent("cellar", 30.0f);
      auto* local = Volume("CellarMusic", {0.0f, 1.0f, 5.0f})->AddComponent<game::MusicTrigger>();
      local->_music = theme;
      auto* global = Volume("ChaseTheme", {6.0f, 1.0f, 0.0f})->AddComponent<game::GlobalMusicTrigger>();
      global->_music = theme;
    });
    // The house music is given to the player's audio controller after loading, and ResetGameMusic
    // then starts it, so each test begins with "house" playing.
    defaultMusic = engine::AudioClip::Silent("house", 30.0f);
    rig.audio->_gameDefauldMusic = defaultMusic;
    rig.audio->ResetGameMusic();
  }
  std::string Playing() const {
    // Looks at the source that really sounds, while CurrentGameMusic tells only what was chosen.
    // Without a source, a clip or playback the name is empty.
    engine::AudioSource* music = game::AudioController::Instance()->musicSource();
    return music && music->isPlaying() && music->clip() ? music->clip()->name() : "";
  }
  std::shared_ptr<const engine::AudioClip> theme, defaultMusic;
};

TEST_F(MusicTriggerTest, ARoomsMusicPlaysWhileThePlayerIsInItAndTheHouseMusicReturnsOnLeaving) {
  Build();
  ASSERT_EQ(Playing(), "house");
  Enter({0.0f, 1.0f, 5.0f});
  EXPECT_EQ(rig.audio->CurrentGameMusic(), theme);
  EXPECT_EQ(Playing(), "cellar");
  Leave();
  EXPECT_EQ(rig.audio->CurrentGameMusic(), defaultMusic);
  EXPECT_EQ(Playing(), "house");
}

TEST_F(MusicTriggerTest, AGlobalThemeSwitchesOnOneCrossingAndBackOnTheNext) {
  Build();
  Enter({6.0f, 1.0f, 0.0f});
  EXPECT_EQ(Playing(), "cellar");
  Leave();
  EXPECT_EQ(Playing(), "cellar") << "leaving changes nothing";
  // The first entry switched to the theme, so this one switches back. The change goes by entries
  // alone and needs no stay in the volume.
  Enter({6.0f, 1.0f, 0.0f});
  EXPECT_EQ(Playing(), "house");
  EXPECT_EQ(rig.audio->CurrentGameMusic(), defaultMusic);
}

TEST_F(MusicTriggerTest, TheFinaleThemeStartsAsTheFallingBodyPassesThroughItsVolume) {
  Build();
  game::GameActions* actions = nullptr;
  // Drops the level that Build loaded and starts over, because this test needs its own volume and
  // a player with a cut scene. The theme and the house music are then set again.
  Restart();
  Load([&] {
    theme = engine::AudioClip::Silent("finale", 30.0f);
    // The box covers heights 2 to 4 m and z from 5 to 7 m. The key at 1.0 s puts the body at its
    // centre, (0, 3, 6), and the keys before and after lie outside it.
    auto* global = Volume("FinaleMusic", {0.0f, 3.0f, 6.0f})->AddComponent<game::GlobalMusicTrigger>();
    global->_music = theme;
    actions = GameObject::Create("GameActions")->AddComponent<game::GameActions>();
    auto* clips = rig.player->AddComponent<game::PlayerCutScene>();
    clips->_camera = engine::Ref<engine::Transform>(&rig.camera->transform());
    game::CutSceneClip fall;
    // Has to be the name that the game action asks for. CutScene() returns the same word while the
    // clip runs.
    fall.trigger = "Fall";
    fall.fromCurrentPose = true;
    // Over the rail at 4 m, down through the volume, onto the floor 6 m ahead.
    fall.keys = {{0.5f, {0.0f, 5.0f, 3.0f}, 0.0f, 0.0f, ""},
                 {1.0f, {0.0f, 3.0f, 6.0f}, 0.0f, 0.0f, ""},
                 {1.5f, {0.0f, 1.0f, 9.0f}, 0.0f, 0.0f, "FallFromBalkonyEnd"}};
    clips->_clips = {fall};
  });
  defaultMusic = engine::AudioClip::Silent("house", 30.0f);
  rig.audio->_gameDefauldMusic = defaultMusic;
  rig.audio->ResetGameMusic();
  actions->FallFromBalkonyGameAction();
  ASSERT_EQ(actions->CutScene(), "Fall");
  // Just past the last key at 1.5 s, whose event ends the cut scene, so CutScene() must be empty
  // again.
  Seconds(1.6f);
  EXPECT_EQ(actions->CutScene(), "");
  EXPECT_EQ(rig.audio->CurrentGameMusic(), theme) << "the body in the animation's hands still meets the volume";
  EXPECT_EQ(Playing(), "finale");
}

// The cockroach and the wandering point -----------------------------------------------------------

class CockroachTest : public ScaresTest {
 protected:
  void Build() {
    Load([this] {
      GameObject* go = GameObject::Create("Cockroach");
      // Inactive while it is put together, so it cannot start before its animators and sounds are
      // set and the random numbers are seeded.
      go->SetActive(false);
      go->AddComponent<engine::Image>();
      source = go->AddComponent<engine::AudioSource>();
      // Two animators share the work: this one's speed is stopped and varied for each run, while
      // the one on the body receives RUN and DIE.
      path = go->AddComponent<engine::Animator>(Triggers({"RUN"}));
      GameObject* body = GameObject::Create("Body", &go->transform());
      legs = body->AddComponent<engine::Animator>(Triggers({"RUN", "DIE"}));
      roach = go->AddComponent<game::Tarakan>();
      roach->_movement = engine::Ref<engine::Animator>(path);
      roach->_tarakan = engine::Ref<engine::Animator>(legs);
      roach->_smashs = {engine::AudioClip::Silent("squash1", 0.5f), engine::AudioClip::Silent("squash2", 0.5f)};
    });
    // A fixed seed makes the waits and speeds the same on every test run. It must be set before
    // the cockroach wakes and draws its first wait.
    engine::Random::InitState(7);
    roach->gameObject().SetActive(true);
  }
  bool Tappable() const { return roach->GetComponent<engine::Graphic>()->raycastTarget; }
  // Frames until the cockroach runs; -1 if it does not within `seconds`.
  float UntilRun(float seconds) {
    // The frame count is returned as seconds, so a run seen after 60 frames gives 1.0. The last
    // check after the loop catches a run that starts in the final frame.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      if (roach->IsLive()) return static_cast<float>(frame) / 60.0f;
      Frames(1);
    }
    return roach->IsLive() ? seconds : -1.0f;
  }
  void Tap() {
    engine::PointerEventData data;
    // Passes the press on only when the image accepts taps, as a real pointer would. Between runs
    // the call does nothing.
    if (Tappable()) roach->OnPointerDown(data);
  }

  game::Tarakan* roach = nullptr;
  engine::AudioSource* source = nullptr;
  engine::Animator* path = nullptr;
  engine::Animator* legs = nullptr;
};

TEST_F(CockroachTest, ItWaitsStillThenRunsAndASecondTapOnTheSameRunIsNotHeard) {
  Build();
  EXPECT_FLOAT_EQ(path->speed, 0.0f) << "the pause pose";
  EXPECT_FALSE(roach->IsLive());
  // The limits leave a little room around the one to eight seconds. A cockroach that never runs
  // gives -1 and fails the check below as well.
  const float wait = UntilRun(8.2f);
  ASSERT_GE(wait, 0.9f) << "a run after one to eight seconds";
  EXPECT_TRUE(Tappable());
  EXPECT_GE(path->speed, 0.8f);
  EXPECT_LE(path->speed, 1.2f);
  EXPECT_TRUE(legs->IsTriggerSet("RUN"));

  Tap();
  EXPECT_EQ(source->oneShotCount(), 1);
  EXPECT_FALSE(roach->IsLive());
  EXPECT_FALSE(Tappable());
  EXPECT_TRUE(legs->IsTriggerSet("DIE"));
  EXPECT_FLOAT_EQ(path->speed, 0.0f);
  // Calls Die directly, past the check in Tap, so it is the cockroach's own state that must refuse
  // the second squash.
  roach->Die();  // a second tap that reaches it anyway
  EXPECT_EQ(source->oneShotCount(), 1) << "one squash per run";

  // Being squashed does not end the cycle: a fresh wait of at least a second passes before the
  // next run.
  EXPECT_GE(UntilRun(8.2f), 0.9f) << "another cockroach follows";
}

TEST_F(CockroachTest, UnsquashedItRunsAgainAfterEachRunAndAWait) {
  Build();
  // Each run is followed three seconds later by a new wait of one to eight seconds.
  int runs = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    Frames(1);
    if (!legs->IsTriggerSet("RUN")) continue;
    ++runs;
    // Nothing else clears the trigger, so it is reset by hand. Otherwise every later frame would
    // count as another run.
    legs->ResetTrigger("RUN");
  }
  // From one run to the next take 4 to 11 s. The slowest order, 8, 19 and 30 s, gives three runs
  // in 40 s, and the fastest, 1, 5, 9 and on to 37 s, gives ten.
  EXPECT_GE(runs, 3);
  EXPECT_LE(runs, 10);
  EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(ScaresTest, TheWanderingPointStaysNearWhereItStartedAndKeepsMoving) {
  GameObject* point = nullptr;
  Load([&] {
    point = GameObject::Create("Dot");
    point->transform().SetLocalPosition({3.0f, 4.0f, 0.0f});
    auto* wander = point->AddComponent<game::Random2DMovement>();
    wander->_speed = 2.0f;
    wander->_sizeMultiplayer = 10.0f;
    wander->_offset = {1.0f, -1.0f};
  });
  // The circle lies around the starting place moved by the offset, so (3, 4) with (1, -1) gives
  // (4, 3) and not the start itself.
  const engine::Vector2 centre{3.0f + 1.0f, 4.0f - 1.0f};
  Vector3 last = point->transform().localPosition();
  float travelled = 0.0f, farthest = 0.0f;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Frames(1);
    const Vector3 at = point->transform().localPosition();
    const float step = engine::Distance(at, last);
    // Two units a second are 0.033 in one frame, so a jump to a new target instead of a walk there
    // would fail here.
    ASSERT_LE(step, 2.0f / 60.0f + 1e-4f) << "two units a second at most";
    ASSERT_FLOAT_EQ(at.z, 0.0f);
    const float fromCentre = std::hypot(at.x - centre.x, at.y - centre.y);
    // The circle's radius is 10, and the extra 2 is leeway. A point that drifted away step by step
    // would be caught within the 30 seconds.
    ASSERT_LE(fromCentre, 10.0f + 2.0f) << "inside the circle around its start";
    farthest = std::max(farthest, fromCentre);
    travelled += step;
    last = at;
  }
  // Thirty seconds at full speed would make 60 units, so the point has to be moving for at least
  // about half of the time.
  EXPECT_GT(travelled, 30.0f) << "it never stops for long";
  // The point starts only about 1.4 units from the centre, so passing 3 means it has really left
  // its starting place.
  EXPECT_GT(farthest, 3.0f) << "it wanders the whole circle, not just the first step";
}

}  // namespace
}  // namespace scares_test
