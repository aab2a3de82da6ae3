/*
 * Decides from the stored keys whether a chapter may be started and passes allowed clicks on. Each
 * change of look goes through SetLook, which keeps the button's interactable state and the
 * listeners in step with it.
 */
#include "game/progress/RestartChapterBtn.h"

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/ComplexityController.h"
#include "game/progress/Keys.h"

namespace game {

using engine::Prefs;

void RestartChapterBtn::Awake() {
  if (!_btn) _btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
  if (auto* button = _btn.get()) button->onClick.Subscribe([this] { Click(); }, this);
}

void RestartChapterBtn::OnDestroy() {
  if (auto* button = _btn.get()) button->onClick.UnsubscribeOwner(this);
}

bool RestartChapterBtn::chapterReached() const {
  const std::string_view level = NameOf(ComplexityController::Complexity());
  switch (_chapter) {
    case ChapterNumber::One: return true;
    // A chapter looks up its predecessor's key at the current level, so Two done at one level does
    // not open Three at another.
    case ChapterNumber::Two: return Prefs::HasKey(keys::Reached(keys::ChapterOne, level));
    case ChapterNumber::Three: return Prefs::HasKey(keys::Reached(keys::ChapterTwo, level));
    case ChapterNumber::Fourth: return Prefs::HasKey(keys::Reached(keys::ChapterThree, level));
    case ChapterNumber::Five: return Prefs::HasKey(keys::Reached(keys::ChapterFourth, level));
    case ChapterNumber::Continue:
      // Both must hold: chapter one done in the current save, and that save made at the level now
      // selected.
      return Prefs::HasKey(keys::ChapterOne) && Prefs::GetString(keys::ContinueQuality) == level;
    case ChapterNumber::Ghost: return false;
  }
  return false;
}

// An unreached chapter keeps the look it had; it is not set to unusable here.
void RestartChapterBtn::ActivateBtn() {
  if (chapterReached()) SetLook(Look::Usable);
}

void RestartChapterBtn::LoadingBtn() {
  if (chapterReached()) SetLook(Look::Waiting);
}

void RestartChapterBtn::SetLook(Look look) {
  _look = look;
  if (auto* button = _btn.get()) button->SetInteractable(look == Look::Usable);
  OnLookChanged.Invoke(look);
}

void RestartChapterBtn::Click() {
  // Click can also be called directly, so the look is checked again besides the button's own
  // interactable state.
  if (_look != Look::Usable) return;
  engine::Log::Info("show ads");
  OnUseBtnClick.Invoke(_chapter);
}

}  // namespace game
