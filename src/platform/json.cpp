#include "platform/json.h"

#include <algorithm>
#include <cstddef>

#include <fmt/core.h>

namespace platform {
namespace {

/// Copying, comparing and dumping a value recurse, so depth is refused before any value is built.
void CheckDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) throw JsonError(fmt::format("JSON nested deeper than {} levels", kMaxJsonDepth));
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

std::string DescribePosition(std::string_view text, std::size_t bytesRead) {
  const std::string_view before = text.substr(0, bytesRead > 0 ? bytesRead - 1 : 0);
  const std::size_t lineStart = before.rfind('\n') + 1;
  return fmt::format("line {}, column {}", std::count(before.begin(), before.end(), '\n') + 1,
                     before.size() - lineStart + 1);
}

}  // namespace

Json ParseJson(std::string_view text) {
  CheckDepth(text);
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& failure) {
    throw JsonError("not valid JSON at " + DescribePosition(text, failure.byte));
  } catch (const Json::out_of_range&) {
    throw JsonError("not valid JSON: a number is out of range");
  }
}

std::string DumpJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
