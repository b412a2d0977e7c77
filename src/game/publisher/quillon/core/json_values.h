#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json_fwd.h"

namespace game {

// The services are loose about types. Each of these gives nothing for a value that it cannot convert.

/// A number is true unless it is 0; a text is "true" or "false" in any letter case.
std::optional<bool> ToBool(const platform::Json& value);
/// A bool is 1 or 0; a text is parsed. Always finite.
std::optional<double> ToDouble(const platform::Json& value);
std::optional<float> ToFloat(const platform::Json& value);
/// A fraction is rounded, a half to the even neighbour; a text must hold a whole number.
std::optional<std::int64_t> ToLong(const platform::Json& value);
/// A fraction is rounded, and a value past the range of `int` stops at its end.
std::optional<int> ToSaturatedInt(const platform::Json& value);
/// A text is itself, a bool "True" or "False", null the empty text, and anything else its JSON text.
std::string ToText(const platform::Json& value);

std::string ToLower(std::string text);

}  // namespace game
