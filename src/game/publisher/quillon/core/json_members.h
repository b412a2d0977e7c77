#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace game {

// Members of the services' JSON objects, converted as in "json_values.h". Each throws `JsonError`, naming the member,
// when it is missing or unusable.

/// It may be null.
const platform::Json& Member(const platform::Json& object, std::string_view name);
/// Null when it is missing.
platform::Json OptionalMember(const platform::Json& object, std::string_view name);
const platform::Json& ArrayMember(const platform::Json& object, std::string_view name);
bool BoolMember(const platform::Json& object, std::string_view name);
int IntMember(const platform::Json& object, std::string_view name);
std::int64_t LongMember(const platform::Json& object, std::string_view name);
float FloatMember(const platform::Json& object, std::string_view name);
/// The text of any scalar.
std::string TextMember(const platform::Json& object, std::string_view name);

/// One `T` made from each element of an array.
template <class T>
std::vector<T> ReadEach(const platform::Json& array) {
  std::vector<T> items;
  for (const platform::Json& element : array) items.emplace_back(element);
  return items;
}

}  // namespace game
