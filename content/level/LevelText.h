#pragma once
// A level file's JSON as a tree that remembers where each value and key was written, so that every
// problem found later can name its line and column. Comments (// and /* */) are allowed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content::level {

// A place in a file: 1-based line and column (columns count characters, not bytes).
struct TextPosition {
  int line = 1;
  int column = 1;
};

struct Member;

// One JSON value. `offset` is the byte offset of its first character in the text.
struct Node {
  enum class Type : std::uint8_t { Null, Bool, Number, String, Array, Object };

  Type type = Type::Null;
  bool boolean = false;
  bool integral = false;  // a number written without fraction or exponent
  double number = 0.0;
  std::uint32_t offset = 0;
  std::string text;             // strings
  std::vector<Node> items;      // arrays
  std::vector<Member> members;  // objects, in the order written

  bool isObject() const { return type == Type::Object; }
  bool isArray() const { return type == Type::Array; }
  bool isString() const { return type == Type::String; }
  bool isNumber() const { return type == Type::Number; }
  // The member of that key, or null.
  const Node* Find(std::string_view key) const;
  const Member* FindMember(std::string_view key) const;
};

struct Member {
  std::string key;
  std::uint32_t keyOffset = 0;
  Node value;
};

// "a string", "an object", ... for messages.
std::string_view WhatIs(Node::Type type);

// The source text of one file, with the table that turns offsets into lines and columns.
class SourceText {
 public:
  SourceText() = default;
  SourceText(std::string file, std::string text);

  const std::string& file() const { return file_; }
  const std::string& text() const { return text_; }
  TextPosition PositionOf(std::uint32_t offset) const;

 private:
  std::string file_;
  std::string text_;
  std::vector<std::uint32_t> lineStarts_;
};

struct SyntaxError {
  std::uint32_t offset = 0;
  std::string message;
};

struct ParsedText {
  std::optional<Node> root;
  std::optional<SyntaxError> error;  // set when root is not
};

// Parses JSON with comments. A key written twice in one object is an error too: in a level file
// the second would silently replace the first.
ParsedText ParseText(std::string_view text);

}  // namespace content::level
