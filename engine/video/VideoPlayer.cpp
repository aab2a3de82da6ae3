/*
 * Runs playback from one clock. Play prepares the clip, shows the first frame and starts the
 * sound; each Update then moves the clock, pulls it toward the sound's position, shows the frames
 * that are due and looks for the end. A clip that cannot go on ends in Fail, which closes the
 * decoder, so callers return at once when Prepare or ShowFramesUpTo answers false. Events are
 * raised after the state has been updated, since a handler may call back into the player.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAssets.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {

// Seconds the picture may run apart from its sound before it jumps to it; a smaller gap is closed
// gently (a tenth of it each frame), so the jitter of a device's position never shows.
constexpr double kSnapToSound = 0.2;
// About 33 ms. A gap of 0.02 s is left alone, one of 0.1 s moves the clock by 0.01 s in that
// Update, and one of 0.3 s sets it to the sound's position.
constexpr double kNudgeToSound = 1.0 / 30.0;
// A frame shows once the clock reaches its time; this much early still counts (rounding of the
// frame steps).
constexpr double kFrameSlack = 1e-4;
// A file whose picture and sound both end this much before the length it states was cut short.
constexpr double kCutShort = 0.5;

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

}  // namespace

VideoPlayer::VideoPlayer() : decoder_(std::make_unique<VideoDecoder>()) {}

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other),
      targetImage(other.targetImage),
      aspectRatio(other.aspectRatio),
      isLooping(other.isLooping),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      audioTarget_(other.audioTarget_),
      decoder_(std::make_unique<VideoDecoder>()) {}

VideoPlayer::~VideoPlayer() = default;

// Stop runs while the old sound is still set, because SoundIsOurs compares against sound_. failed_
// is cleared after it, as a rewind that fails inside Stop sets the flag and would block the new
// clip.
void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
  Stop();
  decoder_->Close();
  clip_ = std::move(clip);
  sound_ = nullptr;
  prepared_ = false;
  failed_ = false;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
  if (track != 0) return;  // one controlled track
  if (SoundIsOurs()) audioTarget_->Stop();
  audioTarget_ = source;
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const { return track == 0 ? audioTarget_.get() : nullptr; }

bool VideoPlayer::isPrepared() const { return prepared_; }
double VideoPlayer::length() const { return decoder_->isOpen() ? decoder_->info().length : 0.0; }
std::int64_t VideoPlayer::frame() const { return decoder_->framesShown() - 1; }
double VideoPlayer::frameRate() const { return decoder_->info().frameRate; }
int VideoPlayer::width() const { return decoder_->info().width; }
int VideoPlayer::height() const { return decoder_->info().height; }

bool VideoPlayer::Prepare() {
  if (prepared_) return true;
  if (failed_) return false;
  if (!clip_) {
    Fail("no clip is set");
    return false;
  }
  if (std::string error = decoder_->Open(clip_->path); !error.empty()) {
    Fail(error);
    return false;
  }
  if (decoder_->info().hasSound) {
    std::string error;
    sound_ = decoder_->DecodeSound(clip_->name, &error);
    if (!sound_) {
      Fail("its sound: " + error);
      return false;
    }
  }
  // Decodes the first frame without making it current, so a file with no usable picture fails here
  // and Play still finds that frame waiting.
  if (!decoder_->PeekTime()) {
    Fail(decoder_->error().empty() ? "it holds no frame" : decoder_->error());
    return false;
  }
  prepared_ = true;
  prepareCompleted.Invoke();
  return true;
}

void VideoPlayer::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled video player on " + gameObject().name());
    return;
  }
  if (playing_ || !Prepare()) return;
  if (paused_) {
    paused_ = false;
    playing_ = true;
    if (SoundIsOurs()) audioTarget_->UnPause();
    return;
  }
  playing_ = true;
  if (!ShowFramesUpTo(clock_)) return;
  StartSound();
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  if (SoundIsOurs()) audioTarget_->Pause();
}

void VideoPlayer::Stop() {
  const bool wasRunning = playing_ || paused_ || clock_ > 0.0;
  playing_ = paused_ = false;
  clock_ = 0.0;
  pictureEnd_ = 0.0;
  if (SoundIsOurs()) audioTarget_->Stop();
  if (wasRunning && prepared_ && !decoder_->Rewind()) {
    // The file cannot be read from its start again.
    Fail("it cannot be rewound");
  }
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

// The source may have been given another clip since; comparing the clips keeps the player from
// stopping, pausing or following a sound that is not its own.
bool VideoPlayer::SoundIsOurs() const {
  const AudioSource* source = audioTarget_.get();
  return source && sound_ && source->clip() == sound_;
}

void VideoPlayer::StartSound() {
  AudioSource* source = audioTarget_.get();
  if (!source || !sound_) return;
  source->SetClip(sound_);
  // Looping is left to ReachedEnd, which is reached only once the source stops by itself.
  source->loop = false;
  source->SetTime(static_cast<float>(clock_));
  source->Play();
}

// Makes every frame due by the given time current in turn. At 25 frames per second, a step from 0
// to 0.1 s passes the frames at 0.04 and 0.08, converts only the second and sets pictureEnd_ to
// 0.12.
bool VideoPlayer::ShowFramesUpTo(double seconds) {
  bool advanced = false;
  double shownAt = 0.0;
  while (std::optional<double> next = decoder_->PeekTime()) {
    if (*next > seconds + kFrameSlack) break;
    shownAt = *next;
    decoder_->Advance();
    advanced = true;
  }
  // PeekTime is empty both at the end and when the data broke; only error() tells the two apart.
  if (!decoder_->error().empty()) {
    Fail(decoder_->error());
    return false;
  }
  if (advanced) {
    // Only the newest frame is converted: frames passed over in a long step are never seen.
    texture_ = decoder_->CurrentPicture();
    const double rate = decoder_->info().frameRate;
    pictureEnd_ = shownAt + (rate > 0.0 ? 1.0 / rate : 0.0);
    if (RawImage* image = targetImage.get(); image && texture_) image->texture = texture_;
  }
  FitTarget();
  return true;
}

void VideoPlayer::FitTarget() {
  RawImage* image = targetImage.get();
  if (aspectRatio != VideoAspectRatio::FitInside || !image || !texture_ || texture_->height <= 0) return;
  RectTransform* rect = image->rectTransform();
  const RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!parent) return;
  // Followed every frame, so a window resized mid-story keeps the picture whole.
  const Vector2 room = parent->size();
  const float aspect = static_cast<float>(texture_->width) / static_cast<float>(texture_->height);
  Vector2 size{room.x, room.x / aspect};
  // Full width is tried first. A 16:9 picture in a 1000 by 450 parent would be 562.5 high, so the
  // height becomes 450 and the width 800.
  if (size.y > room.y) size = {room.y * aspect, room.y};
  rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(0.5f);
  rect->anchoredPosition = Vector2(0.0f);
  rect->sizeDelta = size;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  clock_ += Time::unscaledDeltaTime();
  if (SoundIsOurs() && audioTarget_->isPlaying()) {
    const double heard = audioTarget_->time();
    const double drift = heard - clock_;
    if (std::abs(drift) > kSnapToSound)
      clock_ = heard;
    else if (std::abs(drift) > kNudgeToSound)
      clock_ += drift * 0.1;
  }
  if (!ShowFramesUpTo(clock_)) return;
  // The last frame keeps its full duration, and a sound that outlasts the picture holds it on
  // screen until the source stops.
  const bool pictureOver = !decoder_->PeekTime() && clock_ + kFrameSlack >= pictureEnd_;
  const bool soundOver = !(SoundIsOurs() && audioTarget_->isPlaying());
  if (pictureOver && soundOver) ReachedEnd();
}

void VideoPlayer::ReachedEnd() {
  const double stated = length();
  const double content = std::max(pictureEnd_, sound_ ? static_cast<double>(sound_->length()) : 0.0);
  // With 60 s stated, content of 59.6 s counts as complete while 12.5 s fails as cut short; a
  // stated length of 0 skips the check.
  if (stated > 0.0 && content < stated - kCutShort) {
    Fail("it ends at " + Seconds(content) + " of the " + Seconds(stated) + " it states");
    return;
  }
  if (!isLooping) {
    // The last frame stays shown; a new Play starts over.
    playing_ = false;
    clock_ = 0.0;
    if (!decoder_->Rewind()) {
      Fail("it cannot be rewound");
      return;
    }
    loopPointReached.Invoke();
    return;
  }
  clock_ = 0.0;
  if (!decoder_->Rewind()) {
    Fail("it cannot be rewound");
    return;
  }
  loopPointReached.Invoke();
  // The handler may have stopped or paused the player, so playing_ is checked again before the
  // next round begins.
  if (playing_ && ShowFramesUpTo(0.0)) StartSound();
}

// The flags are reset and the decoder closed before the event is raised, so a handler sees a
// stopped player. failed_ stays set until SetClip clears it, which keeps Prepare from trying the
// same clip again.
void VideoPlayer::Fail(const std::string& reason) {
  const bool soundWasOurs = SoundIsOurs();
  failed_ = true;
  prepared_ = false;
  playing_ = paused_ = false;
  clock_ = 0.0;
  if (soundWasOurs) audioTarget_->Stop();
  decoder_->Close();
  std::string line = "video: cannot play";
  if (clip_) line.append(" ").append(clip_->path.string());
  line.append(" on ").append(gameObject().name()).append(": ").append(reason);
  Log::Warning(line);
  errorReceived.Invoke(reason);
}

}  // namespace engine
