#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json_fwd.h"

namespace platform {

/// Says where the text went wrong without quoting it, since it may hold a secret.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxJsonDepth = 64;

/// The one way to read JSON. Throws `JsonError`, also for more than `kMaxJsonDepth` nested arrays and objects.
Json ParseJson(std::string_view text);

/// Compact unless `indent` is given. Bytes that are not UTF-8 become the replacement character.
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace platform
