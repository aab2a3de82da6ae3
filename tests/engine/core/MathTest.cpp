/*
 * Checks rotations, transform hierarchies and random numbers against known values. The convention
 * is z forward, x right and y up: a yaw of 90 degrees turns forward to the right, and a pitch of
 * 90 turns it down. Results are compared with a tolerance, except where an exact answer is
 * expected.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerAnglesFollowYawPitchRollAndRoundTrip) {
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right);
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down) ;
  // Angles may come back in another but equal form, such as 350 as -10, so the rotations are
  // compared and not the numbers.
  for (const Vector3 e : {Vector3(10, 20, 30), Vector3(80, 200, 5), Vector3(350, 10, 270)}) {
    const Quaternion q = Quat::Euler(e);
    const Quaternion back = Quat::Euler(Quat::ToEuler(q));
    EXPECT_LT(Quat::Angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(MathTest, LookRotationAndAngles) {
  ExpectNear(Quat::LookRotation(Vector3(1, 0, 1)) * Vec3::forward, Normalized(Vector3(1, 0, 1)));
  // A zero direction has no heading and gives the identity.
  EXPECT_EQ(Quat::LookRotation(Vec3::zero), Quat::identity);
  // Looking straight up is the awkward case, since the direction is parallel to the usual up axis.
  ExpectNear(Quat::LookRotation(Vec3::up) * Vec3::forward, Vec3::up);
  EXPECT_NEAR(Angle(Vec3::forward, Vec3::back), 180.0f, 1e-3f);
  EXPECT_EQ(Angle(Vec3::zero, Vec3::up), 0.0f);
  EXPECT_NEAR(Quat::Angle(Quat::identity, Quat::Euler(0, 90, 0)), 90.0f, 1e-3f);
}

class TransformTest : public testing_support::EngineTest {};

TEST_F(TransformTest, ChildrenFollowTheirParentAndKeepTheirWorldPoseWhenReparented) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 2});
  parent->transform().SetPosition({1, 0, 0});
  parent->transform().SetRotation(Quat::Euler(0, 90, 0));
  // The parent's yaw turns the local offset (0, 0, 2) into (2, 0, 0), and its position adds (1, 0,
  // 0).
  ExpectNear(child->transform().position(), {3, 0, 0});
  ExpectNear(child->transform().forward(), Vec3::right);

  GameObject* other = GameObject::Create("O");
  other->transform().SetPosition({0, 5, 0});
  child->transform().SetParent(&other->transform());
  ExpectNear(child->transform().position(), {3, 0, 0});
  // The world position is kept, so the new parent's height of 5 shows up as -5.
  ExpectNear(child->transform().localPosition(), {3, -5, 0});
  EXPECT_FALSE(other->transform().SetParent(&child->transform())) << "no cycles";

  child->transform().LookAt(Vector3(3, 0, 10));
  ExpectNear(child->transform().forward(), Vec3::forward);
  ExpectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, RandomRangesAndSeeds) {
  RandomSource a(7);
  RandomSource b(7);
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    // Whole-number ranges leave out the upper end, so the values are 0, 1 and 2. The float range
    // below may include its top.
    const int v = a.Range(0, 3);
    EXPECT_EQ(v, b.Range(0, 3));
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
    sawHigh |= v == 2;
    const float f = a.Range(-1.0f, 1.0f);
    // The result is dropped on purpose: both sources must draw equally often to stay in step.
    b.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range answers its lower end";
  Random::InitState(3);
  const int first = Random::Range(0, 1000000);
  Random::InitState(3);
  EXPECT_EQ(Random::Range(0, 1000000), first);
}

}  // namespace
