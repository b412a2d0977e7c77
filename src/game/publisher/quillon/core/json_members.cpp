/*
 * Reads a named member of a JSON object and either converts it or throws an error that carries its
 * name. The typed readers find the member through `Member`, pass it to a loose converter and turn
 * an empty result into the same refusal.
 */
#include "game/publisher/quillon/core/json_members.h"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "game/publisher/quillon/core/json_values.h"

namespace game {
namespace {

using platform::Json;

[[noreturn]] void Refuse(std::string_view name) {
  throw platform::JsonError(fmt::format("the member \"{}\" is missing or unusable", name));
}

template <class T>
T Require(std::optional<T> value, std::string_view name) {
  if (!value) Refuse(name);
  return *value;
}

}  // namespace

const Json& Member(const Json& object, std::string_view name) {
  const auto found = object.find(name);
  if (found == object.end()) Refuse(name);
  return *found;
}

// Returns a copy, unlike `Member`, because the null fallback is a temporary that no reference
// could outlive.
Json OptionalMember(const Json& object, std::string_view name) {
  const auto found = object.find(name);
  return found != object.end() ? *found : Json();
}

const Json& ArrayMember(const Json& object, std::string_view name) {
  const Json& member = Member(object, name);
  if (!member.is_array()) Refuse(name);
  return member;
}

bool BoolMember(const Json& object, std::string_view name) {
  return Require(ToBool(Member(object, name)), name);
}

// Goes through the 64-bit reader first, so 3000000000 converts there and is then refused here
// instead of being cut down to a wrong `int`.
int IntMember(const Json& object, std::string_view name) {
  const std::int64_t value = LongMember(object, name);
  if (!std::in_range<int>(value)) Refuse(name);
  return static_cast<int>(value);
}

std::int64_t LongMember(const Json& object, std::string_view name) {
  return Require(ToLong(Member(object, name)), name);
}

float FloatMember(const Json& object, std::string_view name) {
  return Require(ToFloat(Member(object, name)), name);
}

// A null member passes the check and gives the empty text; a missing one still throws.
std::string TextMember(const Json& object, std::string_view name) {
  const Json& member = Member(object, name);
  if (member.is_structured()) Refuse(name);
  return ToText(member);
}

}  // namespace game
