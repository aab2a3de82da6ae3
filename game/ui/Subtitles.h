#pragma once
// Captions for every voice line: the speaker and the words, in the current language, at the
// bottom of the screen; for a voice from off screen an arrow on the side it comes from. The
// switch is a stored option ("SubtitlesEnabled": "ON" or "OFF", on when absent).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Localization;

class Subtitles {
 public:
  static constexpr std::string_view kKey = "SubtitlesEnabled";
  static bool Enabled();
  static void SetEnabled(bool enabled);

  struct Caption {
    LocalizatedText speaker;
    LocalizatedText words;
  };
  // The caption of a voice line by its clip's name ("butcher_detect_1"), or null.
  static const Caption* Find(std::string_view clipName);
  // Every caption by its clip's name.
  static const std::map<std::string, Caption, std::less<>>& Captions();
};

class SubtitleController : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Say(const engine::AudioClip& clip, const engine::AudioSource& source);
  void Clear();
  // What the caption reads now ("" while none).
  std::string Shown() const;
  // -1 off to the left, 1 off to the right, 0 in view (or the player's own voice).
  int Direction() const { return _direction; }

  engine::Ref<engine::Text> _text;
  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::GameObject> _leftArrow;
  engine::Ref<engine::GameObject> _rightArrow;
  // The listener: the direction of a voice is taken from here.
  engine::Ref<engine::GameObject> _camera;

 private:
  void Redraw();
  engine::Routine HideAfter(float seconds);

  const Subtitles::Caption* _caption = nullptr;
  int _direction = 0;
  engine::RoutineHandle _hide;
  engine::Ref<Localization> _localization;
};

}  // namespace game
