#pragma once
// The checks of `expect PATH OP VALUE` against a state dump.
//
// VALUE is read as: a quoted word → that string; true / false / null; a number; a bare word
// starting with '[' or '{' → that JSON ("[]" for an empty list); any other bare word → a string.
// Numbers are equal when they differ by at most 1e-5 (relative above 1), so game time after 60
// steps of 1/60 s equals 1. `<` `<=` `>` `>=` compare numbers, or strings by their characters.
// `contains`: on an array, some element equals VALUE, or (log lines) has a "text" equal to it;
// on a string, VALUE's text is a part of it; on an object, VALUE's text names a member. `lacks`
// holds where `contains` does not (on a value that exists).
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "app/automation/ScriptTokenizer.h"

namespace automation {

enum class ExpectOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Exists, Absent, Contains, Lacks };

std::optional<ExpectOp> ParseExpectOp(std::string_view word);
// exists and absent take no value; every other operator needs one.
bool ExpectOpTakesValue(ExpectOp op);

struct ExpectOutcome {
  bool passed = false;
  std::string reason;  // why it failed, naming the path and what was found
};

ExpectOutcome CheckExpectation(const nlohmann::ordered_json& dump, std::string_view path, ExpectOp op,
                               const ScriptWord& value = {});

}  // namespace automation
