#pragma once
// The story told before the first new game. It covers the menu with its screen, plays the story
// in the player's language, and when it ends (or the player skips it) gives the menu back and runs
// the continuation it was given. Starting it marks the story as seen ("StoryWatched").
//
// The story is a narrated sequence of pages; its length is the sum of the pages' times. The menu
// comes back one second after the English story ends and a second and a half after the Russian
// one (its narration runs longer).
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"

namespace game {

struct StoryPage {
  LocalizatedText text;
  float seconds = 4.0f;
  // The narration of the page in each language (either may be empty).
  std::shared_ptr<const engine::AudioClip> voiceEn, voiceRu;
};

class StoryController : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void Awake() override;
  void OnDestroy() override;

  void PlayStory(Callback callback);
  void StopStory();
  bool IsPlaying() const { return _playing; }
  // Seconds the story of the current language runs.
  float StoryLength() const;

  // Scene references.
  engine::Ref<engine::GameObject> _mainMenuScreen;
  engine::Ref<engine::GameObject> _canvas;
  engine::Ref<engine::Button> _cancelBtn;
  engine::Ref<engine::AudioSource> _audioSoure;
  engine::Ref<engine::Text> _pageText;
  std::vector<StoryPage> _pages;

  // The page shown now, from 0 (-1 while no story plays).
  int CurrentPage() const { return _page; }

 private:
  engine::Routine Tell();
  void ShowPage(int page);

  Callback _callback;
  engine::RoutineHandle _telling;
  int _page = -1;
  bool _playing = false;
};

}  // namespace game
