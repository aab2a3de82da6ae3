#pragma once
// Digits written in ink on a sheet of paper in the house: the text of the Text widget on the same
// object, laid out as one small picture per character along the object's right (x), the digits'
// tops towards its forward (z), just above the paper. Whatever writes the Text (a code fetcher
// when the level starts) is read back each frame, so the paper always shows what the Text says.
// Digits are drawn; any other character leaves a gap the width of a digit.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Handwriting : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  // The picture of one digit, relative to the assets folder.
  static std::string DigitPicture(char digit);

  // Scene data: the height of a written digit (metres; its width is two thirds of it), and the
  // widest the line may be (metres): a longer number is written smaller to fit the paper.
  float digitHeight = 0.03f;
  float lineWidth = 0.15f;

  // What is written now (the Text's string as last laid out).
  const std::string& written() const { return _written; }

 private:
  void Write(const std::string& text);

  engine::Text* _text = nullptr;
  std::string _written;
  std::vector<engine::GameObject*> _glyphs;
  engine::SharedMaterial _ink[10];
};

}  // namespace game
