/*
 * Drives a walking agent frame by frame through a test scene whose two halves are joined by a
 * doorway, and checks how it follows, loses and regains its path. The fixture loads the scene,
 * then puts a walker on the west side with a speed of 3 and a stopping distance of 0.5. Most tests
 * send it to the east side and disturb it on the way: by stopping it, moving it, shutting the
 * door, rebaking the mesh or freezing time. Arrival is read from the velocity, which must be
 * exactly zero once the agent stands, and from a distance to the goal of at most 0.52.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/NavTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class NavAgentTest : public testing_support::EngineTest {
 protected:
  // The scene must be registered before it can be loaded by name. The walker is placed before it
  // gets its agent, because an agent finds its spot on the mesh as soon as it is enabled.
  void SetUp() override {
    EngineTest::SetUp();
    navtest::Register();
    SceneManager::LoadScene(navtest::kScene);
    Frames(1);
    door = GameObject::Find("Doorway")->GetComponent<NavDoorway>();
    walker = GameObject::Create("Walker");
    walker->transform().SetPosition(west);
    agent = walker->AddComponent<NavMeshAgent>();
    agent->SetSpeed(3.0f);
    agent->SetStoppingDistance(0.5f);
  }
  // Frames until the agent stands still or the time runs out; answers the seconds taken.
  float WalkUntilStill(float maxSeconds = 15.0f) {
    // Steps a frame before looking at the velocity, since an agent that has just been given a goal
    // may still be at zero and would pass for arrived. A result of maxSeconds or more means it
    // never came to rest.
    float t = 0.0f;
    do {
      Frames(1);
      t += 1.0f / 60.0f;
    } while (Length(agent->velocity()) > 0.0f && t < maxSeconds);
    return t;
  }
  Vector3 position() const { return walker->transform().position(); }

  NavDoorway* door = nullptr;
  GameObject* walker = nullptr;
  NavMeshAgent* agent = nullptr;
  // The two points face each other across the wall at x = 5 but not through its opening, so the
  // way between them has to bend.
  const Vector3 west{1.5f, 0, 5.2f};
  const Vector3 east{8.5f, 0, 5.2f};
};

TEST_F(NavAgentTest, WalksThroughTheDoorwayAndStopsWithinStoppingDistance) {
  ASSERT_TRUE(agent->SetDestination(east));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  Frames(10);
  EXPECT_GT(Length(agent->velocity()), 0.0f);
  EXPECT_LE(Length(agent->velocity()), 3.0f + 1e-4f);

  const float seconds = WalkUntilStill();
  EXPECT_LT(seconds, 15.0f) << "arrived";
  // Compared without tolerance because WalkUntilStill and game code test for standing with a plain
  // comparison against zero.
  EXPECT_EQ(agent->velocity(), Vec3::zero) << "exactly zero once arrived";
  EXPECT_LE(agent->remainingDistance(), 0.5f + 0.011f);
  EXPECT_LE(Distance(position(), east), 0.52f);
  EXPECT_NEAR(position().y, 0.0f, 0.06f);

  // Asking for the same goal again keeps it standing.
  agent->SetDestination(east);
  Frames(5);
  EXPECT_EQ(agent->velocity(), Vec3::zero);
}

TEST_F(NavAgentTest, SteeringTargetIsTheNextCornerOfThePath) {
  ASSERT_TRUE(agent->SetDestination(east));
  const NavMeshPath path = agent->path();
  ASSERT_GE(path.corners.size(), 3u);
  // Corner 0 is where the path starts, so the first corner to steer for is corner 1.
  EXPECT_LT(Distance(agent->steeringTarget(), path.corners[1]), 1e-4f);
  EXPECT_GT(Distance(agent->steeringTarget(), agent->destination()), 1.0f) << "a corner at the doorway, not the goal";
  // Past the doorway the next corner is the goal itself.
  for (int i = 0; i < 600 && position().x < 5.6f; ++i) Frames(1);
  EXPECT_LT(Distance(agent->steeringTarget(), agent->destination()), 1e-3f);
}

TEST_F(NavAgentTest, StopHoldsTheAgentAndResumeLetsItGoOn) {
  agent->SetDestination(east);
  Frames(20);
  agent->Stop();
  EXPECT_TRUE(agent->isStopped());
  EXPECT_EQ(agent->velocity(), Vec3::zero);
  const Vector3 held = position();
  Frames(30);
  EXPECT_EQ(position(), held);
  EXPECT_EQ(agent->velocity(), Vec3::zero);

  agent->Resume();
  Frames(10);
  // Ten frames at full speed would cover 0.5 m; the lower bound leaves room for speeding up.
  EXPECT_GT(Distance(position(), held), 0.1f);
  WalkUntilStill();
  EXPECT_LE(Distance(position(), east), 0.52f);
}

TEST_F(NavAgentTest, WarpPlacesOnTheMeshAndDropsThePath) {
  agent->SetDestination(east);
  Frames(5);
  ASSERT_TRUE(agent->Warp({8, 1.0f, 1}));  // a metre above the floor
  EXPECT_NEAR(position().x, 8.0f, 0.01f);
  EXPECT_NEAR(position().y, 0.0f, 0.06f) << "put down on the surface";
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vec3::zero);
  Frames(10);
  EXPECT_NEAR(position().x, 8.0f, 0.01f) << "no path, no walk";

  // A failed warp does more than return false: the agent counts as off the mesh afterwards and
  // refuses new goals.
  EXPECT_FALSE(agent->Warp({50, 0, 50}));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination(east));
}

TEST_F(NavAgentTest, ReenabledAgentTakesUpWhereItsObjectWasPut) {
  agent->SetDestination(east);
  Frames(5);
  agent->SetEnabled(false);
  // Moved while the agent is disabled, so enabling it starts afresh at the new place and the old
  // path is gone. An object moved under an enabled agent keeps its goal instead, as a later test
  // shows.
  walker->transform().SetPosition({8, 0, 1});
  agent->SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(Distance(agent->nextPosition(), {8, 0, 1}), 0.0f, 0.06f);
  EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavAgentTest, ClosedDoorwayStopsTheAgentAndOpeningItLetsItThrough) {
  door->SetPassable(false);
  // A blocked goal is still accepted. The status tells that the path ends short of it, and the
  // agent walks as far as it can.
  ASSERT_TRUE(agent->SetDestination(east));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  WalkUntilStill();
  EXPECT_EQ(agent->velocity(), Vec3::zero);
  EXPECT_LT(position().x, 5.0f);

  door->SetPassable(true);
  Frames(2);
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete) << "re-planned when the door opened";
  WalkUntilStill();
  EXPECT_LE(Distance(position(), east), 0.52f);
}

TEST_F(NavAgentTest, DoorClosingAheadMakesTheAgentReplan) {
  agent->SetDestination(east);
  // Lets the agent set off on a complete path first, so the partial status after the door shuts
  // can only come from planning again.
  Frames(10);
  door->SetPassable(false);
  Frames(1);
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  WalkUntilStill();
  EXPECT_LT(position().x, 5.0f);
}

TEST_F(NavAgentTest, DoorClosingUnderTheAgentPutsItOnOpenFloor) {
  agent->SetDestination(east);
  // At 3 m/s a frame moves the agent 0.05 m, so it cannot step over the 0.2 m wide window around x
  // = 5. The limit of 600 frames keeps a stuck agent from hanging the test.
  for (int i = 0; i < 600 && std::abs(position().x - 5.0f) > 0.1f; ++i) Frames(1);
  ASSERT_NEAR(position().x, 5.0f, 0.1f) << "standing in the doorway";
  door->SetPassable(false);
  WalkUntilStill();
  EXPECT_TRUE(agent->isOnNavMesh());
  NavMeshHit hit;  // queries see no floor on a closed doorway
  EXPECT_TRUE(NavMesh::SamplePosition(position(), 0.05f, hit)) << "off the closed doorway's floor";
  EXPECT_GT(std::abs(position().x - 5.0f), 0.3f);
}

TEST_F(NavAgentTest, RebakeUnderAWalkingAgentKeepsItsGoal) {
  agent->SetDestination(east);
  Frames(20);
  // Baking replaces the mesh the current path was planned on, so the agent has to find its place
  // and its way again on the new one.
  ASSERT_TRUE(GameObject::Find("Navigation")->GetComponent<NavMeshSurface>()->Bake());
  Frames(1);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->hasPath());
  WalkUntilStill();
  EXPECT_LE(Distance(position(), east), 0.52f);
}

TEST_F(NavAgentTest, ObjectMovedByOthersWalksOnToTheSameGoal) {
  agent->SetDestination(east);
  Frames(10);
  walker->transform().SetPosition({8, 0, 1});  // put there without Warp
  Frames(1);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_LT(Distance(agent->nextPosition(), {8, 0, 1}), 0.2f);
  WalkUntilStill();
  EXPECT_LE(Distance(position(), east), 0.52f);
}

TEST_F(NavAgentTest, ExplicitPathIsFollowed) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(position(), {8.5f, 0, 1.0f}, NavMesh::AllAreas, path));
  ASSERT_TRUE(agent->SetPath(path));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  WalkUntilStill();
  EXPECT_LE(Distance(position(), {8.5f, 0, 1.0f}), 0.52f);

  // A path planned from elsewhere is walked to its end from where the agent stands.
  ASSERT_TRUE(NavMesh::CalculatePath(west, {6.5f, 0, 1.0f}, NavMesh::AllAreas, path));
  const Vector3 here = position();
  ASSERT_TRUE(agent->SetPath(path));
  Frames(1);
  // One frame of walking covers at most 0.05 m, while the path's start lies about 7 m away on the
  // west side.
  EXPECT_LT(Distance(position(), here), 0.1f) << "no jump to the path's start";
  WalkUntilStill();
  EXPECT_LE(Distance(position(), {6.5f, 0, 1.0f}), 0.52f);

  // A default path has no valid route. Setting it is refused and also drops the path the agent
  // had.
  NavMeshPath invalid;
  EXPECT_FALSE(agent->SetPath(invalid));
  EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavAgentTest, RotationFollowsMotionOnlyWhenAskedTo) {
  // Half a second at 720 degrees per second is a full turn, so the walker can face its way from
  // whatever rotation it started with.
  agent->SetAngularSpeed(720.0f);
  agent->SetDestination({1.5f, 0, 0.5f});  // straight toward -z
  Frames(30);
  EXPECT_GT(glm::dot(walker->transform().forward(), Vec3::back), 0.95f);

  agent->SetUpdateRotation(false);
  const Quaternion before = walker->transform().rotation();
  // This goal lies in a clearly different direction, so a walker that still turned would fail the
  // angle check.
  agent->SetDestination({4.0f, 0, 5.0f});
  Frames(30);
  EXPECT_LT(Quat::Angle(before, walker->transform().rotation()), 0.01f);
}

TEST_F(NavAgentTest, FrozenGameTimeHoldsTheAgentAsItWas) {
  agent->SetDestination(east);
  Frames(10);
  const Vector3 held = position();
  const Vector3 moving = agent->velocity();
  ASSERT_GT(Length(moving), 0.0f);
  // The velocity has to survive the pause, since zero is what tells callers the agent has arrived.
  Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(position(), held);
  EXPECT_EQ(agent->velocity(), moving) << "a paused walker is not an arrived one";
  Time::SetTimeScale(1.0f);
  Frames(10);
  EXPECT_GT(Distance(position(), held), 0.1f);
}

TEST_F(NavAgentTest, IsOnTheMeshAsSoonAsEnabled) {
  // No frame has run since the agent was added, so the answer must come from enabling it and not
  // from its first update.
  EXPECT_TRUE(agent->isOnNavMesh());
  GameObject* offMesh = GameObject::Create("Lost");
  offMesh->transform().SetPosition({50, 0, 50});
  EXPECT_FALSE(offMesh->AddComponent<NavMeshAgent>()->isOnNavMesh());
}

}  // namespace
