#pragma once
// A full-screen image that fades the view to black and back (one per scene).
#include <functional>

#include "engine/ui/Image.h"
#include "game/core/SceneSingelton.h"
#include "game/ui/FadeImage.h"

namespace game {

class ScreenFader : public SceneSingelton<ScreenFader> {
 public:
  void Awake() override;

  // Shows the image and fades it in; `callback` may be empty.
  void In(std::function<void()> callback = {});
  // Fades it out, hides it, then always runs `callback`.
  void Out(std::function<void()> callback);

  engine::Ref<engine::Image> _thisImg;
  engine::Ref<FadeImage> _fadeImage;
  float OutSpeed = 0.5f;
};

}  // namespace game
