#pragma once
// Markup of rich texts: <b>, <i>, <size=N> and <color=#RRGGBB[AA] or a colour name>, each closed
// by its own end tag. A tag that is not understood, or an end tag that does not close the tag
// opened last, is shown as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

// A stretch of text with one style. Line breaks stay inside the text.
struct TextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;  // none: the text's own colour
  std::optional<int> size;     // none: the text's own font size

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseRichText(std::string_view markup);
// The text without its markup, as shown on screen.
std::string StripRichText(std::string_view markup);
// "#RRGGBB", "#RRGGBBAA" or a name such as "red"; nothing when not understood.
std::optional<Color> ParseColor(std::string_view value);

}  // namespace engine
