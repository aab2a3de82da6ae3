#pragma once
// Fades a whole canvas group in and out in real time (panels that appear over a paused game).
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class FadeCanvas : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void Awake() override;

  // Activates the object if needed, then alpha 0 → 1; `callback` once it passes 1.
  void In(Callback callback = {});
  // Alpha 1 → 0; once it drops below 0 the object is deactivated when asked, then `callback`.
  void Out(bool disableOnFadeOut, Callback callback = {});

  float Speed = 2.0f;  // alpha units per real second

 private:
  engine::Routine FadeIn(Callback callback);
  engine::Routine FadeOut(Callback callback);
  engine::CanvasGroup* Group();

  engine::Ref<engine::CanvasGroup> _thisCanvasGroup;
  bool _disableOnFadeOut = false;
};

}  // namespace game
