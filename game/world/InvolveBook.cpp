/*
 * A reading runs from Involve through a delayed routine to the reader, and ends in ReaderClosed,
 * which reverses the animation and turns the collider back on. The caller's callback runs straight
 * away, before the reader opens. With no UI controller, OpenReader goes directly to ReaderClosed,
 * so the book does not stay open with its collider off.
 */
#include "game/world/InvolveBook.h"

#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
// Readings beyond this count change nothing.
constexpr int kLastCountedReading = 6;
}  // namespace

void InvolveBook::Involve(bool /*makeNoize*/, Callback callback) {
  if (!HaveInvolvePermission()) return;
  RecordProgress();
  _monoHelper.PlayAnimation(_animationTrigger, true);
  _monoHelper.PlayAudio();
  if (callback) callback();
  _monoHelper.ColliderEnable(false);
  StartRoutine(OpenReaderLater());
  OnInvoledEvent();
}

void InvolveBook::RecordProgress() {
  using engine::Prefs;
  // The stored count stops at 7: a stored 6 still passes and is raised to 7, and 7 is then turned
  // away.
  if (Prefs::HasKey(_id) && Prefs::GetInt(_id) > kLastCountedReading) return;
  auto* achievements = AchievementsSystem::Instance();
  if (achievements && _findAchievement != Achievements::AchievementID::None) achievements->SetCompleted(_findAchievement);
  const int count = Prefs::GetInt(_id, 0) + 1;
  Prefs::SetInt(_id, count);
  if (achievements && _butchedBookAchievement != Achievements::AchievementID::None)
    achievements->ChangeCompletness(_butchedBookAchievement, count);
}

engine::Routine InvolveBook::OpenReaderLater() {
  co_await engine::Wait(_involveCallbackDelay);
  OpenReader();
}

void InvolveBook::OpenReader() {
  if (auto* ui = UIController::Instance()) {
    // The reader may outlast the book, so the closing callback looks the book up through a Ref and
    // does nothing if it is gone.
    engine::Ref<InvolveBook> self(this);
    ui->ShownBook(&_book, [self] {
      if (auto* book = self.get()) book->ReaderClosed();
    });
  } else {
    ReaderClosed();
  }
}

void InvolveBook::ReaderClosed() {
  _monoHelper.PlayAnimation(_animationTrigger, false);
  _monoHelper.PlayAudio();
  _monoHelper.ColliderEnable(true);
}

}  // namespace game
