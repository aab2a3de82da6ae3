#pragma once
// Endless blinking: the image fades out, then in, again and again, until stopped or disabled.
#include "engine/core/Component.h"
#include "game/ui/FadeImage.h"

namespace game {

class FadeAnimation : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override { Play(); }
  void OnDisable() override { Stop(); }

  void Play();
  void Stop();

  float Speed = 1.0f;

 private:
  engine::Routine Cycle();

  engine::Ref<FadeImage> _fadeImage;
  bool _stop = false;
};

}  // namespace game
