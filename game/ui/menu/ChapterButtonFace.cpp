/*
 * Mirrors the state of a chapter button: look changes arrive by event, and each enabling reads the
 * current look, which covers changes made before the subscription.
 */
#include "game/ui/menu/ChapterButtonFace.h"

#include "engine/core/GameObject.h"

namespace game {

void ChapterButtonFace::Awake() {
  if (auto* button = _button.get())
    button->OnLookChanged.Subscribe([this](RestartChapterBtn::Look look) { Show(look); }, this);
}

void ChapterButtonFace::OnEnable() {
  if (auto* button = _button.get()) Show(button->StateLook());
}

void ChapterButtonFace::OnDestroy() {
  if (auto* button = _button.get()) button->OnLookChanged.UnsubscribeOwner(this);
}

void ChapterButtonFace::Show(RestartChapterBtn::Look look) {
  // Only Unusable dims the label; a waiting button stays at full alpha.
  if (auto* label = _label.get()) label->color.a = look == RestartChapterBtn::Look::Unusable ? 0.45f : 1.0f;
  if (auto* mark = _waitingMark.get()) mark->SetActive(look == RestartChapterBtn::Look::Waiting);
  // Read from the button itself, since the look does not carry it.
  if (auto* mark = _reachedMark.get()) {
    const RestartChapterBtn* button = _button.get();
    mark->SetActive(button && button->chapterReached());
  }
}

}  // namespace game
