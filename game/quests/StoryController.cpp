#include "game/quests/StoryController.h"

#include "engine/store/SettingsStore.h"
#include "engine/ui/InputAxes.h"
#include "game/localization/Localization.h"
#include "game/progress/Keys.h"

namespace game {

void StoryController::Awake() {
  if (auto* b = _cancelBtn.get()) b->onClick.Subscribe([this] { StopStory(); }, this);
  if (auto* player = _videoPlayer.get())
    player->errorReceived.Subscribe(
        [this](const std::string&) {
          if (_playing) StopStory();
        },
        this);
}

void StoryController::OnDestroy() {
  if (auto* b = _cancelBtn.get()) b->onClick.UnsubscribeOwner(this);
  if (auto* player = _videoPlayer.get()) player->errorReceived.UnsubscribeOwner(this);
}

void StoryController::Update() {
  // Esc (or the pad's Start) and Enter (or A) skip too, once pressed anew: the press that asked
  // for the story must not end it.
  if (!_playing) return;
  const bool pressed = engine::InputAxes::Get("Options") > 0.0f || engine::InputAxes::Get("Submit") > 0.0f;
  if (!pressed)
    _skipArmed = true;
  else if (_skipArmed)
    StopStory();
}

void StoryController::PlayStory(Callback callback) {
  if (!engine::Prefs::HasKey(keys::StoryWatched)) engine::Prefs::SetInt(keys::StoryWatched, 0);
  if (auto* menu = _mainMenuScreen.get()) menu->SetActive(false);
  if (auto* canvas = _canvas.get()) canvas->SetActive(true);
  // Kept before the video starts: a clip that cannot be played ends the story within Play.
  _callback = std::move(callback);
  _playing = true;
  _skipArmed = false;
  StopRoutine(_closing);
  const bool english = IsEnglish();
  engine::VideoPlayer* player = _videoPlayer.get();
  if (!player) {
    StopStory();
    return;
  }
  player->SetClip(english ? _videoEn : _videoRu);
  player->SetTargetAudioSource(0, _audioSoure.get());
  if (auto* source = _audioSoure.get()) source->volume = 1.0f;
  player->Play();
  if (!_playing) return;
  _closing = StartRoutine(CloseAfter(player->length(), english ? 1.0 : 1.5));
}

engine::Routine StoryController::CloseAfter(double length, double tail) {
  // On the real clock, as the video plays; a clip that does not state its length is waited for.
  if (length > 0.0) {
    co_await engine::WaitRealtime(length + tail);
  } else {
    co_await engine::Until([this] {
      const engine::VideoPlayer* player = _videoPlayer.get();
      return !player || !player->isPlaying();
    });
    co_await engine::WaitRealtime(tail);
  }
  StopStory();
}

void StoryController::StopStory() {
  // Taken first: the continuation may open another scene, and a second stop must not repeat it.
  Callback callback = std::move(_callback);
  _callback = nullptr;
  _playing = false;
  StopRoutine(_closing);
  if (auto* menu = _mainMenuScreen.get()) menu->SetActive(true);
  if (auto* player = _videoPlayer.get()) player->Stop();
  if (auto* canvas = _canvas.get()) canvas->SetActive(false);
  if (auto* source = _audioSoure.get()) source->Stop();
  if (callback) callback();
}

}  // namespace game
