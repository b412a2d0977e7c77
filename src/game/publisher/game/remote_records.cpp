#include "game/publisher/game/remote_records.h"

#include <utility>

#include "game/publisher/quillon/core/json_values.h"

namespace game {

using platform::Json;
using platform::JsonError;

const Json& MemberOf(const Json& record, std::string_view name) {
  static const Json kAbsent;
  if (!record.is_object()) throw JsonError("Expected a record");
  const auto member = record.find(std::string(name));
  return member != record.end() ? *member : kAbsent;
}

std::string TextMember(const Json& record, std::string_view name) {
  const Json& member = MemberOf(record, name);
  if (member.is_structured()) throw JsonError(std::string(name) + " is not a text");
  return ToText(member);
}

int IntegerMember(const Json& record, std::string_view name) {
  const Json& member = MemberOf(record, name);
  if (member.is_null()) return 0;
  const auto value = ToLong(member);
  if (!value || !std::in_range<int>(*value)) throw JsonError(std::string(name) + " is not an integer");
  return static_cast<int>(*value);
}

}  // namespace game
