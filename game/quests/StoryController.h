#pragma once
// The story told before the first new game: a narrated video in the player's language. It covers
// the menu with its screen, and when the video is over (or the player skips it) gives the menu
// back and runs the continuation it was given. Starting it marks the story as seen
// ("StoryWatched").
//
// The menu comes back one second after the English clip's length and a second and a half after
// the Russian one's (its narration runs longer), counted on the clock the video plays on. A clip
// that cannot be played ends the story at once: the player's one warning says why.
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace game {

class StoryController : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void PlayStory(Callback callback);
  void StopStory();
  bool IsPlaying() const { return _playing; }

  // Scene references.
  engine::Ref<engine::VideoPlayer> _videoPlayer;
  std::shared_ptr<const engine::VideoClip> _videoRu;
  std::shared_ptr<const engine::VideoClip> _videoEn;
  engine::Ref<engine::AudioSource> _audioSoure;
  engine::Ref<engine::GameObject> _mainMenuScreen;
  engine::Ref<engine::GameObject> _canvas;
  engine::Ref<engine::Button> _cancelBtn;

 private:
  engine::Routine CloseAfter(double length, double tail);

  Callback _callback;
  engine::RoutineHandle _closing;
  bool _playing = false;
  bool _skipArmed = false;
};

}  // namespace game
