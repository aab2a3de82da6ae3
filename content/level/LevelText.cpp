/*
 * Turns JSON text into a tree of Nodes that carry byte offsets, and turns such offsets into lines
 * and columns. ParseText hands the JSON library a pair of iterators that write their progress into
 * a TreeBuilder, whose callbacks work back from that progress to where each value began.
 * Containers wait on a stack until they close and are then attached to their parent. A failing
 * callback stores its message and returns false, which ends the parse, and Finish then hands over
 * either the root or the first error.
 */
#include "content/level/LevelText.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

namespace content::level {

// A member written as null still gives a non-null pointer, to a Node of type Null, so "absent" and
// "null" stay distinct.
const Node* Node::Find(std::string_view key) const {
  const Member* m = FindMember(key);
  return m ? &m->value : nullptr;
}

// Linear and case-sensitive. Nodes that are not objects have no members and so give null. The
// pointer goes stale once members grows or its Node moves.
const Member* Node::FindMember(std::string_view key) const {
  for (const Member& m : members)
    if (m.key == key) return &m;
  return nullptr;
}

std::string_view WhatIs(Node::Type type) {
  switch (type) {
    case Node::Type::Null: return "null";
    case Node::Type::Bool: return "true or false";
    case Node::Type::Number: return "a number";
    case Node::Type::String: return "a string";
    case Node::Type::Array: return "a list";
    case Node::Type::Object: return "an object";
  }
  return "a value";
}

SourceText::SourceText(std::string file, std::string text) : file_(std::move(file)), text_(std::move(text)) {
  lineStarts_.push_back(0);
  for (std::uint32_t i = 0; i < text_.size(); ++i)
    if (text_[i] == '\n') lineStarts_.push_back(i + 1);
}

TextPosition SourceText::PositionOf(std::uint32_t offset) const {
  // An offset beyond the text is reported as the end of the text, which also keeps the column loop
  // inside text_.
  offset = std::min<std::uint32_t>(offset, static_cast<std::uint32_t>(text_.size()));
  const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  const std::uint32_t start = *(next - 1);
  TextPosition p;
  p.line = static_cast<int>(next - lineStarts_.begin());
  // Count characters, not bytes: skip UTF-8 continuation bytes.
  for (std::uint32_t i = start; i < offset; ++i)
    if ((static_cast<unsigned char>(text_[i]) & 0xC0u) != 0x80u) ++p.column;
  return p;
}

namespace {

// Nesting deeper than any level needs is refused before it can exhaust the stack.
constexpr std::size_t kMaxDepth = 64;

// Walks the text for the JSON reader and remembers how far it has read, so that each value's
// place can be recovered when the reader reports it.
class TrackingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackingIterator(const char* at, const char** readTo) : at_(at), readTo_(readTo) {}
  reference operator*() const { return *at_; }
  TrackingIterator& operator++() {
    *readTo_ = ++at_;
    return *this;
  }
  TrackingIterator operator++(int) {
    TrackingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }
  bool operator!=(const TrackingIterator& other) const { return at_ != other.at_; }

 private:
  const char* at_;
  // Points at the builder's own readTo_, so the builder must stay in place while any iterator is
  // in use.
  const char** readTo_;
};

// Tests membership only, not whether the number is well formed; the reader has already accepted it
// by the time NumberStart uses this.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// For {"a":[1]} the object is opened, key() stores "a", and opening the array saves that key
// beside it. The 1 goes into the array; closing the array restores "a" and files the array under
// it; closing the object makes it the root.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit TreeBuilder(std::string_view text) : begin_(text.data()), readTo_(text.data()) {}

  const char** readTo() { return &readTo_; }
  ParsedText Finish(bool ok) {
    ParsedText out;
    if (ok && root_) out.root = std::move(root_);
    else out.error = error_ ? *error_ : SyntaxError{0, "the file could not be read as JSON"};
    return out;
  }

