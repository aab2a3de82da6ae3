#pragma once
// Plays a video clip on an object: the picture onto a raw image of the interface, the first sound
// track through a sound source.
//
// The picture runs on the engine's real clock (unscaled frame time, as sound does), so a frozen
// game clock does not hold it; while its sound plays, the picture follows the sound's position,
// so the two stay together even when frames stall. With the silent sound back end the timing is
// the same as with a device, so headless runs and tests play a video exactly as a player sees it.
//
// A clip that cannot be played (missing, not a video, damaged) raises errorReceived with the
// reason and logs one warning; the player then stops, and nothing else happens.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/video/VideoClip.h"

namespace engine {

class AudioClip;
class AudioSource;
class RawImage;
struct Texture;
class VideoDecoder;

// How the picture sits in the target image's place: over the whole of it, or as large as fits
// inside the image's parent rectangle with its own proportions (the rest shows what lies under).
enum class VideoAspectRatio { Stretch, FitInside };

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  VideoPlayer(const VideoPlayer& other);  // the settings; the copy opens the clip itself
  ~VideoPlayer() override;

  // Changing the clip stops the player.
  void SetClip(std::shared_ptr<const VideoClip> clip);
  const std::shared_ptr<const VideoClip>& clip() const { return clip_; }

  // Where the picture goes: each new frame becomes this image's texture.
  Ref<RawImage> targetImage;
  VideoAspectRatio aspectRatio = VideoAspectRatio::Stretch;
  bool isLooping = false;
  bool playOnAwake = false;

  // The source that plays sound track `track` (only the first track, 0, is played). Its clip is
  // replaced by the video's sound when the player starts it; null plays the video silently.
  void SetTargetAudioSource(int track, AudioSource* source);
  AudioSource* GetTargetAudioSource(int track) const;

  // Opens the clip and reads its sound. Answers false (after errorReceived) when it cannot be
  // played. Play prepares by itself; preparing first only moves the work earlier.
  bool Prepare();
  bool isPrepared() const;

  // From the start, or on from where Pause left it. The first frame shows at once.
  void Play();
  void Pause();
  // Back to the start; the picture stays on the last frame shown, the sound stops.
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }

  // Seconds into the clip.
  double time() const { return clock_; }
  // Seconds the clip runs, once prepared (0 before, or when the file does not say).
  double length() const;
  // Index of the frame shown, from 0; -1 before the first.
  std::int64_t frame() const;
  double frameRate() const;
  int width() const;
  int height() const;
  // The frame shown (RGBA, top row first); null before the first.
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  // The clip's sound track as the source plays it; null without one.
  const std::shared_ptr<const AudioClip>& sound() const { return sound_; }

  Event<> prepareCompleted;
  // The clip played to its end (the picture and the sound); raised again at each loop.
  Event<> loopPointReached;
  Event<const std::string&> errorReceived;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fail(const std::string& reason);
  void StartSound();
  bool SoundIsOurs() const;
  bool ShowFramesUpTo(double seconds);
  void ReachedEnd();
  void FitTarget();

  std::shared_ptr<const VideoClip> clip_;
  Ref<AudioSource> audioTarget_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<const AudioClip> sound_;
  std::shared_ptr<const Texture> texture_;
  bool prepared_ = false;
  bool failed_ = false;  // this clip already failed: it is not tried again until it changes
  bool playing_ = false;
  bool paused_ = false;
  double clock_ = 0.0;
  double pictureEnd_ = 0.0;  // when the last frame shown stops showing
};

}  // namespace engine
