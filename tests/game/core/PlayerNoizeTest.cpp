/*
 * Checks that a noise request reaches a subscriber, does nothing without one, and does not cross
 * over to a new engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/PlayerNoize.h"
#include "tests/support/StoredSettingsFixture.h"

namespace {

class PlayerNoizeTest : public testing_support::StoredSettingsTest {};

TEST_F(PlayerNoizeTest, RequestsReachTheSubscribedPlayerOfThisEngineOnly) {
  game::PlayerNoize::MakeNoize();  // nobody listening: nothing happens
  std::vector<bool> heard;
  game::PlayerNoize::OnMakeNoize().Subscribe([&](bool noize) { heard.push_back(noize); });
  game::PlayerNoize::MakeNoize();
  EXPECT_EQ(heard, std::vector<bool>{true});

  // Cleared first, so the old engine is gone before the new one is built; a direct assignment
  // would construct the second while the first still lived.
  engine_ = nullptr;
  engine_ = std::make_unique<engine::Engine>();
  game::PlayerNoize::MakeNoize();
  EXPECT_EQ(heard.size(), 1u) << "a player of the previous engine is not called";
}

}  // namespace
