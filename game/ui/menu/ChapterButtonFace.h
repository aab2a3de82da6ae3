#pragma once
// The face of a chapter button of the chapter panel: its label bright while usable, dimmed while
// unusable, and an hourglass while waiting; a mark says when the chapter was reached at the level
// chosen now.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/progress/RestartChapterBtn.h"

namespace game {

class ChapterButtonFace : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Show(RestartChapterBtn::Look look);

  engine::Ref<RestartChapterBtn> _button;
  engine::Ref<engine::Text> _label;
  // Shown when the chapter counts as reached (may be empty).
  engine::Ref<engine::GameObject> _reachedMark;
  // Shown while the button waits (may be empty).
  engine::Ref<engine::GameObject> _waitingMark;
};

}  // namespace game
