/*
 * Turns markup into runs of equally styled text in one pass. ParseRichText() keeps a stack of open
 * tags, each holding the complete style in force inside it, and collects characters into a current
 * run that is flushed whenever a tag changes the style. ParseOpening() and ParseClosing() decide
 * whether the text between angle brackets is a tag; when they refuse, it is kept as ordinary
 * characters. StripRichText() joins the runs of the same parser, so both agree on what counts as
 * markup.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr Color Rgb(int r, int g, int b) {
  return Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

constexpr std::array kNamedColors{
    NamedColor{"aqua", Rgb(0, 255, 255)},      NamedColor{"black", Rgb(0, 0, 0)},
    NamedColor{"blue", Rgb(0, 0, 255)},        NamedColor{"brown", Rgb(165, 42, 42)},
    NamedColor{"cyan", Rgb(0, 255, 255)},      NamedColor{"darkblue", Rgb(0, 0, 160)},
    NamedColor{"fuchsia", Rgb(255, 0, 255)},   NamedColor{"green", Rgb(0, 128, 0)},
    NamedColor{"grey", Rgb(128, 128, 128)},    NamedColor{"gray", Rgb(128, 128, 128)},
    NamedColor{"lightblue", Rgb(173, 216, 230)}, NamedColor{"lime", Rgb(0, 255, 0)},
    NamedColor{"magenta", Rgb(255, 0, 255)},   NamedColor{"maroon", Rgb(128, 0, 0)},
    NamedColor{"navy", Rgb(0, 0, 128)},        NamedColor{"olive", Rgb(128, 128, 0)},
    NamedColor{"orange", Rgb(255, 165, 0)},    NamedColor{"purple", Rgb(128, 0, 128)},
    NamedColor{"red", Rgb(255, 0, 0)},         NamedColor{"silver", Rgb(192, 192, 192)},
    NamedColor{"teal", Rgb(0, 128, 128)},      NamedColor{"white", Rgb(255, 255, 255)},
    NamedColor{"yellow", Rgb(255, 255, 0)},
};

enum class TagKind { Bold, Italic, Size, Color };

// Holds the whole style and not just the change, so popping a tag restores the outer style by
// reading the new top of the stack.
struct OpenTag {
  TagKind kind;
  TextRun style;  // the style in force inside this tag
};

std::optional<int> HexByte(std::string_view two) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(two.data(), two.data() + two.size(), v, 16);
  // Both characters must be used up: "1g" stops at the g and gives nothing instead of 1.
  if (ec != std::errc() || ptr != two.data() + two.size()) return std::nullopt;
  return v;
}

// An opening tag's kind and the style it gives on top of `current`; nothing when not a tag.
std::optional<OpenTag> ParseOpening(std::string_view body, const TextRun& current) {
  // Starting from the enclosing style makes nesting add up: <i> inside <b> gives bold italic.
  OpenTag tag{TagKind::Bold, current};
  tag.style.text.clear();
  if (body == "b") {
    tag.kind = TagKind::Bold;
    tag.style.bold = true;
    return tag;
  }
  if (body == "i") {
    tag.kind = TagKind::Italic;
    tag.style.italic = true;
    return tag;
  }
  const auto eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view name = body.substr(0, eq);
  std::string_view value = body.substr(eq + 1);
  // One matching pair of quotes is dropped, so <size="20"> reads like <size=20>; a lone or
  // mismatched quote stays and makes the value fail below.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (name == "size") {
    int size = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a positive number that fits an int; "12px", "0" and an empty value
    // leave the tag as plain text.
    if (ec != std::errc() || ptr != value.data() + value.size() || size <= 0) return std::nullopt;
    tag.kind = TagKind::Size;
    tag.style.size = size;
    return tag;
  }
  if (name == "color") {
    const auto c = ParseColor(value);
    if (!c) return std::nullopt;
    tag.kind = TagKind::Color;
    tag.style.color = *c;
    return tag;
  }
  return std::nullopt;
}

std::optional<TagKind> ParseClosing(std::string_view body) {
  if (body == "/b") return TagKind::Bold;
  if (body == "/i") return TagKind::Italic;
  if (body == "/size") return TagKind::Size;
  if (body == "/color") return TagKind::Color;
  return std::nullopt;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1 and stays there for six digits: "#FF8000" fills three channels with 1,
    // about 0.502 and 0, while eight digits overwrite the fourth as well.
    std::array<float, 4> ch{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
      const auto byte = HexByte(hex.substr(i * 2, 2));
      if (!byte) return std::nullopt;
      ch[i] = static_cast<float>(*byte) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
  }
  // Names match exactly, including case, so "Red" is not found.
  for (const auto& named : kNamedColors)
    if (named.name == value) return named.color;
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
  std::vector<TextRun> runs;
  std::vector<OpenTag> stack;
  TextRun current;

  // Must run before the stack or the current style changes, because the collected text belongs to
  // the style that was in force while it was read. Empty text adds no run, so <b></b> leaves no
  // trace.
  auto flush = [&] {
    if (current.text.empty()) return;
    // Neighbouring runs of one style merge (a closed-and-reopened tag makes no seam).
    if (!runs.empty()) {
      // Giving a copy of the last run the new text makes the comparison depend on the style alone.
      TextRun probe = runs.back();
      probe.text = current.text;
      if (probe == current) {
        runs.back().text += current.text;
        current.text.clear();
        return;
      }
    }
    runs.push_back(current);
    current.text.clear();
  };
  auto styleNow = [&]() {
    TextRun s = stack.empty() ? TextRun{} : stack.back().style;
    s.text.clear();
    return s;
  };

  std::size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      const auto close = markup.find('>', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view body = markup.substr(i + 1, close - i - 1);
        if (const auto kind = ParseClosing(body)) {
          // Only the innermost tag can be closed. In <b><i>x</b> the top of the stack is italic,
          // so </b> falls through and is shown, and the text after it stays bold italic.
          if (!stack.empty() && stack.back().kind == *kind) {
            flush();
            stack.pop_back();
            current = styleNow();
            i = close + 1;
            continue;
          }
        } else if (auto tag = ParseOpening(body, styleNow())) {
          flush();
          stack.push_back(std::move(*tag));
          current = styleNow();
          i = close + 1;
          continue;
        }
      }
    }
    // Only one character is taken even when a bracket was refused, so a real tag further on is
    // still found: in "a < <b>x</b>" the first bracket is text and <b> still opens.
    current.text += markup[i];
    ++i;
  }
  // The tail after the last tag is still pending here; tags left open simply apply up to the end.
  flush();
  return runs;
}

std::string StripRichText(std::string_view markup) {
  std::string out;
  for (const auto& run : ParseRichText(markup)) out += run.text;
  return out;
}

}  // namespace engine
