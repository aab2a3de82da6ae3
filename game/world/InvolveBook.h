#pragma once
// A book on a shelf or a desk: it opens (animation and sound), the book reader shows its pages a
// moment later, and when the reader closes it shuts again and can be read once more. Each reading
// counts toward the readers' achievements, up to seven readings.
#include <string>

#include "game/core/Enums.h"
#include "game/world/Book.h"
#include "game/world/InvolveComponent.h"

namespace game {

class InvolveBook : public InvolveComponent {
 public:
  void Involve(bool makeNoize, Callback callback) override;

  // Scene data.
  std::string _animationTrigger = "Open";  // an animator bool: true while open
  Book _book;
  float _involveCallbackDelay = 0.0f;  // seconds before the reader opens
  std::string _id = "Book-";           // the stored counter of readings
  Achievements::AchievementID _findAchievement = Achievements::AchievementID::Literatemonster;
  Achievements::AchievementID _butchedBookAchievement = Achievements::AchievementID::Pinkerton;

 private:
  void RecordProgress();
  void OpenReader();
  void ReaderClosed();
  engine::Routine OpenReaderLater();
};

}  // namespace game
