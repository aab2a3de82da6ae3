#pragma once
// A chapter button of the main menu's chapter panel. Its face has three looks: usable, unusable
// and waiting; only a click on the usable look starts its chapter. A chapter counts as reached at
// the current level once the chapter before it was completed at that level; "Continue" once a
// run at this level has completed chapter one.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/Enums.h"

namespace game {

class RestartChapterBtn : public engine::Component {
 public:
  enum class Look { Usable, Unusable, Waiting };

  void Awake() override;
  void OnDestroy() override;

  bool chapterReached() const;
  // Usable look, but only for a reached chapter.
  void ActivateBtn();
  // Usable look whatever the rule says.
  void ForceActivateBtn() { SetLook(Look::Usable); }
  // Waiting look, but only for a reached chapter.
  void LoadingBtn();
  void DeactivateBtn() { SetLook(Look::Unusable); }
  // A click on the button's face.
  void Click();

  ChapterNumber Chapter() const { return _chapter; }
  Look StateLook() const { return _look; }

  engine::Event<ChapterNumber> OnUseBtnClick;
  // The face follows this (the state button's three looks).
  engine::Event<Look> OnLookChanged;

  // Scene data.
  ChapterNumber _chapter = ChapterNumber::One;
  engine::Ref<engine::Button> _btn;

 private:
  void SetLook(Look look);

  Look _look = Look::Unusable;
};

}  // namespace game
