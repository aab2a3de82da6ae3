// Stored-setting key names built from chapters, levels and hiding places.
#include <gtest/gtest.h>

#include "game/core/Enums.h"
#include "game/progress/Keys.h"

namespace {

using namespace game;

TEST(Keys, ReachedKeysCombineChapterAndLevel) {
  EXPECT_EQ(keys::Reached(keys::ChapterOne, GameQuality::Hard), "ReachedChapterOneHard");
  EXPECT_EQ(keys::Reached("ChapterFive", "Insane"), "ReachedChapterFiveInsane");
  EXPECT_EQ(keys::HidIn(HidenObjectName::Shelf), "Shelf");
}

}  // namespace
