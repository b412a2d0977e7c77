#include "game/publisher/quillon/core/json_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include <fmt/core.h>

#include "platform/json.h"

namespace game {
namespace {

using platform::Json;

constexpr int kIndent = 2;

// The view points into the string inside `text`, so that value must outlive it.
std::string_view Trimmed(const Json& text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::string_view view = text.get_ref<const std::string&>();
  // A text of blanks alone finds no position, and the `min` turns that into removing the whole
  // view.
  view.remove_prefix(std::min(view.find_first_not_of(kBlanks), view.size()));
  // For an empty view the search gives `npos`, and adding 1 wraps it to 0, so the result is empty
  // too.
  return view.substr(0, view.find_last_not_of(kBlanks) + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // `from_chars` refuses a leading plus, so "+5" loses it and gives 5; "+-5" keeps it and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The second test refuses trailing characters: "12abc" stops at the "a" and gives nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::optional<bool> ToBool(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  if (!value.is_string()) return std::nullopt;
  const std::string word = ToLower(std::string(Trimmed(value)));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::optional<double> ToDouble(const Json& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  std::optional<double> number;
  if (value.is_number()) number = value.get<double>();
  if (value.is_string()) number = ParseNumber<double>(Trimmed(value));
  // Parsing accepts texts such as "inf" and "nan", which this drops.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<float> ToFloat(const Json& value) {
  const auto number = ToDouble(value);
  // Tested before the cast, which is undefined for a value out of range, such as 1e39.
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

std::optional<std::int64_t> ToLong(const Json& value) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (value.is_string()) return ParseNumber<std::int64_t>(Trimmed(value));
  // An unsigned value above the signed maximum would otherwise come out negative.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > Limits::max()) return std::nullopt;
  if (value.is_number_integer()) return value.get<std::int64_t>();
  const std::optional<double> number = ToDouble(value);
  // The maximum is not exact as a double and becomes 2^63, so `>=` is needed to keep 2^63 itself
  // away from the rounding.
  if (!number || std::abs(*number) >= static_cast<double>(Limits::max())) return std::nullopt;
  return std::llrint(*number);
}

std::optional<int> ToSaturatedInt(const Json& value) {
  using Limits = std::numeric_limits<int>;
  const auto number = ToDouble(value);
  if (!number) return std::nullopt;
  // Clamping comes before rounding, so 3e9 gives 2147483647 and not an overflow.
  return static_cast<int>(std::lrint(std::clamp<double>(*number, Limits::min(), Limits::max())));
}

std::string ToText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return platform::DumpJson(value, kIndent);
}

// Changes ASCII letters alone, whatever the locale; the bytes of other UTF-8 characters stay as
// they are.
std::string ToLower(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return text;
}

}  // namespace game
