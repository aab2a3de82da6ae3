/*
 * Tells the story page by page over the menu, then hands control back through a callback.
 * PlayStory swaps the screens and starts the Tell routine, which shows each page for its set time.
 * Both the end of Tell and the cancel button finish in StopStory, so the clean-up and the callback
 * are the same either way.
 */
#include "game/ui/menu/StoryController.h"

#include "engine/store/SettingsStore.h"
#include "game/localization/Localization.h"
#include "game/progress/Keys.h"

namespace game {

void StoryController::Awake() {
  if (auto* b = _cancelBtn.get()) b->onClick.Subscribe([this] { StopStory(); }, this);
}

void StoryController::OnDestroy() {
  if (auto* b = _cancelBtn.get()) b->onClick.UnsubscribeOwner(this);
}

float StoryController::StoryLength() const {
  float seconds = 0.0f;
  // Sums the pages only; the short pause Tell adds after the last page is not included.
  for (const StoryPage& page : _pages) seconds += page.seconds;
  return seconds;
}

void StoryController::PlayStory(Callback callback) {
  // Creates the key only when it is absent, so a value already stored survives a replay.
  if (!engine::Prefs::HasKey(keys::StoryWatched)) engine::Prefs::SetInt(keys::StoryWatched, 0);
  if (auto* menu = _mainMenuScreen.get()) menu->SetActive(false);
  if (auto* canvas = _canvas.get()) canvas->SetActive(true);
  if (auto* source = _audioSoure.get()) source->volume = 1.0f;
  _callback = std::move(callback);
  _playing = true;
  // Ends any telling still under way, so two routines never turn pages at once.
  StopRoutine(_telling);
  _telling = StartRoutine(Tell());
}

void StoryController::ShowPage(int page) {
  // Recorded even when the page is out of range, in which case text and voice stay as they were.
  _page = page;
  if (page < 0 || page >= static_cast<int>(_pages.size())) return;
  const StoryPage& p = _pages[static_cast<std::size_t>(page)];
  if (auto* text = _pageText.get()) text->text = p.text.ToString();
  const auto& voice = IsEnglish() ? p.voiceEn : p.voiceRu;
  // A page without a voice in the current language still shows its text, and its time on screen
  // does not depend on the clip.
  if (auto* source = _audioSoure.get(); source && voice) {
    source->SetClip(voice);
    source->Play();
  }
}

engine::Routine StoryController::Tell() {
  // Read once, so the closing pause follows the language at the start, while ShowPage checks the
  // language anew for each page.
  const bool english = IsEnglish();
  for (int i = 0; i < static_cast<int>(_pages.size()); ++i) {
    ShowPage(i);
    co_await engine::Wait(_pages[static_cast<std::size_t>(i)].seconds);
  }
  co_await engine::Wait(english ? 1.0 : 1.5);
  StopStory();
}

void StoryController::StopStory() {
  // Taken first: the continuation may open another scene, and a second stop must not repeat it.
  Callback callback = std::move(_callback);
  // A move need not leave the source empty, so it is cleared outright.
  _callback = nullptr;
  _playing = false;
  StopRoutine(_telling);
  if (auto* menu = _mainMenuScreen.get()) menu->SetActive(true);
  if (auto* canvas = _canvas.get()) canvas->SetActive(false);
  if (auto* source = _audioSoure.get()) source->Stop();
  _page = -1;
  // Called last, when the menu is back, the sound stopped and the page reset, so the callback may
  // start another story without this clean-up undoing it.
  if (callback) callback();
}

}  // namespace game
