#pragma once
// The win panel after the last chapter: three buttons restart the game at Normal, Hard or Insane;
// Insane stays locked until it has been earned, and a marker shows the level just played.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Enums.h"
#include "game/localization/LocalizatedSprite.h"

namespace game {

class WinScreenUIController : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool IsShown() const;
  void RestartNormal() { Restart(GameQuality::Normal); }
  void RestartHard() { Restart(GameQuality::Hard); }
  void RestartInsame() { Restart(GameQuality::Insane); }
  void LocalizationUpdate();

  engine::Event<> OnRestartButtonClick;

  engine::Ref<engine::Button> _restartNormalButton;
  LocalizatedSprite _restartNormal;
  engine::Ref<engine::Button> _restartHardButton;
  LocalizatedSprite _restartHard;
  engine::Ref<engine::Button> _restartInsaneButton;
  LocalizatedSprite _restartInsane, _restartInsaneLocked;
  engine::Ref<engine::Image> _winImg;
  LocalizatedSprite _win;
  engine::Ref<engine::GameObject> _screen;
  // The click the buttons make (the audio service plays it).
  std::shared_ptr<const engine::AudioClip> _buttonClick;

 private:
  void Restart(GameQuality quality);
  static void SetLabel(engine::Button* button, const LocalizatedSprite& label);
  static void SetMarker(engine::Button* button, bool shown);

  bool _shownEarly = false;
};

}  // namespace game
