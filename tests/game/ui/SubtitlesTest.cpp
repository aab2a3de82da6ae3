// Every voice line the asset script speaks has its caption, with the same words in the same
// language and the right speaker, and every voice file in the assets is captioned.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "game/ui/Subtitles.h"

namespace {

std::filesystem::path SourceDir() {
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  return root ? root : ".";
}

TEST(SubtitlesTest, EveryLineOfTheAssetScriptIsCaptionedWithItsOwnWords) {
  std::ifstream script(SourceDir() / "tools/make-assets.sh");
  ASSERT_TRUE(script) << "tools/make-assets.sh";
  // butcher en butcher_detect_1 "I see you!"
  const std::regex line(R"re(^(butcher|player) (en|ru) (\S+) "(.*)"\s*$)re");
  int lines = 0;
  for (std::string text; std::getline(script, text);) {
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    ++lines;
    const game::Subtitles::Caption* caption = game::Subtitles::Find(m[3].str());
    ASSERT_NE(caption, nullptr) << m[3] << " has no caption";
    const bool english = m[2] == "en";
    EXPECT_EQ(english ? caption->words.EngText() : caption->words.RusText(), m[4].str()) << m[3] << " in " << m[2];
    const std::string speaker = english ? caption->speaker.EngText() : caption->speaker.RusText();
    const bool butcher = m[1] == "butcher";
    EXPECT_EQ(speaker, butcher ? (english ? "The Butcher" : "Мясник") : (english ? "You" : "Вы")) << m[3];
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
