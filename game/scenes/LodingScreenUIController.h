#pragma once
// The loading scene's screen: fades in over everything, shows a bar while the game level loads
// under a frozen clock, then asks the player to tap (click, key or button) before it fades out,
// lets time run and removes its scene. Fades run in real time, so they work while time stands.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"

namespace game {

class LodingScreenUIController : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void Awake() override;
  // Once the level is in, any key or pad button taps as well (the "AnyKey" input axis).
  void Update() override;

  // Fades in, then calls `OnFadeIn` (which may be empty).
  void Shown(Callback OnFadeIn);
  // Follows the load: the bar shows its progress, and once it is done the continue area shows and
  // SceneLoadingFinishedEvent is raised. Nothing without an operation or a bar.
  void AddProgress(std::shared_ptr<engine::AsyncOperation> progress);
  // With tap to continue: the caption replaces the bar and the screen waits for the tap.
  // Without: fades out (the screen goes inactive) and then calls `OnFadeOut`.
  void Hide(Callback OnFadeOut);
  // Alpha per second of real time.
  void SetFadeSpeed(float speed) { _fadeSpeed = speed; }

  // The player's tap: time runs again, the screen fades out and the loading scene is removed.
  void Continue();

  // Scene references.
  engine::Ref<engine::Slider> _progressBar;  // 0…100
  engine::Ref<engine::Button> _continueBtn;
  engine::Ref<engine::GameObject> _loadingImg;
  engine::Ref<engine::Text> _tapTxt;
  LocalizatedText _tapLocalizated;
  bool _useTapToContinue = true;

  engine::Event<Callback> SceneLoadingFinishedEvent;

  // Whether a fade is running now, and the screen's alpha (for tests and the state dump).
  bool Fading() const { return IsRunning(_fade); }
  float Alpha() const;

 private:
  engine::Routine Fade(float from, float to, bool deactivateAtEnd, Callback done);
  engine::Routine Follow(std::shared_ptr<engine::AsyncOperation> progress);
  void StartFade(float from, float to, bool deactivateAtEnd, Callback done);

  engine::Ref<engine::CanvasGroup> _fadeCanvas;
  float _fadeSpeed = 2.0f;
  engine::RoutineHandle _fade;
  engine::RoutineHandle _follow;
  bool _continued = false;
};

}  // namespace game
