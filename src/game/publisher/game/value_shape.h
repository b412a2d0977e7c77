#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_fwd.h"

namespace game {

struct NamedShape;

/// What a remote value has to look like. It is as loose about types as the conversions in "json_values.h".
struct ValueShape {
  enum class Kind : std::uint8_t { kFlag, kInteger, kNumber, kText, kList, kRecord };

  static ValueShape Flag();
  static ValueShape Integer(double min, double max);
  static ValueShape Number(double min, double max);
  /// A number within the range, or 0 for "as the scene has it".
  static ValueShape Tuning(double min, double max);
  static ValueShape Text();
  static ValueShape OneOf(std::vector<std::string_view> words);
  static ValueShape List(ValueShape item, std::size_t longest);
  /// Its members may be missing or null, and it may have others.
  static ValueShape Record(std::vector<NamedShape> members);

  /// What is wrong with `value`, such as "[2].Cost is not a whole number from 0 to 1000000"; nothing when it fits. A
  /// list or a record may come as a text that holds its JSON.
  std::optional<std::string> FaultIn(const platform::Json& value) const;

  Kind kind = Kind::kFlag;
  double min = 0;
  double max = 0;  ///< Of a text or a list, its length.
  bool allowsZero = false;
  std::vector<std::string_view> words;
  std::vector<NamedShape> parts;  ///< A record's members, or a list's one kind of item.
};

struct NamedShape {
  std::string_view name;
  ValueShape shape;
};

}  // namespace game
