// Every voice line the asset script speaks has its caption, with the same words in the same
// language and the right speaker, and every voice file in the assets is captioned.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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
  int lines = 0;
  for (std::string text; std::getline(script, text);) {
    // butcher en butcher_detect_1 "I see you!"
    std::istringstream words(text);
    std::string who, language, clip;
    if (!(words >> who >> language >> clip) || (who != "butcher" && who != "player")) continue;
    const std::size_t open = text.find('"'), close = text.rfind('"');
    if (open == std::string::npos || close <= open || (language != "en" && language != "ru")) continue;
    const std::string spoken = text.substr(open + 1, close - open - 1);
    ++lines;
    const game::Subtitles::Caption* caption = game::Subtitles::Find(clip);
    ASSERT_NE(caption, nullptr) << clip << " has no caption";
    const bool english = language == "en";
    EXPECT_EQ(english ? caption->words.EngText() : caption->words.RusText(), spoken) << clip << " in " << language;
    const std::string speaker = english ? caption->speaker.EngText() : caption->speaker.RusText();
    const bool butcher = who == "butcher";
    EXPECT_EQ(speaker, butcher ? (english ? "The Butcher" : "Мясник") : (english ? "You" : "Вы")) << clip;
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
