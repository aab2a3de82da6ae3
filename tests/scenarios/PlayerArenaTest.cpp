// The player in the playable arena: walking and sprinting on the real floors, the lamp, the fear
// zone upstairs, hiding from the Butcher and being pulled out.
#include "tests/scenarios/PlayerArenaScene.h"

namespace {

using namespace player_scenario;
// The player's position sits one metre above the floor he stands on, so his places are written as
// floor + 1.0, while the enemy's use the bare floor height.
constexpr float g = content::TestArena::kGroundY;
constexpr float u = content::TestArena::kUpperY;

TEST_F(PlayerArenaTest, ThePlayerStandsOnTheFloorAndWalks) {
  Load();
  Frames(30);
  EXPECT_NEAR(PlayerPosition().y, g + 1.0f, 0.1f);
  EXPECT_EQ(player->InFloorCount(), 1);
  const Vector3 start = PlayerPosition();
  // Half deflection for one second; the distance asked for is low enough not to depend on the
  // exact walking speed.
  Stick(0.0f, 0.5f, 60);
  EXPECT_GT(engine::Distance(PlayerPosition(), start), 0.5f);
}

}  // namespace

namespace {

TEST_F(PlayerArenaTest, TheLampIsTakenFromTheTableAndLightsTheWay) {
  Load();
  // The enemy is switched off so that he cannot disturb the pick-up.
  enemy->Deactivate();
  GameObject* lamp = Named("LampPickUp");
  ASSERT_NE(lamp, nullptr);
  PlacePlayer({5.3f, g + 1.0f, 1.9f});
  Frames(2);
  Face(lamp->transform().position());
  // The interaction probe needs a frame after the turn to find the lamp; the button is pressed
  // only once the probe holds it.
  Frames(1);
  ASSERT_NE(player->Interaction()->GetPickUpComponent(), nullptr);
  auto* button = Named("InteractButton")->GetComponent<engine::Button>();
  EXPECT_EQ(button->Press(), engine::PressResult::Pressed);
  EXPECT_TRUE(player->LampFound);
  EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "Lamp found action is null!")) << "the arena listens";
  // Half a second passes before the popup and the vanished lamp are checked, as neither is
  // expected at the moment of the press.
  Frames(30);
  EXPECT_TRUE(ui->_gameScreenUIController->_helpPopup->activeSelf()) << "and says what the lamp is for";
  EXPECT_FALSE(lamp->activeSelf());
  auto* lampButton = Named("LampButton")->GetComponent<engine::Button>();
  EXPECT_EQ(lampButton->Press(), engine::PressResult::Pressed);
  EXPECT_TRUE(player->LampActivated());
  EXPECT_TRUE(Named("LampLight")->activeInHierarchy());
}

struct FloorCase {
  const char* name;
  Vector3 enemyAt;
  bool frightened;
};

class FearAcrossFloors : public PlayerArenaTest, public testing::WithParamInterface<FloorCase> {};

TEST_P(FearAcrossFloors, OnlyAnEnemyOnThePlayersFloorFrightens) {
  const FloorCase c = GetParam();
  Load();
  enemy->Deactivate();
  // The player stays at this spot in every case, so only the enemy's place decides the outcome.
  PlacePlayer({12.0f, g + 1.0f, 6.5f});
  PlaceEnemy(c.enemyAt);
  Frames(3);
  EXPECT_EQ(player->GetPlayerFear()->CurrentFearState() == game::FearState::InFear, c.frightened) << c.name;
}

// Seen from above, the first two enemies are both 3 m from the player (z 9.5 and 3.5 against 6.5),
// so only the floor tells them apart. The third is 3 m off in x and 5.7 m in z, about 6.4 m, too
// far to frighten on the same floor.
INSTANTIATE_TEST_SUITE_P(Arena, FearAcrossFloors,
                         testing::Values(FloorCase{"upstairs, 3.5 m away", {12.0f, u, 9.5f}, false},
                                         FloorCase{"same floor, 3 m away", {12.0f, g, 3.5f}, true},
                                         FloorCase{"same floor, 6.5 m away", {9.0f, g, 0.8f}, false}), CaseName());

class FearZoneScenario : public PlayerArenaTest {
 protected:
  // Leaves the player upstairs short of the zone (z 9.0, against 11.8 inside it), owning the lamp
  // but with it unlit. It also fills `zone`, so it comes before any use of that pointer.
  void GoUpstairsWithTheLamp() {
    Load();
    player->FindLamp();
    PlacePlayer({10.3f, u + 1.0f, 9.0f}, 180.0f);
    Frames(2);
    zone = Named("FearZone")->GetComponent<game::FearZone>();
  }
  void StepIntoTheZone() {
    PlacePlayer({10.3f, u + 1.0f, 11.8f});
    Frames(2);
  }
  game::FearZone* zone = nullptr;
};

