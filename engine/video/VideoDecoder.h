#pragma once
// Reads one video file: its picture stream frame by frame, converted to RGBA, and its first sound
// track decoded whole. FFmpeg stays behind this header.
//
//   VideoDecoder d;
//   if (auto error = d.Open("story_en.webm"); !error.empty()) { ... }
//   auto sound = d.DecodeSound("story_en");          // null when the file has no sound
//   while (auto t = d.PeekTime()) { if (*t > clock) break; d.Advance(); }
//   image->texture = d.CurrentPicture();
//
// Only local files are opened: the path is never taken for a network address or another of
// FFmpeg's protocols.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AudioClip;
struct Texture;

struct VideoInfo {
  int width = 0;  // pixels
  int height = 0;
  double frameRate = 0.0;  // frames per second; 0 when the file does not say
  double length = 0.0;     // seconds, as the file states it; 0 when unknown
  bool hasSound = false;
};

class VideoDecoder {
 public:
  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens the file's picture stream (and notes its first sound track). Answers an empty string,
  // or why the file cannot be played (missing, not a video, no picture, unknown codec).
  std::string Open(const std::filesystem::path& path);
  void Close();
  bool isOpen() const;
  const VideoInfo& info() const { return info_; }

  // The whole first sound track, as 16-bit samples at its own rate (mono stays mono, more
  // channels become stereo). Null when the file has none or it cannot be decoded (`error` says why).
  std::shared_ptr<const AudioClip> DecodeSound(const std::string& name, std::string* error = nullptr);

  // Seconds from the start of the picture at which the next frame shows, decoding it if needed;
  // empty at the end of the picture (or when the data broke: see error()).
  std::optional<double> PeekTime();
  // Makes the next frame the current one. Nothing at the end.
  void Advance();
  // Frames made current since opening or rewinding.
  std::int64_t framesShown() const { return shown_; }
  // The current frame as a new texture (RGBA, top row first); null before the first Advance.
  std::shared_ptr<const Texture> CurrentPicture();
  // Back to the first frame. False when the file cannot seek (then it stays at its end).
  bool Rewind();

  // Why reading stopped early, when it did: a read error, or data the decoder kept refusing.
  // Empty while all is well, and at a normal end.
  const std::string& error() const { return error_; }

 private:
  struct State;
  std::unique_ptr<State> s_;
  VideoInfo info_;
  std::filesystem::path path_;
  std::int64_t shown_ = 0;
  std::string error_;
};

}  // namespace engine
