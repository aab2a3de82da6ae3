/*
 * Checks the random identifiers for shape, for no immediate repeats and for repeatability from a
 * seed, then checks that TransformSnap copies its target's position. The fixture supplies the
 * engine, and Frames steps it so that components get their updates. Identifiers draw on the
 * engine's shared random state, so seeding that state decides the sequence.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/IdFactory.h"
#include "game/core/TransformSnap.h"
#include "tests/support/StoredSettingsFixture.h"

using namespace game;

namespace {

class IdFactoryTest : public testing_support::StoredSettingsTest {};

TEST_F(IdFactoryTest, LongRunHasNoEqualNeighboursAndOnlyAllowedCharacters) {
  std::string previous;
  for (int i = 0; i < 20000; ++i) {
    const std::string id = IdFactory::RandomString();
    ASSERT_EQ(id.size(), 8u);
    ASSERT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos) << id;
    // Only neighbours are compared; an identifier that returns later in the run would pass.
    ASSERT_NE(id, previous);
    previous = id;
  }
}

TEST_F(IdFactoryTest, ASeedGivesTheSameIdentifiers) {
  // Two identifiers are taken per seeding, which shows that the sequence repeats and not just its
  // first value.
  engine::Random::InitState(42);
  const std::string a = IdFactory::RandomString();
  const std::string b = IdFactory::RandomString();
  engine::Random::InitState(42);
  EXPECT_EQ(IdFactory::RandomString(), a);
  EXPECT_EQ(IdFactory::RandomString(), b);
}

TEST_F(IdFactoryTest, TransformSnapFollowsThePositionOnly) {
  auto* target = engine::GameObject::Create("Target");
  auto* follower = engine::GameObject::Create("Follower");
  auto* snap = follower->AddComponent<TransformSnap>();
  // Differs from the target's 90 degrees, so a copied rotation would show: w is about 0.966 for 30
  // degrees and 0.707 for 90.
  const engine::Quaternion ownRotation = engine::Quat::Euler({0.0f, 30.0f, 0.0f});
  follower->transform().SetRotation(ownRotation);
  Frames(1);
  EXPECT_EQ(follower->transform().position(), engine::Vector3(0, 0, 0)) << "no target: stays put";

  snap->_target = target;
  target->transform().SetPosition({1.0f, 2.0f, 3.0f});
  target->transform().SetRotation(engine::Quat::Euler({0.0f, 90.0f, 0.0f}));
  Frames(1);
  const engine::Vector3 p = follower->transform().position();
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_FLOAT_EQ(p.z, 3.0f);
  const engine::Quaternion r = follower->transform().rotation();
  // A quaternion and its negation describe the same rotation, so the signs are dropped before
  // comparing.
  EXPECT_NEAR(std::abs(r.w), std::abs(ownRotation.w), 1e-5f);
  EXPECT_NEAR(std::abs(r.y), std::abs(ownRotation.y), 1e-5f);

  engine::Destroy(target);
  Frames(2);
  EXPECT_FLOAT_EQ(follower->transform().position().x, 1.0f) << "a destroyed target is ignored";
}

}  // namespace
