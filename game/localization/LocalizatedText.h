#pragma once
// A text in both languages; the current language picks the half each time it is read.
#include <string>
#include <utility>

namespace game {

class LocalizatedText {
 public:
  LocalizatedText() = default;
  // Russian first, as texts are written in the scenes.
  LocalizatedText(std::string russian, std::string english) : _textEn(std::move(english)), _textRu(std::move(russian)) {}

  const std::string& ToString() const;
  const std::string& EngText() const { return _textEn; }
  const std::string& RusText() const { return _textRu; }

  std::string _textEn;
  std::string _textRu;
};

}  // namespace game
