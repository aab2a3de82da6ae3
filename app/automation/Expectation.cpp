/*
 * Decides whether one value in a state dump meets an operator and a script word, and words the
 * reason when it does not. The path is resolved first, so presence is settled before the word is
 * read as JSON. Equality, containment and ordering then share one numeric tolerance, which keeps
 * the operators consistent with each other. Nothing is kept between calls.
 */
#include "app/automation/Expectation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "app/automation/DumpPath.h"

namespace automation {

using Json = nlohmann::ordered_json;

namespace {

// The order of the tests decides the type: quoting wins over everything, so "3" in quotes stays a
// string while a bare 3 becomes an integer.
Json ExpectedValue(const ScriptWord& word) {
  if (word.quoted) return word.text;
  if (word.text == "true") return true;
  if (word.text == "false") return false;
  if (word.text == "null") return nullptr;
  if (auto whole = ParseScriptInteger(word.text)) return *whole;  // shows as 3, not 3.0
  if (auto number = ParseScriptNumber(word.text)) return *number;
  if (!word.text.empty() && (word.text.front() == '[' || word.text.front() == '{')) {
    // Parsed with exceptions off: malformed JSON comes back discarded and the word falls through
    // to a plain string.
    Json parsed = Json::parse(word.text, nullptr, false);
    if (!parsed.is_discarded()) return parsed;
  }
  return word.text;
}

bool NumbersEqual(double a, double b) {
  return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Recurses so that the tolerance also reaches numbers nested in lists and objects, which a plain
// == would compare exactly.
bool ValuesEqual(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) return NumbersEqual(a.get<double>(), b.get<double>());
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!ValuesEqual(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object() && b.is_object()) {
    if (a.size() != b.size()) return false;
    // Looked up by key, since member order counts in ordered_json's own ==. With the sizes equal,
    // finding every key of one in the other is enough.
    for (const auto& [key, value] : a.items()) {
      const auto it = b.find(key);
      if (it == b.end() || !ValuesEqual(value, *it)) return false;
    }
    return true;
  }
  return a == b;
}

std::string Show(const Json& value) {
  // Stored text is not checked when written: show a bad byte as U+FFFD rather than stop.
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  // Counted in bytes of the dumped text, so a large list or object cannot flood a failure reason.
  constexpr std::size_t kLimit = 200;
  if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
  return text;
}

const char* TypeName(const Json& value) {
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  if (value.is_boolean()) return "a bool";
  if (value.is_null()) return "null";
  if (value.is_array()) return "a list";
  return "an object";
}

// Negative, zero or positive like a comparison; nullopt when the two cannot be ordered.
std::optional<int> Order(const Json& a, const Json& b) {
  // Near-equal numbers order as 0, in step with ==: for 1.000005 against 1, `>` fails and `>=`
  // passes.
  if (a.is_number() && b.is_number()) {
    const double x = a.get<double>(), y = b.get<double>();
    if (NumbersEqual(x, y)) return 0;
    return x < y ? -1 : 1;
  }
  if (a.is_string() && b.is_string()) {
    const int c = a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return std::nullopt;
}

// Takes the word in both forms: list elements are matched against the typed value, strings and
// object keys against the raw text. So a bare 3 matches the element 3.0 and is also found in "room
// 3".
bool Contains(const Json& actual, const Json& expected, const std::string& text) {
  if (actual.is_array()) {
    return std::any_of(actual.begin(), actual.end(), [&](const Json& element) {
      if (ValuesEqual(element, expected)) return true;
      if (element.is_object()) {
        const auto it = element.find("text");
        return it != element.end() && it->is_string() && it->get_ref<const std::string&>() == text;
      }
      return false;
    });
  }
  if (actual.is_string()) return actual.get_ref<const std::string&>().find(text) != std::string::npos;
  if (actual.is_object()) return actual.contains(text);
  return false;
}

}  // namespace

// Matches whole words, case included; anything else gives nullopt for the caller to handle.
std::optional<ExpectOp> ParseExpectOp(std::string_view word) {
  if (word == "==") return ExpectOp::Equal;
  if (word == "!=") return ExpectOp::NotEqual;
  if (word == "<") return ExpectOp::Less;
  if (word == "<=") return ExpectOp::LessEqual;
  if (word == ">") return ExpectOp::Greater;
  if (word == ">=") return ExpectOp::GreaterEqual;
  if (word == "exists") return ExpectOp::Exists;
  if (word == "absent") return ExpectOp::Absent;
  if (word == "contains") return ExpectOp::Contains;
  if (word == "lacks") return ExpectOp::Lacks;
  return std::nullopt;
}

bool ExpectOpTakesValue(ExpectOp op) { return op != ExpectOp::Exists && op != ExpectOp::Absent; }

ExpectOutcome CheckExpectation(const Json& dump, std::string_view path, ExpectOp op, const ScriptWord& value) {
  const Json* actual = ResolveDumpPath(dump, path);
  const std::string name(path);
  if (op == ExpectOp::Exists) {
    if (actual) return {true, {}};
    return {false, name + " is absent"};
  }
  if (op == ExpectOp::Absent) {
    if (!actual) return {true, {}};
    return {false, name + " exists (" + Show(*actual) + ")"};
  }
  // From here on a missing path fails every operator, `!=` and `lacks` included, so a mistyped
  // path cannot pass as a difference.
  if (!actual) return {false, name + " is absent"};

  const Json expected = ExpectedValue(value);
  switch (op) {
    case ExpectOp::Equal:
      if (ValuesEqual(*actual, expected)) return {true, {}};
      return {false, name + " is " + Show(*actual) + ", expected " + Show(expected)};
    case ExpectOp::NotEqual:
      if (!ValuesEqual(*actual, expected)) return {true, {}};
      return {false, name + " is " + Show(*actual) + ", expected anything else"};
    case ExpectOp::Contains:
      if (Contains(*actual, expected, value.text)) return {true, {}};
      if (!actual->is_array() && !actual->is_string() && !actual->is_object())
        return {false, name + " is " + TypeName(*actual) + " (" + Show(*actual) + "), which contains nothing"};
      return {false, name + " does not contain " + Show(expected) + " (it is " + Show(*actual) + ")"};
    case ExpectOp::Lacks:
      // Tested before Contains, which returns false for a number, bool or null and would let
      // `lacks` pass on them.
      if (!actual->is_array() && !actual->is_string() && !actual->is_object())
        return {false, name + " is " + TypeName(*actual) + " (" + Show(*actual) + "), which contains nothing"};
      if (!Contains(*actual, expected, value.text)) return {true, {}};
      return {false, name + " contains " + Show(expected) + " (it is " + Show(*actual) + ")"};
    default: break;
  }

  // Only the four ordering operators get here. Mixed kinds, such as a string against a bare
  // number, have no order and fail with the type named.
  const auto order = Order(*actual, expected);
  if (!order)
    return {false, name + " is " + TypeName(*actual) + " (" + Show(*actual) + "), which cannot be compared with " +
                       Show(expected)};
  bool passed = false;
  const char* symbol = "";
  switch (op) {
    case ExpectOp::Less: passed = *order < 0; symbol = "<"; break;
    case ExpectOp::LessEqual: passed = *order <= 0; symbol = "<="; break;
    case ExpectOp::Greater: passed = *order > 0; symbol = ">"; break;
    case ExpectOp::GreaterEqual: passed = *order >= 0; symbol = ">="; break;
    default: break;
  }
  if (passed) return {true, {}};
  return {false, name + " is " + Show(*actual) + ", expected " + symbol + " " + Show(expected)};
}

}  // namespace automation
