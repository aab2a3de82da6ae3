#pragma once
// Text read from disk (stored settings, record files, scripts, file names) is meant to be UTF-8
// but nothing guarantees it. Whatever passes it on to JSON, the screen or the log makes it valid
// first, so that one bad byte never stops anything.
#include <string>
#include <string_view>

namespace engine {

bool IsValidUtf8(std::string_view text);

// The text with every malformed sequence (a stray continuation byte, a truncated sequence, an
// overlong form, a surrogate, a code point above U+10FFFF) replaced by U+FFFD, one per
// maximal bad run as Unicode recommends. Valid text comes back unchanged.
std::string ValidUtf8(std::string_view text);

}  // namespace engine