TEST_F(FearZoneScenario, ThreeSecondsInTheDarkAndTheStatueKills) {
  GoUpstairsWithTheLamp();
  std::vector<game::DeathType> deaths;
  player->OnLampStateChanged.Subscribe([](bool) {});
  StepIntoTheZone();
  ASSERT_TRUE(zone->PlayerInZone());
  EXPECT_TRUE(ui->FearEffectActive());
  // Timing starts after the two frames run by StepIntoTheZone, so the result may come out about
  // 0.03 s short; the tolerance of 0.1 s is six frames.
  const float seconds = RunUntil([&] { return player->IsDead(); }, 5.0f);
  EXPECT_NEAR(seconds, 3.0f, 0.1f);
  EXPECT_TRUE(enemy->IsFreezed()) << "the enemy stands still while the statue kills";
  EXPECT_TRUE(game::AchievementsSystem::Instance()->GetAchiementCompletness(game::Achievements::AchievementID::DarkestDungeon));
}

TEST_F(FearZoneScenario, TheLampKeepsTheStatueAwayUntilItGoesOut) {
  GoUpstairsWithTheLamp();
  player->SwitchLampState();
  StepIntoTheZone();
  // Five seconds in the zone is well past the three that kill in the dark, so surviving them is
  // the lamp's doing.
  Frames(5 * 60);
  EXPECT_FALSE(player->IsDead());
  EXPECT_FALSE(ui->FearEffectActive());
  // The second switch puts the lamp out. A full three seconds must follow, which shows that the
  // time spent in the light did not count towards the kill.
  player->SwitchLampState();
  const float seconds = RunUntil([&] { return player->IsDead(); }, 5.0f);
  EXPECT_NEAR(seconds, 3.0f, 0.1f);
}

struct PullOutCase {
  const char* name;
  const char* place;
  float enemyDistance;  // from the hidden player, metres
  bool pulledOut;
  // Compared only when `pulledOut` is true; the other cases return before the death is looked at.
  game::DeathType death;
};

class LeavingAHidingPlace : public PlayerArenaTest, public testing::WithParamInterface<PullOutCase> {};

TEST_P(LeavingAHidingPlace, TheEnemyWithin2Point7MetresPullsThePlayerOut) {
  const PullOutCase c = GetParam();
  Load();
  // The enemy stays off while the player walks up and hides, and until the distance has been
  // checked.
  enemy->Deactivate();
  auto* place = Named(c.place)->GetComponent<game::HideComponent>();
  // Walk up to it from its out point and go in through the probe, as a player does.
  PlacePlayer(place->HideOutPoint()->position());
  Frames(2);
  Face(place->transform().position() + Vector3{0.0f, 0.3f, 0.0f});
  Frames(1);
  ASSERT_EQ(player->Interaction()->GetHideComponent(), place) << c.name;
  player->Interact();
  // Forty frames, two thirds of a second, let the move into the hiding place finish before the
  // player's position is taken as the hidden one.
  Frames(40);
  ASSERT_EQ(player->HidenObject(), place);
  // The enemy stands in the room on the player's level, `enemyDistance` from the player.
  const Vector3 hidden = PlayerPosition();
  const Vector3 out = place->HideOutPoint()->position();
  // The direction runs level from the hidden player towards the out point, which puts the enemy on
  // the side where the player would come out.
  const Vector3 away = engine::Normalized(Vector3{out.x - hidden.x, 0.0f, out.z - hidden.z});
  PlaceEnemy({hidden.x + away.x * c.enemyDistance, g, hidden.z + away.z * c.enemyDistance});
  Frames(1);
  // The real distance is measured because it also includes the height difference and any shift by
  // the agent: 2.5 m on the level with 1 m of height gives 2.69 m, barely inside 2.7. The
  // assertion stops a case that landed on the wrong side of the limit.
  const float measured = engine::Distance(EnemyPosition(), hidden);
  ASSERT_EQ(measured <= 2.7f, c.pulledOut) << c.name << ": the enemy stands " << measured << " m away";
  // No frame runs between waking the enemy and the interaction, so he is still at the measured
  // distance when the player tries to leave.
  enemy->Activate();
  player->Interact();
  if (!c.pulledOut) {
    EXPECT_EQ(player->HidenObject(), nullptr) << c.name;
    return;
  }
  EXPECT_EQ(player->HidenObject(), place) << c.name << ": the player stays inside";
  // The returned time is not needed; the assertion below reports a death that did not come within
  // 8 seconds.
  RunUntil([&] { return player->IsDead(); }, 8.0f);
  ASSERT_TRUE(player->IsDead()) << c.name;
  EXPECT_EQ(player->DeathCause(), c.death) << c.name;
  EXPECT_EQ(player->HidenObject(), place) << "the pull-out never lets the player out";
}