  bool null() override { return Scalar(Node{}, LiteralStart(4)); }
  bool boolean(bool value) override {
    Node n;
    n.type = Node::Type::Bool;
    n.boolean = value;
    return Scalar(std::move(n), LiteralStart(value ? 4 : 5));
  }
  // Integers are stored as double, so magnitudes above 2^53 may be rounded.
  bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value), true); }
  bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value), true); }
  // Values such as 1.0 or 1e3 arrive here and are not integral, even though they are whole.
  bool number_float(number_float_t value, const string_t&) override { return Number(value, false); }
  bool string(string_t& value) override {
    Node n;
    n.type = Node::Type::String;
    n.text = std::move(value);
    return Scalar(std::move(n), StringStart());
  }
  // JSON text has no binary values; the override exists because the interface requires it.
  bool binary(binary_t&) override { return Fail(Offset(), "binary values are not allowed"); }

  bool start_object(std::size_t) override { return Open(Node::Type::Object); }
  bool key(string_t& value) override {
    const std::uint32_t at = StringStart();
    Node& object = open_.back();
    if (object.FindMember(value)) return Fail(at, "\"" + value + "\" is written twice in the same object");
    pendingKey_ = std::move(value);
    pendingKeyOffset_ = at;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Node::Type::Array); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    std::string message = ex.what();
    // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..." → "syntax error ..."
    if (const auto column = message.find("column "); column != std::string::npos)
      if (const auto colon = message.find(": ", column); colon != std::string::npos) message = message.substr(colon + 2);
    // Covers messages that name no column: just the bracketed id is cut off.
    if (const auto bracket = message.find("] "); message.front() == '[' && bracket != std::string::npos)
      message = message.substr(bracket + 2);
    // The reader's position counts characters read, so the last one read sits one lower: position
    // 5 becomes offset 4.
    return Fail(static_cast<std::uint32_t>(position > 0 ? position - 1 : 0), message);
  }

 private:
  std::uint32_t Offset() const { return static_cast<std::uint32_t>(readTo_ - begin_); }
  std::uint32_t LiteralStart(std::uint32_t length) const { return Offset() >= length ? Offset() - length : 0; }
  // The reader stands just past the closing quote: walk back to the opening one.
  std::uint32_t StringStart() const {
    // The closing quote is at Offset() - 1, so the search starts one before it. In {"ab" the
    // offset is 5, the walk starts at 3 and stops at the quote at 1.
    std::uint32_t i = Offset() >= 2 ? Offset() - 2 : 0;
    while (i > 0) {
      if (begin_[i] == '"') {
        // An odd run of backslashes means the quote is escaped and part of the string; an even
        // run, zero included, means it is the opening one.
        std::uint32_t slashes = 0;
        while (i - slashes > 0 && begin_[i - slashes - 1] == '\\') ++slashes;
        if (slashes % 2 == 0) break;
      }
      --i;
    }
    return i;
  }
  // The reader has looked one character past a number (unless the text ended there).
  std::uint32_t NumberStart() const {
    std::uint32_t i = Offset();
    // Steps over the looked-ahead character. After [12, the offset is 4; the comma is skipped and
    // the digits lead back to 1.
    if (i > 0 && !IsNumberChar(begin_[i - 1])) --i;
    while (i > 0 && IsNumberChar(begin_[i - 1])) --i;
    return i;
  }

  bool Number(double value, bool integral) {
    Node n;
    n.type = Node::Type::Number;
    n.number = value;
    n.integral = integral;
    return Scalar(std::move(n), NumberStart());
  }

  bool Scalar(Node n, std::uint32_t offset) {
    n.offset = offset;
    return Attach(std::move(n));
  }

  bool Open(Node::Type type) {
    const std::uint32_t at = Offset() > 0 ? Offset() - 1 : 0;
    // Checked before pushing: 64 containers may be open at once and the 65th fails.
    if (open_.size() >= kMaxDepth) return Fail(at, "nested too deeply");
    Node n;
    n.type = type;
    n.offset = at;
    open_.push_back(std::move(n));
    // Keys inside this container will overwrite pendingKey_, so its own key is put aside. keys_
    // and open_ grow and shrink together.
    keys_.emplace_back(std::move(pendingKey_), pendingKeyOffset_);
    return true;
  }

  bool Close() {
    Node done = std::move(open_.back());
    open_.pop_back();
    // The key must be back before Attach runs, since Attach files the finished container under
    // pendingKey_.
    pendingKey_ = std::move(keys_.back().first);
    pendingKeyOffset_ = keys_.back().second;
    keys_.pop_back();
    return Attach(std::move(done));
  }

  bool Attach(Node n) {
    // Nothing is open, so this value is the whole document.
    if (open_.empty()) {
      root_ = std::move(n);
      return true;
    }
    Node& parent = open_.back();
    if (parent.isArray()) parent.items.push_back(std::move(n));
    else parent.members.push_back(Member{std::move(pendingKey_), pendingKeyOffset_, std::move(n)});
    return true;
  }

  bool Fail(std::uint32_t offset, std::string message) {
    // The first error wins; later ones are dropped.
    if (!error_) error_ = SyntaxError{offset, std::move(message)};
    return false;
  }

  const char* begin_;
  const char* readTo_;
  std::vector<Node> open_;
  std::vector<std::pair<std::string, std::uint32_t>> keys_;
  std::string pendingKey_;
  std::uint32_t pendingKeyOffset_ = 0;
  std::optional<Node> root_;
  std::optional<SyntaxError> error_;
};

}  // namespace

// The tree owns its strings, so the text need not outlive this call. Finish has to come after the
// parse, as it moves the root out.
ParsedText ParseText(std::string_view text) {
  TreeBuilder builder(text);
  const TrackingIterator first(text.data(), builder.readTo());
  const TrackingIterator last(text.data() + text.size(), builder.readTo());
  const bool ok = nlohmann::json::sax_parse(first, last, &builder, nlohmann::json::input_format_t::json,
                                            /*strict=*/true, /*ignore_comments=*/true);
  return builder.Finish(ok);
}

}  // namespace content::level
