/*
 * Reads single members of a record: `Lacks` picks the default for a missing or null member, and
 * otherwise the strict typed reader runs.
 */
#include "game/publisher/game/remote_records.h"

namespace game {

using platform::Json;

namespace {

bool Lacks(const Json& record, std::string_view name) {
  // Checked before the lookup, so that text or a number in a record's place throws instead of
  // reading as all defaults.
  if (!record.is_object()) throw platform::JsonError("Expected a record");
  return OptionalMember(record, name).is_null();
}

}  // namespace

std::string TextOrEmpty(const Json& record, std::string_view name) {
  return Lacks(record, name) ? "" : TextMember(record, name);
}

int IntOrZero(const Json& record, std::string_view name) {
  return Lacks(record, name) ? 0 : IntMember(record, name);
}

float NumberOrZero(const Json& record, std::string_view name) {
  return Lacks(record, name) ? 0 : FloatMember(record, name);
}

bool FlagOrFalse(const Json& record, std::string_view name) {
  return !Lacks(record, name) && BoolMember(record, name);
}

}  // namespace game
