/*
 * Runs two full-screen readers, one for a note's text and one for a book's pages. Each fills its
 * widgets and sets the time scale to 0 on opening, then hides its screen and sets it back to 1 on
 * closing. Their buttons are subscribed with this as owner and released in OnDestroy.
 */
#include "game/ui/NoteUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/UIClickAudio.h"
#include "game/world/Book.h"

namespace game {

void NoteUIController::Start() {
  if (auto* b = exitButton.get()) b->onClick.Subscribe([this] { Close(); }, this);
}

void NoteUIController::OnDestroy() {
  if (auto* b = exitButton.get()) b->onClick.UnsubscribeOwner(this);
}

void NoteUIController::Open(const std::string& note) {
  if (auto* s = screen.get()) s->SetActive(true);
  if (auto* t = text.get()) t->text = note;
  engine::Time::SetTimeScale(0.0f);
}

void NoteUIController::Close() {
  if (auto* s = screen.get()) s->SetActive(false);
  // The scale becomes 1 whatever it was before Open; no earlier value is stored.
  engine::Time::SetTimeScale(1.0f);
}

bool NoteUIController::IsShown() const {
  auto* s = screen.get();
  return s && s->activeInHierarchy();
}

void BookReadUIController::Awake() {
  for (auto* b : {_backBtn1.get(), _backBtn2.get()})
    if (b) {
      b->onClick.Subscribe([this] { Hide(); }, this);
      UIClickAudio::Attach(*b, _buttonClick);
    }
}

void BookReadUIController::OnDestroy() {
  for (auto* b : {_backBtn1.get(), _backBtn2.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
}

void BookReadUIController::Shown(const Book& book, std::function<void()> callback) {
  // A callback still waiting from an earlier book is replaced without being run.
  _callback = std::move(callback);
  if (auto* s = _screen.get()) s->SetActive(true);
  if (auto* t = _leftPage.get()) t->text = book.LeftPage();
  if (auto* t = _rightPage.get()) t->text = book.RightPage();
  if (auto* picture = _picture.get()) {
    picture->sprite = book.Picture();
    // The same image object serves one book after another, so it must be switched back on as well
    // as off.
    picture->gameObject().SetActive(book.Picture() != nullptr);
  }
  engine::Time::SetTimeScale(0.0f);
}

void BookReadUIController::Hide() {
  // The callback may open something else: take it first, so it runs once.
  auto callback = std::move(_callback);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  _callback = nullptr;
  if (callback) callback();
  if (auto* s = _screen.get()) s->SetActive(false);
  engine::Time::SetTimeScale(1.0f);
}

bool BookReadUIController::IsShown() const {
  auto* s = _screen.get();
  return s && s->activeInHierarchy();
}

}  // namespace game
