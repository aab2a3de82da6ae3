// The Butcher's reactions on the open field: the reaction pause and its re-arm, the chase to the
// kill with and without turning the player, hearing, the search with its look-around, and the
// fear ward's stun and blinding.
#include "tests/scenarios/EnemyScene.h"

namespace enemy_test {
namespace {

using game::ButcherBehaviourEnum;

// Drives the Butcher through his reactions on an open field and measures them in game time. Each
// test loads the field with the player far behind him, lets him patrol briefly, then moves the
// player or calls the enemy directly and steps until a condition holds. The fixture's helper
// places the player from the enemy's current position and heading, so distances stay right after
// he has walked. Tests that loop over cases restart before each one, because the scene and the
// stored settings carry state from one case to the next.
constexpr float g = content::TestArena::kGroundY;

class EnemyChaseTest : public EnemySceneTest {
 protected:
  void LoadField(ButcherBehaviourEnum mode = ButcherBehaviourEnum::Normal) {
    SceneOptions o;
    o.level = Level::OpenField;
    o.mode = mode;
    o.enemyAt = {0.0f, g, 0.0f};
    // Yaw 90 points him along +x, so the player at x = -15, z = -15 starts about 21 m away and
    // behind him.
    o.enemyYaw = 90.0f;
    o.playerAt = {-15.0f, g + 1.0f, -15.0f};  // behind the enemy, far away
    Load(o);
  }
  // Puts the player `distance` metres straight ahead of the enemy, on the floor.
  void PlayerAhead(float distance, float playerYaw) {
    // From the origin at yaw 90, a distance of 8 gives (8, 0) on the ground plane. Only x and z
    // are kept, so the player's height does not depend on the enemy's.
    const Vector3 ahead = EnemyPosition() + butcher->transform().forward() * distance;
    PlacePlayer({ahead.x, g + 1.0f, ahead.z}, playerYaw);
  }
  float EnemyYaw() const { return butcher->transform().eulerAngles().y; }
  // Behind the block, out of sight from anywhere near the middle of the field.
  void PlayerOutOfSight() { PlacePlayer({12.6f, g + 1.0f, 12.6f}); }
};

TEST_F(EnemyChaseTest, FirstSightingFromPatrolPausesThenChases) {
  LoadField();
  Seconds(0.5f);  // patrol frames arm the pause
  ASSERT_FALSE(enemy->IsDetectPlayer());
  PlayerAhead(8.0f, 0.0f);
  ASSERT_GE(RunUntil([&] { return enemy->IsDetectPlayer(); }, 0.1f), 0.0f);
  EXPECT_TRUE(enemy->DelayDetecting());
  EXPECT_TRUE(agent().isStopped());
  EXPECT_TRUE(engine::Prefs::HasKey(game::keys::DetectPlayer));
  const float pause = RunUntil([&] { return !enemy->DelayDetecting(); }, 5.0f);
  // The tolerance is 0.025 s, a frame and a half at 60 frames a second, so the pause may end one
  // frame early or late.
  EXPECT_NEAR(pause, 1.5f, 1.5f / 60.0f) << "Normal reacts after 1.5 s";
  Frames(1);
  EXPECT_FALSE(agent().isStopped());
  EXPECT_TRUE(enemy->Animations()->AnimatorController()->GetBool("Run"));
}

TEST_F(EnemyChaseTest, TheTuningPanelReachesTheLiveEnemy) {
  LoadField();
  game::IEnemyTuning* tuning = game::TuningTargets::Enemy();
  ASSERT_EQ(tuning, static_cast<game::IEnemyTuning*>(enemy));
  tuning->ChangeDetectTime(0.25f);
  tuning->ChangeDistanceDetect(4.0f);
  Seconds(0.5f);
  PlayerAhead(5.0f, 0.0f);
  Seconds(0.5f);
  EXPECT_FALSE(enemy->IsDetectPlayer()) << "sight now ends at 4 m";
  PlayerAhead(3.5f, 0.0f);
  ASSERT_GE(RunUntil([&] { return enemy->IsDetectPlayer(); }, 0.2f), 0.0f);
  // The panel's 0.25 s has replaced the 1.5 s pause that Normal mode starts with.
  EXPECT_NEAR(RunUntil([&] { return !enemy->DelayDetecting(); }, 2.0f), 0.25f, 1.5f / 60.0f);
  tuning->Deactivate();
  EXPECT_TRUE(enemy->IsFreezed());
  tuning->Activate();
  EXPECT_FALSE(enemy->IsFreezed());
}

TEST_F(EnemyChaseTest, SightingAgainSoonAfterLosingThePlayerChasesAtOnce) {
  LoadField();
  Seconds(0.5f);
  PlayerAhead(9.0f, 0.0f);
  Seconds(1.6f);  // through the pause, now chasing
  ASSERT_TRUE(enemy->IsDetectPlayer());
  ASSERT_FALSE(enemy->DelayDetecting());
  PlayerOutOfSight();
  Frames(2);
  ASSERT_FALSE(enemy->IsDetectPlayer());
  EXPECT_TRUE(enemy->HavePassiveDestination()) << "searching where the player was last seen";
  Seconds(1.0f);
  PlayerAhead(6.0f, 0.0f);
  ASSERT_GE(RunUntil([&] { return enemy->IsDetectPlayer(); }, 0.1f), 0.0f);
  EXPECT_FALSE(enemy->DelayDetecting()) << "within 3 s of losing the player: no new pause";

  // Searching without seeing, the re-arm timer reaches 3 s and the enemy pauses on the way.
  PlayerOutOfSight();
  Frames(2);
  ASSERT_TRUE(enemy->HavePassiveDestination());
  ASSERT_GT(RunUntil([&] { return enemy->DelayDetecting(); }, 3.1f), 0.0f);
  Frames(1);
  EXPECT_TRUE(agent().isStopped());
  // The single frame run above has already used 1/60 s of the 1.5 s pause, which leaves about
  // 1.483 s.
  EXPECT_NEAR(RunUntil([&] { return !enemy->DelayDetecting(); }, 3.0f), 1.5f - 1.0f / 60.0f, 1.5f / 60.0f);
}

TEST_F(EnemyChaseTest, KillWithAndWithoutTurningThePlayer) {
  struct Case {
    const char* what;
    float playerYawOffset;  // relative to the enemy's own yaw
    bool turned;
  };
  const Case cases[] = {{"back turned", 0.0f, true}, {"face to face", 180.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    engine::Prefs::SetInt(game::keys::DeathCount, 7);
    LoadField();
    Seconds(0.5f);
    // With an offset of 0 the player looks the same way as the enemy and shows him their back; 180
    // turns them to face him.
    PlayerAhead(7.0f, EnemyYaw() + c.playerYawOffset);
    int hits = 0;
    enemy->OnHitPlayer.Subscribe([&](game::DeathType type) {
      EXPECT_EQ(type, game::DeathType::Butcher);
      ++hits;
    });
    // Freezing marks the start of the strike and OnHitPlayer its landing. The two waits are
    // separate so that `landed` is counted from the strike and not from the chase.
    const float struck = RunUntil([&] { return enemy->IsFreezed(); }, 10.0f);
    ASSERT_GT(struck, 0.0f) << "the enemy reaches the player and strikes";
    EXPECT_LE(engine::Distance(EnemyPosition(), player.object->transform().position()), enemy->DeadDistance());
    EXPECT_FALSE(player.mover->enabled()) << "the player's controls are taken away";
    // The count has already risen at the strike, before the blow lands.
    EXPECT_EQ(engine::Prefs::GetInt(game::keys::DeathCount), 8);
    const float landed = RunUntil([&] { return hits > 0; }, 5.0f);
    ASSERT_GT(landed, 0.0f);
    // Face to face the blow lands 0.65 s after the strike begins. A player who must first be
    // turned is hit later, so that case asks for more than about 0.667 s, one frame beyond the
    // plain timing.
    if (c.turned) {
      EXPECT_GT(landed, 0.65f + 1.0f / 60.0f) << "the blow follows the turn";
    } else {
      EXPECT_NEAR(landed, 0.65f, 1.5f / 60.0f);
    }
    const Vector3 toEnemy = engine::Normalized(EnemyPosition() - player.object->transform().position());
    // The height difference is dropped so that only the heading towards him is compared.
    EXPECT_LT(engine::Angle(player.object->transform().forward(), {toEnemy.x, 0.0f, toEnemy.z}), 30.0f)
        << "the player faces the Butcher when the blow lands";
    EXPECT_TRUE(player.controller->IsDead());
    EXPECT_EQ(hits, 1);
    Seconds(2.0f);
    EXPECT_EQ(engine::Prefs::GetInt(game::keys::DeathCount), 8) << "one kill counts once";
  }
}

TEST_F(EnemyChaseTest, DeathCountStopsAtFifty) {
  engine::Prefs::SetInt(game::keys::DeathCount, 50);
  LoadField();
  Seconds(0.5f);
  PlayerAhead(5.0f, EnemyYaw() + 180.0f);
  ASSERT_GT(RunUntil([&] { return enemy->IsFreezed(); }, 10.0f), 0.0f);
  // This is read at the strike, the same moment at which the kill test sees 7 become 8. At the cap
  // the count must stay at 50 and not reach 51.
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::DeathCount), 50);
}

TEST_F(EnemyChaseTest, HearingInsideAndOutsideTheRadius) {
  struct Case {
    ButcherBehaviourEnum mode;
    float distance;  // from the enemy's eye to the player
    bool heard;
  };
  // Normal hearing reaches 10 m; ghost mode hears nothing.
  const Case cases[] = {{ButcherBehaviourEnum::Normal, 9.9f, true},
                        {ButcherBehaviourEnum::Normal, 10.1f, false},
                        {ButcherBehaviourEnum::Ghost, 3.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Restart();
    LoadField(c.mode);
    Seconds(0.2f);
    // Behind the enemy: outside its sight.
    const Vector3 eye = enemy->RayPosition();
    // The case's distance runs from eye to player and includes a height difference of 0.8 m, so
    // Pythagoras gives the ground part: 9.9 m needs about 9.87 m along the floor, and 10.1 m about
    // 10.07 m. Using the distance directly would put the 9.9 m case closer to the limit than
    // stated.
    const float across = std::sqrt(c.distance * c.distance - 0.8f * 0.8f);
    const Vector3 behind = eye - butcher->transform().forward() * across;
    PlacePlayer({behind.x, g + 1.0f, behind.z});
    Frames(2);
    // Cleared after the settling frames, so a logged noise can only come from the call below.
    engine::Log::ClearRecent();
    // No frame runs between this call and the checks, so the enemy has to hear the noise within
    // the call itself.
    player.controller->MakeNoize(false);
    EXPECT_EQ(enemy->HavePassiveDestination(), c.heard);
    EXPECT_EQ(engine::Log::Contains("Generated noize!"), c.heard);
    if (c.heard) {
      EXPECT_LT(engine::Distance(enemy->LastPlayerPosition(), player.object->transform().position()), 0.01f);
    }
  }
}

TEST_F(EnemyChaseTest, SprintingIsHeardEveryFrame) {
  LoadField();
  Seconds(0.2f);
  const Vector3 behind = EnemyPosition() - butcher->transform().forward() * 6.0f;
  // The player's heading is at right angles to the enemy's, so the sprint runs across behind him
  // and does not carry the player into his view. Six metres is well inside the 10 m hearing
  // radius.
  PlacePlayer({behind.x, g + 1.0f, behind.z}, EnemyYaw() + 90.0f);
  Frames(2);
  engine::Log::ClearRecent();
  player.mover->SetMoveInput({0.0f, 1.0f});
  Seconds(0.1f);
  EXPECT_TRUE(enemy->HavePassiveDestination()) << "heard: it goes where the noise came from";
  Seconds(0.2f);
  // Heard every frame at full deflection (the first frame only sets the flag).
  EXPECT_GE(engine::Log::Count("Generated noize!"), 17u);
}

TEST_F(EnemyChaseTest, SearchEndsInALookAroundThenTheNextPointInSequence) {
  LoadField();
  Seconds(0.2f);
  // Handing him a destination starts the search without a noise or a sighting, so the player can
  // stay far away and cannot interrupt it.
  enemy->SetDestination({-6.0f, g + 1.0f, -3.0f});
  const float arrived = RunUntil([&] { return enemy->IdleStance; }, 15.0f);
  ASSERT_GT(arrived, 0.0f);
  EXPECT_LT(engine::Distance(enemy->LastPlayerPosition(), enemy->RayPosition()), 2.0f);
  EXPECT_FALSE(enemy->HavePassiveDestination());
  EXPECT_EQ(enemy->CurrentWayPoint(), &GameObject::Find("Patrol2")->transform()) << "the sequential successor";
  const Vector3 standing = EnemyPosition();
  const float lookAround = RunUntil([&] { return !enemy->IdleStance; }, 10.0f);
  EXPECT_NEAR(lookAround, 4.0f, 1.5f / 60.0f);
  EXPECT_LT(engine::Distance(standing, EnemyPosition()), 0.05f) << "it stands while looking around";
  Seconds(1.0f);
  EXPECT_GT(engine::Distance(standing, EnemyPosition()), 0.5f) << "then patrols on";
}

TEST_F(EnemyChaseTest, ANoiseCutsTheLookAroundShort) {
  LoadField();
  Seconds(0.2f);
  enemy->SetDestination({-6.0f, g + 1.0f, -3.0f});
  ASSERT_GT(RunUntil([&] { return enemy->IdleStance; }, 15.0f), 0.0f);
  // One second into a look-around of four, about three seconds are left for the noise to cut off.
  Seconds(1.0f);
  const Vector3 behind = EnemyPosition() - butcher->transform().forward() * 5.0f;
  PlacePlayer({behind.x, g + 1.0f, behind.z});
  Frames(1);
  player.controller->MakeNoize(false);
  EXPECT_FALSE(enemy->IdleStance);
  EXPECT_TRUE(enemy->HavePassiveDestination());
  Seconds(0.5f);
  EXPECT_FALSE(enemy->IdleStance) << "the cancelled look-around does not come back";
}

TEST_F(EnemyChaseTest, ATargetItCannotReachStillEndsTheSearch) {
  LoadField();
  Seconds(0.2f);
  // High above the floor: the agent stops under it, never within 2 m of it.
  enemy->SetDestination({-6.0f, g + 4.0f, -3.0f});
  const float gaveUp = RunUntil([&] { return enemy->IdleStance; }, 15.0f);
  ASSERT_GT(gaveUp, 0.0f) << "it does not stand there forever";
  EXPECT_FALSE(enemy->HavePassiveDestination());
  // More than 3.5 s shows a full look-around of about four seconds and not just a short stop.
  ASSERT_GT(RunUntil([&] { return !enemy->IdleStance; }, 5.0f), 3.5f);
  const Vector3 at = EnemyPosition();
  Seconds(1.0f);
  EXPECT_GT(engine::Distance(at, EnemyPosition()), 0.5f) << "back on patrol";
}

TEST_F(EnemyChaseTest, StunFreezesFiveSecondsAndBlindsEight) {
  LoadField();
  Seconds(0.5f);
  enemy->Stun();
  EXPECT_TRUE(enemy->IsFreezed());
  EXPECT_TRUE(enemy->FearWardUsed());
  // No frame has run since the stun, so the trigger may still be waiting for the animator to take
  // it; either form counts.
  EXPECT_TRUE(enemy->Animations()->AnimatorController()->IsInState("HitTrap") ||
              enemy->Animations()->AnimatorController()->IsTriggerSet("HitTrap"));
  const Vector3 at = EnemyPosition();
  Seconds(5.0f);
  EXPECT_LT(engine::Distance(at, EnemyPosition()), 0.01f);
  enemy->UnStun();  // the game screen's call, 5 s after the stun
  EXPECT_FALSE(enemy->IsFreezed());
  Seconds(1.0f);
  EXPECT_GT(engine::Distance(at, EnemyPosition()), 0.5f) << "it walks its route again";
  // Seen while warded: the pause runs but no chase follows.
  PlayerAhead(6.0f, 0.0f);
  // 1.8 s outlasts the 1.5 s reaction pause, so it is the ward that holds the chase back. The time
  // since the stun is now 5.0 + 1.0 + 1.8 = 7.8 s, still short of eight.
  Seconds(1.8f);
  EXPECT_TRUE(enemy->IsDetectPlayer());
  EXPECT_TRUE(enemy->FearWardUsed());
  EXPECT_FALSE(enemy->Animations()->AnimatorController()->GetBool("Run"));
  // Eight seconds after the stun, it acts again.
  ASSERT_GT(RunUntil([&] { return !enemy->FearWardUsed(); }, 1.0f), -0.5f);
  Seconds(0.3f);
  EXPECT_TRUE(enemy->Animations()->AnimatorController()->GetBool("Run"));
}

TEST_F(EnemyChaseTest, ASecondWardWithinEightSecondsEndsWithTheFirst) {
  LoadField();
  Seconds(0.2f);
  enemy->Stun();
  Seconds(4.0f);
  enemy->Stun();
  // This is 8.1 s after the first ward but only 4.1 s after the second, which tells apart whose
  // timer cleared the flag.
  Seconds(4.1f);
  EXPECT_FALSE(enemy->FearWardUsed()) << "the first blinding's end clears the flag";
}

TEST_F(EnemyChaseTest, TrapHoldsItUntilReleased) {
  LoadField();
  Seconds(0.2f);
  enemy->HitTrap();
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::TrapHit), 1);
  EXPECT_TRUE(enemy->IsFreezed());
  // Two seconds give the animator time to pass from the hit to the Trapped state, where he stays
  // until LeaveTrap.
  Seconds(2.0f);
  EXPECT_TRUE(enemy->Animations()->AnimatorController()->IsInState("Trapped"));
  enemy->LeaveTrap();
  EXPECT_FALSE(enemy->IsFreezed());
  EXPECT_TRUE(enemy->Animations()->AnimatorController()->GetBool("LeaveTrap"));
  // A later death of the player completes GoGoGo.
  player.controller->Death(game::DeathType::Butcher);
  EXPECT_TRUE(game::AchievementsSystem::Instance()->GetAchiementCompletness(game::Achievements::AchievementID::GoGoGo));
}

TEST_F(EnemyChaseTest, AngryStandsOnItsPointForGood) {
  LoadField();
  Seconds(0.2f);
  GameObject* spot = content::Point("FinalSpot", {3.0f, g, 3.0f}, nullptr, 45.0f);
  enemy->SetAngry(&spot->transform());
  EXPECT_FALSE(agent().enabled());
  EXPECT_EQ(butcher->transform().parent(), &spot->transform());
  EXPECT_LT(engine::Distance(EnemyPosition(), spot->transform().position()), 1e-4f);
  // Turned only after he is attached, the point now stands at 45 + 30 = 75 degrees. He has to turn
  // with it; a heading copied once in SetAngry would be 30 degrees off.
  spot->transform().Rotate({0.0f, 30.0f, 0.0f});
  Seconds(2.0f);
  EXPECT_NEAR(engine::Angle(butcher->transform().forward(), spot->transform().forward()), 0.0f, 0.01f);
  EXPECT_TRUE(enemy->IsFreezed());
}

}  // namespace
}  // namespace enemy_test
