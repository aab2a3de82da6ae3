#pragma once
// Fades one image or text in and out in real time, so fades also run while the game is paused.
// The colour it had when created is the colour it fades up to; red, green and blue never change.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class FadeImage : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void Awake() override;

  // From alpha 0 up to the starting alpha at `speed` alpha units per real second, then `callback`.
  void In(float speed, Callback callback = {});
  // From the starting alpha down to 0, then `callback`.
  void Out(float speed, Callback callback = {});
  // The starting colour back.
  void Reset();

  // The fade steps themselves, for another object to run (the screen fader runs them on itself).
  engine::Routine FadeIn(float speed, Callback callback);
  engine::Routine FadeOut(float speed, Callback callback);

  // Fade the image rather than the text (forced off when the object has no image).
  bool _fadeImage = true;
  engine::Color StartColor() const { return _startColor; }

 private:
  engine::Graphic* Target() const;
  void SetAlpha(float alpha);

  engine::Color _startColor;
  engine::Ref<engine::Image> _thisImage;
  engine::Ref<engine::Text> _thisText;
  bool _captured = false;
};

}  // namespace game
