#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <source_location>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/failure.h"

namespace game {

struct ExtensionMethods {
  /// Carries `val` from the range `in1` to `in2` over to the range `out1` to `out2`, without clamping.
  static constexpr float remap(float val, float in1, float in2, float out1, float out2) {
    return (val - in1) * (out2 - out1) / (in2 - in1) + out1;
  }
};

/// Steps round the values of an enumeration in ascending order. The enumeration must have a fixed underlying type and
/// values from -128 to 127. Any other type throws `std::invalid_argument`.
class Extensions {
 public:
  /// The first value for the last one, and for one that has no name.
  template <class T>
  static T Next(T value) {
    const std::vector<T> values = Values<T>();
    const auto found = std::ranges::find(values, value);
    return values.end() - found <= 1 ? values.at(0) : *(found + 1);
  }

  /// The last value for the first one, and for one that has no name.
  template <class T>
  static T Prev(T value) {
    const std::vector<T> values = Values<T>();
    const auto found = std::ranges::find(values, value);
    return found == values.begin() || found == values.end() ? values.at(values.size() - 1) : *(found - 1);
  }

 private:
  static constexpr int kSpan = 256;

  /// The compiler spells an enumerator by its name and any other value as a cast: "[Value = (Colour)7]".
  template <auto Value>
  static constexpr bool IsNamed() {
    const std::string_view signature = std::source_location::current().function_name();
    return signature.back() == ']' && (signature[signature.find_last_not_of("-0123456789]")] != ')');
  }

  template <class T>
  static std::vector<T> Values() {
    if constexpr (std::is_enum_v<T>) {
      return NamedValues<T>(std::make_integer_sequence<int, kSpan>());
    } else {
      throw std::invalid_argument("Argument " + engine::TypeName(typeid(T)) + " is not an Enum");
    }
  }

  template <class T, int... Offsets>
  static std::vector<T> NamedValues(std::integer_sequence<int, Offsets...> /*offsets*/) {
    constexpr int kLowest = std::is_signed_v<std::underlying_type_t<T>> ? -kSpan / 2 : 0;
    constexpr std::array<bool, kSpan> kNamed{IsNamed<static_cast<T>(kLowest + Offsets)>()...};
    std::vector<T> values;
    for (std::size_t i = 0; i < kNamed.size(); ++i) {
      if (kNamed[i]) values.push_back(static_cast<T>(kLowest + static_cast<int>(i)));
    }
    return values;
  }
};

}  // namespace game
