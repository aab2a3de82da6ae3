// Every voice line the asset script speaks has its caption, with the same words in the same
// language and the right speaker, and every voice file in the assets is captioned.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/ui/Subtitles.h"

namespace {

// One voice line of the script, `SPEAKER LANG NAME "WORDS"` (butcher en butcher_detect_1 "I see you!").
// Read by hand: GCC 12's sanitizer build warns inside <regex>, and warnings stop that build.
struct ScriptLine {
  std::string speaker, language, name, words;
};

std::optional<ScriptLine> ParseLine(const std::string& text) {
  ScriptLine l;
  std::size_t at = 0;
  auto word = [&](std::string& out) {
    const std::size_t end = text.find(' ', at);
    if (end == std::string::npos || end == at) return false;
    out = text.substr(at, end - at);
    at = end + 1;
    return true;
  };
  if (!word(l.speaker) || (l.speaker != "butcher" && l.speaker != "player")) return std::nullopt;
  if (!word(l.language) || (l.language != "en" && l.language != "ru")) return std::nullopt;
  if (!word(l.name)) return std::nullopt;
  const std::size_t last = text.find_last_not_of(" \t\r");
  if (at >= text.size() || text[at] != '"' || last == std::string::npos || last <= at || text[last] != '"')
    return std::nullopt;
  l.words = text.substr(at + 1, last - at - 1);
  return l;
}

std::filesystem::path SourceDir() {
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  return root ? root : ".";
}

TEST(SubtitlesTest, EveryLineOfTheAssetScriptIsCaptionedWithItsOwnWords) {
  std::ifstream script(SourceDir() / "tools/make-assets.sh");
  ASSERT_TRUE(script) << "tools/make-assets.sh";
  int lines = 0;
  for (std::string text; std::getline(script, text);) {
    const std::optional<ScriptLine> m = ParseLine(text);
    if (!m) continue;
    ++lines;
    const game::Subtitles::Caption* caption = game::Subtitles::Find(m->name);
    ASSERT_NE(caption, nullptr) << m->name << " has no caption";
    const bool english = m->language == "en";
    EXPECT_EQ(english ? caption->words.EngText() : caption->words.RusText(), m->words) << m->name << " in " << m->language;
    const std::string speaker = english ? caption->speaker.EngText() : caption->speaker.RusText();
    const bool butcher = m->speaker == "butcher";
    EXPECT_EQ(speaker, butcher ? (english ? "The Butcher" : "Мясник") : (english ? "You" : "Вы")) << m->name;
  }
  EXPECT_GT(lines, 0) << "the script's voice lines were found";
}

TEST(SubtitlesTest, EveryVoiceFileIsCaptioned) {
  for (const char* language : {"en", "ru"}) {
    const std::filesystem::path dir = SourceDir() / "assets/voices" / language;
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() != ".ogg") continue;
      EXPECT_NE(game::Subtitles::Find(entry.path().stem().string()), nullptr) << entry.path().filename();
    }
  }
}

}  // namespace