// The locker cases at 2.5 m and 3.3 m bracket the limit from both sides. Being pulled from under
// the table counts as the same death as being pulled from the bed.
INSTANTIATE_TEST_SUITE_P(
    Arena, LeavingAHidingPlace,
    testing::Values(PullOutCase{"locker, 2 m", "Locker", 2.0f, true, game::DeathType::Butcher_Locker},
                    PullOutCase{"locker, 2.5 m", "Locker", 2.5f, true, game::DeathType::Butcher_Locker},
                    PullOutCase{"locker, 3.3 m", "Locker", 3.3f, false, game::DeathType::Butcher},
                    PullOutCase{"bed, 1.5 m", "Bed", 1.5f, true, game::DeathType::Butcher_Bed},
                    PullOutCase{"table, 2 m", "Table", 2.0f, true, game::DeathType::Butcher_Bed},
                    PullOutCase{"table, 4 m", "Table", 4.0f, false, game::DeathType::Butcher}), CaseName());

struct HearingCase {
  const char* name;
  Vector3 playerAt;
  Vector3 enemyAt;
  bool heard;
};

class SprintHearing : public PlayerArenaTest, public testing::WithParamInterface<HearingCase> {};

TEST_P(SprintHearing, ASprintingPlayerIsHeardWithinTheHearingRadiusThroughTheDoor) {
  const HearingCase c = GetParam();
  Load();
  enemy->Deactivate();
  // The player faces away from the enemy along x, and the enemy away from him, so turning towards
  // a sound is not helped by the starting pose.
  PlacePlayer(c.playerAt, -90.0f);
  PlaceEnemy(c.enemyAt, 90.0f);
  Frames(2);
  enemy->Activate();
  // Against the wall, at full deflection: the stick counts, not the distance covered.
  Stick(0.0f, 1.0f, 30);
  // A heard sprint shows up as a passive destination, a place to go and look at, which is separate
  // from detecting the player.
  EXPECT_EQ(enemy->HavePassiveDestination(), c.heard) << c.name;
  EXPECT_FALSE(enemy->IsDetectPlayer()) << "the closed door hides the player";
}

INSTANTIATE_TEST_SUITE_P(Arena, SprintHearing,
                         testing::Values(HearingCase{"5.5 m, other room", {6.5f, g + 1.0f, 4.0f}, {12.0f, g, 4.0f}, true},
                                         HearingCase{"14 m, far corner", {0.6f, g + 1.0f, 1.0f}, {14.5f, g, 6.0f}, false}), CaseName());

TEST_F(PlayerArenaTest, SurvivalismCountsTheRoundedSecondsOfUnbrokenSight) {
  Load();
  enemy->Deactivate();
  // The two face each other 5.5 m apart on one line, and the player never moves, so the sight
  // should hold from the first detection until the death.
  PlacePlayer({9.5f, g + 1.0f, 4.0f}, 90.0f);
  PlaceEnemy({15.0f, g, 4.0f}, -90.0f);
  Frames(2);
  enemy->Activate();
  int seenFrames = 0;
  // The condition runs once per frame, so it doubles as the counter. It adds up all frames of
  // sight, which matches an unbroken stretch only while the sight is never lost.
  RunUntil([&] {
    if (enemy->IsDetectPlayer()) ++seenFrames;
    return player->IsDead();
  }, 15.0f);
  ASSERT_TRUE(player->IsDead());
  // More than 30 frames keeps the expected value above zero: 31 / 60 is 0.52 and rounds to 1,
  // while exactly 30 gives 0.5, which nearbyint takes to the even 0 in the default rounding mode.
  ASSERT_GT(seenFrames, 30);
  const double expected = std::nearbyint(seenFrames / 60.0);
  EXPECT_EQ(game::AchievementsSystem::Instance()->GetAchiementProgress(game::Achievements::AchievementID::Survivalism), expected);
}

}  // namespace

namespace {

struct SightCase {
  const char* name;
  bool hidden;
};

class HiddenFromSight : public PlayerArenaTest, public testing::WithParamInterface<SightCase> {};

TEST_P(HiddenFromSight, APlayerUnderTheTableIsNeverSeenOneStandingBesideItIs) {
  const SightCase c = GetParam();
  Load();
  enemy->Deactivate();
  auto* table = Named("Table")->GetComponent<game::HideComponent>();
  if (c.hidden) {
    // Hiding is called directly, without the probe and the button, because only the sight is under
    // test here.
    table->Hide(player->transform());
  } else {
    PlacePlayer(table->HideOutPoint()->position());
  }
  Frames(2);
  // The enemy stands in the doorway's room side, looking straight at the table.
  const Vector3 tableAt = table->transform().position();
  // The enemy stands 3.5 m from the table along +z, and the half turn points him back along -z at
  // it.
  PlaceEnemy({tableAt.x, g, tableAt.z + 3.5f}, 180.0f);
  Frames(1);
  enemy->Activate();
  bool seen = false;
  RunUntil([&] {
    // The flag latches, so one frame of detection is enough. The standing case ends at that frame,
    // while the hidden one has to last the whole 3 seconds unseen.
    seen = seen || enemy->IsDetectPlayer();
    return seen;
  }, 3.0f);
  EXPECT_EQ(seen, !c.hidden) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Arena, HiddenFromSight,
                         testing::Values(SightCase{"hidden under the table", true}, SightCase{"standing beside it", false}), CaseName());

}  // namespace
