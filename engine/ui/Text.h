#pragma once
// A string drawn in a rectangle with a font, size, colour and alignment; optionally with rich-text
// markup (see RichText.h). Also the digits of keypads and notes.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiAssets.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  // Texts let pointers through unless told otherwise: a label or a message must not take the
  // touch meant for the button or the look pad under it.
  Text() { raycastTarget = false; }

  std::string text;  // UTF-8
  std::shared_ptr<const Font> font = Font::Default();
  int fontSize = 14;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  float lineSpacing = 1.0f;  // times the font's line height
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  // The text in styled runs: parsed markup when richText is on, else one run of the raw string.
  // The text's own style (fontStyle) is folded into every run.
  std::vector<TextRun> Runs() const;
  // What the player reads, without markup.
  std::string DisplayedText() const;
};

}  // namespace engine
