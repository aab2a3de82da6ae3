/*
 * Decodes a video's picture frame by frame with FFmpeg, and its sound track in one go to 16-bit
 * samples. After a successful Open, PeekTime decodes one frame ahead and gives its time, Advance
 * makes that frame the current one, and CurrentPicture converts it to an RGBA texture. Packets go
 * from the demuxer to the codec, and frames from the codec to ahead and then to current.
 * DecodeSound opens the file again with contexts of its own, so it does not move the picture's
 * position.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/UiAssets.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

// A decoder that refuses this many packets in a row is given up: the data is broken.
constexpr int kRefusalsBeforeGivingUp = 8;

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

void QuietLibraries() {
  // Our own warning says what went wrong, once; FFmpeg's own lines would only repeat it on stderr.
  static std::once_flag once;
  // The log level is global to the process, so other users of FFmpeg in the program are silenced
  // too.
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Opens a local file only: no network, no other protocol, and only the containers a game's
// videos come in (so a playlist or a concatenation list cannot pull in other files).
int OpenInput(const std::filesystem::path& path, AVFormatContext** format) {
  QuietLibraries();
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "matroska,webm,ogg,mov,mp4,avi", 0);
  // The explicit prefix keeps a file name containing a colon from being read as a protocol name.
  const std::string url = "file:" + path.string();
  int result = avformat_open_input(format, url.c_str(), nullptr, &options);
  // avformat_open_input leaves the options it did not use in the dictionary, which still has to be
  // freed.
  av_dict_free(&options);
  if (result < 0) return result;
  result = avformat_find_stream_info(*format, nullptr);
  // Closing sets the caller's pointer to null, so after a failure callers have nothing to release;
  // DecodeSound relies on this.
  if (result < 0) avformat_close_input(format);
  return result;
}

int FirstSoundStream(const AVFormatContext* format) {
  for (unsigned i = 0; i < format->nb_streams; ++i)
    if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) return static_cast<int>(i);
  return -1;
}

// Reads only `keep`: the demuxer skips the other streams' packets without handing them out.
void DiscardAllBut(AVFormatContext* format, int keep) {
  for (unsigned i = 0; i < format->nb_streams; ++i)
    format->streams[i]->discard = static_cast<int>(i) == keep ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
}

// Returns an opened context that the caller must free, or null with the reason in error when one
// was given.
AVCodecContext* OpenCodec(const AVStream* stream, std::string* error) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) {
    if (error) *error = std::string("no decoder for ") + avcodec_get_name(stream->codecpar->codec_id);
    return nullptr;
  }
  AVCodecContext* context = avcodec_alloc_context3(codec);
  // A failed allocation becomes an error code, so it shares the failure path below.
  int result = context ? avcodec_parameters_to_context(context, stream->codecpar) : AVERROR(ENOMEM);
  if (result >= 0) {
    // One thread: frames come out in the order and at the time they are asked for.
    context->thread_count = 1;
    result = avcodec_open2(context, codec, nullptr);
  }
  if (result < 0) {
    if (error) *error = std::string("cannot open its ") + codec->name + " decoder: " + ErrorText(result);
    // Also sets context to null, which is what the caller then receives.
    avcodec_free_context(&context);
  }
  return context;
}

}  // namespace

// Owns the FFmpeg objects of one open file. The free functions accept null, so a State that Open
// abandons halfway is released correctly.
struct VideoDecoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* ahead = nullptr;
  AVFrame* current = nullptr;
  SwsContext* scaler = nullptr;
  int stream = -1;
  // Seconds per timestamp tick of the stream.
  double timeBase = 0.0;
  // The stream's first timestamp, subtracted so that frame times count from zero.
  std::int64_t startPts = 0;
  bool haveAhead = false;
  bool haveCurrent = false;
  double aheadTime = 0.0;
  double lastTime = -1.0;
  bool inputEnded = false;  // the demuxer has nothing more; the decoder is being drained
  bool drained = false;     // and the decoder has given its last frame
  int refusals = 0;

  ~State() {
    sws_freeContext(scaler);
    av_frame_free(&ahead);
    av_frame_free(&current);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
};

VideoDecoder::VideoDecoder() = default;
// Defined after State, because destroying the decoder needs the complete type.
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::isOpen() const { return s_ != nullptr; }

void VideoDecoder::Close() {
  s_.reset();
  info_ = {};
  shown_ = 0;
  error_.clear();
}

// Returns an empty string on success, else the reason. The new State is moved into s_ at the very
// end, so a failure leaves the decoder closed.
std::string VideoDecoder::Open(const std::filesystem::path& path) {
  Close();
  path_ = path;
  auto s = std::make_unique<State>();
  if (const int result = OpenInput(path, &s->format); result < 0) return ErrorText(result);
  const AVCodec* unused = nullptr;
  // Passing a decoder pointer makes FFmpeg skip streams it has no decoder for.
  s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &unused, 0);
  if (s->stream < 0) return "it holds no picture";
  const AVStream* stream = s->format->streams[s->stream];
  std::string error;
  s->codec = OpenCodec(stream, &error);
  if (!s->codec) return error;
  DiscardAllBut(s->format, s->stream);
  s->packet = av_packet_alloc();
  s->ahead = av_frame_alloc();
  s->current = av_frame_alloc();
  if (!s->packet || !s->ahead || !s->current) return "out of memory";
  s->timeBase = av_q2d(stream->time_base);
  s->startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;

  VideoInfo info;
  info.width = stream->codecpar->width;
  info.height = stream->codecpar->height;
  const AVRational rate = av_guess_frame_rate(s->format, const_cast<AVStream*>(stream), nullptr);
  info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
  // The container's duration is in AV_TIME_BASE units, so 12500000 is 12.5 seconds; the stream's
  // own duration, used as a fallback, is in its ticks.
  if (s->format->duration != AV_NOPTS_VALUE && s->format->duration > 0)
    info.length = static_cast<double>(s->format->duration) / AV_TIME_BASE;
  else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
    info.length = static_cast<double>(stream->duration) * s->timeBase;
  info.hasSound = FirstSoundStream(s->format) >= 0;
  if (info.width <= 0 || info.height <= 0) return "its picture has no size";
  info_ = info;
  s_ = std::move(s);
  return {};
}

// Repeated calls give the same time without decoding more, until Advance takes the frame. An empty
// result means the video has ended or error_ is set; an error lasts until Rewind or Close clears
// it.
std::optional<double> VideoDecoder::PeekTime() {
  if (!s_) return std::nullopt;
  State& s = *s_;
  while (!s.haveAhead && !s.drained && error_.empty()) {
    const int received = avcodec_receive_frame(s.codec, s.ahead);
    if (received == 0) {
      const std::int64_t pts = s.ahead->best_effort_timestamp;
      // With a start of 1800 and ticks of 1/90000 second, timestamp 3600 becomes 0.02. A frame
      // without a timestamp is put one frame interval after the last, or 0.04 seconds when the
      // rate is unknown.
      double t = pts != AV_NOPTS_VALUE ? static_cast<double>(pts - s.startPts) * s.timeBase
                                       : s.lastTime + (info_.frameRate > 0.0 ? 1.0 / info_.frameRate : 0.04);
      // A frame never shows before the one decoded ahead of it.
      t = std::max(t, s.lastTime);
      s.aheadTime = t;
      s.lastTime = t;
      s.haveAhead = true;
      break;
    }
    if (received == AVERROR_EOF) {
      s.drained = true;
      break;
    }
    if (received != AVERROR(EAGAIN)) {
      error_ = "the decoder failed: " + ErrorText(received);
      break;
    }
    // The decoder wants more data.
    const int read = av_read_frame(s.format, s.packet);
    // Some demuxers report a cut-off file as a read error; if the file itself is at its end, that
    // counts as a normal end.
    if (read == AVERROR_EOF || (read < 0 && s.format->pb && avio_feof(s.format->pb))) {
      s.inputEnded = true;
      // From here the decoder gives its remaining frames and then AVERROR_EOF, which sets drained
      // and ends the loop.
      avcodec_send_packet(s.codec, nullptr);  // drain what it holds
      continue;
    }
    if (read < 0) {
      error_ = "reading failed: " + ErrorText(read);
      break;
    }
    // Packets buffered while OpenInput probed the file, before the discard flags were set, can
    // still belong to another stream.
    if (s.packet->stream_index != s.stream) {
      av_packet_unref(s.packet);
      continue;
    }
    const int sent = avcodec_send_packet(s.codec, s.packet);
    av_packet_unref(s.packet);
    if (sent < 0 && sent != AVERROR(EAGAIN)) {
      // A single bad packet is skipped. The count restarts when a packet is accepted, so it takes
      // eight refusals in a row to stop.
      if (++s.refusals >= kRefusalsBeforeGivingUp) error_ = "the picture data is damaged: " + ErrorText(sent);
    } else {
      s.refusals = 0;
    }
  }
  if (!s.haveAhead) return std::nullopt;
  return s.aheadTime;
}

void VideoDecoder::Advance() {
  // Calling PeekTime decodes the next frame if nobody has asked for it yet. At the end the current
  // frame stays in place.
  if (!s_ || !PeekTime()) return;
  State& s = *s_;
  // av_frame_move_ref overwrites its target without releasing it, so the old frame would leak
  // without this.
  av_frame_unref(s.current);
  av_frame_move_ref(s.current, s.ahead);
  s.haveAhead = false;
  s.haveCurrent = true;
  ++shown_;
}

std::shared_ptr<const Texture> VideoDecoder::CurrentPicture() {
  if (!s_ || !s_->haveCurrent) return nullptr;
  State& s = *s_;
  const AVFrame* f = s.current;
  // The cached context is reused while size and pixel format stay the same and replaced when a
  // frame differs.
  s.scaler = sws_getCachedContext(s.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), f->width,
                                  f->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!s.scaler) return nullptr;
  // Decode the colours as the file says they were encoded (limited or full range, BT.601 or 709).
  const int* from = sws_getCoefficients(f->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
  // A file that does not state its range is treated as limited range.
  const int fullRange = f->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
  // The last three numbers are brightness, contrast and saturation; 1 << 16 is 1.0 in fixed point,
  // so the picture is not adjusted.
  sws_setColorspaceDetails(s.scaler, from, fullRange, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(f->width) * static_cast<std::size_t>(f->height) * 4);
  std::uint8_t* planes[1] = {rgba.data()};
  // Rows are packed without padding, as FromPixels expects: 1920 by 1080 gives rows of 7680 bytes
  // and 8294400 bytes in total.
  const int strides[1] = {f->width * 4};
  sws_scale(s.scaler, f->data, f->linesize, 0, f->height, planes, strides);
  return Texture::FromPixels(f->width, f->height, std::move(rgba));
}

bool VideoDecoder::Rewind() {
  if (!s_) return false;
  State& s = *s_;
  if (av_seek_frame(s.format, s.stream, s.startPts, AVSEEK_FLAG_BACKWARD) < 0 &&
      avformat_seek_file(s.format, s.stream, INT64_MIN, s.startPts, s.startPts, 0) < 0) {
    // Some files cannot seek: open them again instead.
    const std::filesystem::path path = path_;
    // Open resets the same state through Close. If it fails, the decoder ends up closed.
    return Open(path).empty();
  }
  // Drops frames held from the old position and ends draining; without it a decoder that reached
  // the end would take no more packets.
  avcodec_flush_buffers(s.codec);
  av_frame_unref(s.ahead);
  av_frame_unref(s.current);
  s.haveAhead = s.haveCurrent = false;
  s.inputEnded = s.drained = false;
  // Otherwise PeekTime's std::max would hold the rewound frames at the old time: after stopping at
  // 10 seconds, the frame at 0.04 would report 10.
  s.lastTime = -1.0;
  s.refusals = 0;
  shown_ = 0;
  error_.clear();
  return true;
}

std::shared_ptr<const AudioClip> VideoDecoder::DecodeSound(const std::string& name, std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<const AudioClip> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  // The path is enough here: Open stores it before trying the file, and Close keeps it.
  if (path_.empty()) return fail("no file is open");
  AVFormatContext* format = nullptr;
  if (const int result = OpenInput(path_, &format); result < 0) return fail(ErrorText(result));
  // Releases everything on each of the returns below.
  struct Resources {
    AVFormatContext* format;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwrContext* resampler = nullptr;
    ~Resources() {
      swr_free(&resampler);
      av_frame_free(&frame);
      av_packet_free(&packet);
      avcodec_free_context(&codec);
      avformat_close_input(&format);
    }
  } r{format};
  const int stream = FirstSoundStream(r.format);
  if (stream < 0) return fail("it holds no sound");
  std::string why;
  r.codec = OpenCodec(r.format->streams[stream], &why);
  if (!r.codec) return fail(why);
  if (!r.packet || !r.frame) return fail("out of memory");
  DiscardAllBut(r.format, stream);

  AVChannelLayout in{};
  // Such a stream gives a channel count without saying which speakers they are; the resampler
  // needs a real layout, so the usual one for that count is assumed.
  if (r.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&in, r.codec->ch_layout.nb_channels);
  else
    av_channel_layout_copy(&in, &r.codec->ch_layout);
  // Mono stays mono, and more than two channels are mixed down: 6 become 2.
  const int channels = std::clamp(in.nb_channels, 1, 2);
  AVChannelLayout out{};
  av_channel_layout_default(&out, channels);
  const int rate = r.codec->sample_rate;
  // The rate is the same on both sides, so what changes is the sample format and the channel
  // layout.
  int result = swr_alloc_set_opts2(&r.resampler, &out, AV_SAMPLE_FMT_S16, rate, &in, r.codec->sample_fmt, rate, 0,
                                   nullptr);
  av_channel_layout_uninit(&in);
  av_channel_layout_uninit(&out);
  if (result < 0 || swr_init(r.resampler) < 0 || rate <= 0) return fail("cannot convert its sound");

  std::vector<std::int16_t> samples;
  auto convert = [&](const AVFrame* f) {
    // An upper limit per channel. The buffer grows by that much and is then cut to what was made:
    // 1024 stereo samples add 2048 entries, and if 1000 come out, 2000 remain.
    const int room = swr_get_out_samples(r.resampler, f ? f->nb_samples : 0);
    if (room <= 0) return;
    const std::size_t at = samples.size();
    samples.resize(at + static_cast<std::size_t>(room) * static_cast<std::size_t>(channels));
    // Computed after the resize, which may have moved the buffer.
    std::uint8_t* outPlanes[1] = {reinterpret_cast<std::uint8_t*>(samples.data() + at)};
    const int made = swr_convert(r.resampler, outPlanes, room, f ? const_cast<const std::uint8_t**>(f->extended_data)
                                                                 : nullptr,
                                 f ? f->nb_samples : 0);
    samples.resize(at + static_cast<std::size_t>(std::max(made, 0)) * static_cast<std::size_t>(channels));
  };
  // Emptying the decoder after each packet keeps it ready to accept the next one.
  auto receiveAll = [&] {
    while (avcodec_receive_frame(r.codec, r.frame) == 0) {
      convert(r.frame);
      av_frame_unref(r.frame);
    }
  };
  int refusals = 0;
  for (;;) {
    const int read = av_read_frame(r.format, r.packet);
    if (read < 0) break;  // the end, or as far as the data goes
    if (r.packet->stream_index == stream) {
      const int sent = avcodec_send_packet(r.codec, r.packet);
      refusals = sent < 0 && sent != AVERROR(EAGAIN) ? refusals + 1 : 0;
      if (refusals >= kRefusalsBeforeGivingUp) {
        av_packet_unref(r.packet);
        return fail("the sound data is damaged");
      }
      receiveAll();
    }
    av_packet_unref(r.packet);
  }
  // Starts draining. The decoder has to be emptied before the resampler is flushed, or the last
  // frames would be missing or out of order.
  avcodec_send_packet(r.codec, nullptr);
  receiveAll();
  convert(nullptr);  // what the resampler still holds
  if (samples.empty()) return fail("its sound track is empty");
  return AudioClip::FromSamples(name, std::move(samples), channels, rate);
}

}  // namespace engine
