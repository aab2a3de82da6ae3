#include "content/level/Fields.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/audio/AudioClip.h"

namespace content::level {

namespace {

// One decoded copy of a sound file while anything plays it: the house's doors share their creak
// instead of decoding it once each. A file changed on disk since (a reload while editing) is read
// again.
std::shared_ptr<const engine::AudioClip> LoadShared(const std::filesystem::path& file) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<const engine::AudioClip>> decoded;
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  const std::string key = file.string() + '\n' + (ec ? "" : std::to_string(written.time_since_epoch().count()));
  std::lock_guard lock(mutex);
  if (auto clip = decoded[key].lock()) return clip;
  auto clip = engine::AudioClip::Load(file);
  if (clip) decoded[key] = clip;
  return clip;
}

}  // namespace

std::optional<SoundSpec> FieldType<std::shared_ptr<const engine::AudioClip>>::Read(const Node& n, ReadContext& read) {
  if (n.isString()) {
    if (!read.CheckAsset(n, n.text)) return std::nullopt;
    return SoundSpec{n.text, 0.0f, {}};
  }
  if (n.isObject()) {
    const Node* seconds = n.Find("silent");
    bool ok = seconds != nullptr;
    for (const Member& m : n.members)
      if (m.key != "silent" && m.key != "name") {
        read.Problem(m.keyOffset, "unknown field \"" + m.key + "\" of a silent sound (\"silent\", \"name\")");
        ok = false;
      }
    if (!seconds) read.Problem(n, "a silent sound gives its length: {\"silent\": seconds}");
    SoundSpec out;
    if (seconds) {
      const auto s = FieldType<float>::Read(*seconds, read);
      if (s && *s < 0.0f) read.Problem(*seconds, "a length is not negative");
      ok = ok && s && *s >= 0.0f;
      if (s) out.silentSeconds = *s;
    }
    if (const Node* name = n.Find("name")) {
      const auto v = FieldType<std::string>::Read(*name, read);
      ok = ok && v;
      if (v) out.name = *v;
    }
    if (!ok) return std::nullopt;
    return out;
  }
  read.Problem(n, "expected " + Describe() + ", found " + std::string(WhatIs(n.type)));
  return std::nullopt;
}

bool FieldType<std::shared_ptr<const engine::AudioClip>>::Resolve(const SoundSpec& sound,
                                                                  std::shared_ptr<const engine::AudioClip>& out,
                                                                  BuildContext& build) {
  if (sound.path.empty() || build.checking()) {
    out = engine::AudioClip::Silent(sound.name.empty() ? "silence" : sound.name, sound.silentSeconds);
    return true;
  }
  // A file that cannot be decoded keeps its place in silence, as the game's sound loaders do.
  out = LoadShared(build.AssetPath(sound.path));
  if (!out) out = engine::AudioClip::Silent(sound.path, 1.0f);
  return true;
}

namespace {

bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Edits (insert, delete, replace, swap of neighbours) from a to b, letters compared without case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (SameLetter(a[i - 1], b[j - 1]) ? 0 : 1)});
      if (i > 1 && j > 1 && SameLetter(a[i - 1], b[j - 2]) && SameLetter(a[i - 2], b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

std::string Closest(std::string_view word, const std::vector<std::string>& candidates) {
  // Close enough to be a slip of the fingers: a third of the word at most.
  if (word.size() > 64) return {};
  const std::size_t limit = std::max<std::size_t>(1, (word.size() + 2) / 3);
  std::string best;
  std::size_t bestDistance = limit + 1;
  for (const std::string& c : candidates) {
    if (c == word) continue;
    const std::size_t d = EditDistance(word, c);
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace content::level
