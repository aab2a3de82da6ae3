// The Butcher and the hiding places: a hidden player is never seen, a watched hiding is
// searched and drawn for, tables are exempt from the draw, and a player leaving too close is
// pulled out by the sequence of the place's kind.
#include <nlohmann/json.hpp>

#include "app/GameStateProviders.h"
#include "app/automation/StateDump.h"
#include "tests/scenarios/EnemyScene.h"

namespace enemy_test {
namespace {

using game::HidenObjectName;
using Json = nlohmann::ordered_json;

constexpr float g = content::TestArena::kGroundY;

class EnemyHidingTest : public EnemySceneTest {
 protected:
  void LoadField() {
    SceneOptions o;
    o.level = Level::OpenField;
    o.enemyAt = {0.0f, g, 0.0f};
    o.playerAt = {15.0f, g + 1.0f, -15.0f};
    Load(o);
  }
  game::HideComponent* Place(HidenObjectName kind) {
    return kind == HidenObjectName::Bad ? bed : kind == HidenObjectName::Table ? table : locker;
  }
  // The player stands at the place's exit point looking at it and presses the button.
  void HideThroughTheProbe(game::HideComponent* place) {
    const Vector3 out = place->HideOutPoint()->position();
    PlacePlayer(out, YawToward(out, place->transform().position()));
    Frames(1);
    player.camera->transform().LookAt(place->transform().position());
    Frames(1);
    player.controller->Interact();
    ASSERT_EQ(player.controller->HidenObject(), place);
  }
  // The enemy sees the player standing at the place's exit point, reacts, and watches the
  // player hide there.
  void HideWhileWatched(game::HideComponent* place) {
    const Vector3 out = place->HideOutPoint()->position();
    PlacePlayer(out, 0.0f);
    PlaceEnemy({out.x, g, out.z - 7.0f}, 0.0f);
    ASSERT_GE(RunUntil([&] { return enemy->IsDetectPlayer(); }, 0.5f), 0.0f);
    ASSERT_GT(RunUntil([&] { return !enemy->DelayDetecting(); }, 3.0f), 0.0f);
    Hide(place);
    Frames(1);
    ASSERT_FALSE(enemy->IsDetectPlayer());
    ASSERT_TRUE(enemy->IsWatchHiding());
  }
  const char* TriggeredAction() const {
    auto* animator = enemy->Animations()->AnimatorController();
    for (const char* state : {"GetOutOfLocker", "GetOutOfBad"})
      if (animator->IsInState(state) || animator->IsTriggerSet(state)) return state;
    return "";
  }
};

TEST_F(EnemyHidingTest, AHiddenPlayerIsNeverSeenEvenInPlainView) {
  LoadField();
  Hide(bed);
  PlaceEnemy({bed->transform().position().x, g, 8.0f}, 0.0f);
  for (int frame = 0; frame < 240; ++frame) {
    Frames(1);
    ASSERT_FALSE(enemy->IsDetectPlayer()) << "frame " << frame;
  }
  EXPECT_FALSE(player.controller->IsDead());
}

TEST_F(EnemyHidingTest, HidingWhileSeenLeavesASearchOfTheExitPoint) {
  LoadField();
  HideWhileWatched(bed);
  EXPECT_TRUE(enemy->HavePassiveDestination());
  EXPECT_LT(engine::Distance(enemy->LastPlayerPosition(), bed->HideOutPoint()->position()), 1e-4f);
  EXPECT_GT(enemy->WatchingDistance(), 5.0f);
  EXPECT_LT(enemy->WatchingDistance(), 9.0f);
  // The automation dump tells it too.
  automation::StateProviders::Reset();
  app::RegisterGameStateProviders();
  const Json dump = automation::BuildStateDump()["enemy"];
  automation::StateProviders::Reset();
  EXPECT_EQ(dump["sawHiding"], true);
  EXPECT_NEAR(dump["sawHidingFrom"].get<float>(), enemy->WatchingDistance(), 1e-4f);
}

TEST_F(EnemyHidingTest, TheDrawAtTheEdgesOfItsChance) {
  struct Case {
    HidenObjectName kind;
    float chanceAboveWatching;  // _getOutChance − 0.5 × _watchingDistance
    bool draws;
    bool pullsOut;
  };
  const Case cases[] = {
      {HidenObjectName::Bad, 100.01f, true, true},   // r ≤ 100 always
      {HidenObjectName::Bad, -0.01f, true, false},   // below zero: it can only fail
      {HidenObjectName::Shelf, 100.01f, true, true},
      {HidenObjectName::Table, 1000.0f, false, false},  // tables are never drawn for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 1000 + c.chanceAboveWatching);
    Restart();
    LoadField();
    game::HideComponent* place = Place(c.kind);
    HideWhileWatched(place);
    enemy->ChangeGetOutChance(c.chanceAboveWatching + 0.5f * enemy->WatchingDistance());
    engine::Log::ClearRecent();
    // Search, look around for 4 s, then the draw once it stands within 2 m of the place.
    Seconds(10.0f);
    EXPECT_EQ(engine::Log::Count("WHERE IS PLAYER!!!!"), c.draws ? 1u : 0u);
    EXPECT_EQ(engine::Log::Contains("Proneslo! lol"), c.draws && !c.pullsOut);
    EXPECT_EQ(player.controller->IsDead(), c.pullsOut);
    if (c.pullsOut) {
      EXPECT_STREQ(TriggeredAction(), c.kind == HidenObjectName::Shelf ? "GetOutOfLocker" : "GetOutOfBad");
      EXPECT_FALSE(enemy->IsWatchHiding());
    }
    if (c.draws && !c.pullsOut) {
      EXPECT_TRUE(enemy->ShelterKillChanceDone()) << "one draw per stay in hiding";
    }
  }
}

TEST_F(EnemyHidingTest, PullOutTimelinesByKind) {
  struct Case {
    HidenObjectName kind;
    const char* action;
    float death;  // seconds from the start of the pull-out
  };
  // A table is left by the bed's sequence.
  const Case cases[] = {{HidenObjectName::Bad, "GetOutOfBad", 0.6f},
                        {HidenObjectName::Table, "GetOutOfBad", 0.6f},
                        {HidenObjectName::Shelf, "GetOutOfLocker", 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Restart();
    LoadField();
    game::HideComponent* place = Place(c.kind);
    Hide(place);
    PlaceEnemy({place->transform().position().x + 2.0f, g, place->transform().position().z - 1.0f}, 0.0f);
    Frames(1);
    enemy->ButcherKillOnShelter();
    EXPECT_TRUE(enemy->IsFreezed());
    EXPECT_STREQ(TriggeredAction(), c.action);
    const float died = RunUntil([&] { return player.controller->IsDead(); }, 3.0f);
    EXPECT_NEAR(died, c.death, 1.5f / 60.0f);
    EXPECT_FALSE(engine::Prefs::HasKey(game::keys::DeathCount)) << "pull-outs are not counted";
    EXPECT_EQ(player.controller->HidenObject(), place) << "the player dies inside";
  }
}

TEST_F(EnemyHidingTest, LeavingWithTheEnemyCloseEndsInThePullOut) {
  struct Case {
    HidenObjectName kind;
    float enemyDistance;
    bool pulledOut;
  };
  const Case cases[] = {{HidenObjectName::Bad, 2.65f, true},
                        {HidenObjectName::Bad, 2.75f, false},
                        {HidenObjectName::Table, 2.6f, true},
                        {HidenObjectName::Shelf, 2.6f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.enemyDistance);
    Restart();
    LoadField();
    game::HideComponent* place = Place(c.kind);
    HideThroughTheProbe(place);
    enemy->Deactivate();
    const Vector3 in = player.object->transform().position();
    // Feet to the player's origin; the enemy stands on the floor, the player lies or crouches.
    const float rise = in.y - g;
    const float across = std::sqrt(c.enemyDistance * c.enemyDistance - rise * rise);
    PlaceEnemy({in.x + across, g, in.z}, -90.0f);
    Frames(1);
    player.controller->Interact();
    EXPECT_EQ(player.controller->HidenObject() == place, c.pulledOut);
    Seconds(1.5f);
    EXPECT_EQ(player.controller->IsDead(), c.pulledOut);
  }
}

}  // namespace
}  // namespace enemy_test
