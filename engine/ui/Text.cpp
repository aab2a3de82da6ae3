/*
 * Turns a text's string into styled runs for drawing, or into the plain string without markup.
 */
#include "engine/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
  std::vector<TextRun> runs;
  if (richText) {
    runs = ParseRichText(text);
  } else if (!text.empty()) {
    runs.push_back(TextRun{text});
  }
  const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  const bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  for (auto& run : runs) {
    // Markup can add bold or italic to a run but cannot take away the style of the whole text.
    run.bold = run.bold || bold;
    run.italic = run.italic || italic;
  }
  return runs;
}

std::string Text::DisplayedText() const { return richText ? StripRichText(text) : text; }

}  // namespace engine
