#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json.h"
#include "game/publisher/game/remote_values.h"
#include "game/publisher/quillon/core/json_members.h"

namespace game {

// For the records of remote lists, inside `ReadRemoteJson`. A member that is missing or null is empty or 0; one of the
// wrong kind throws, as does a record that is not an object.

std::string TextOrEmpty(const platform::Json& record, std::string_view name);
int IntOrZero(const platform::Json& record, std::string_view name);
float NumberOrZero(const platform::Json& record, std::string_view name);
bool FlagOrFalse(const platform::Json& record, std::string_view name);

/// What `read` makes of each item of an array. Null is an empty list.
template <class Read>
auto ReadList(const platform::Json& list, Read read) {
  if (!list.is_null() && !list.is_array()) throw platform::JsonError("Expected a list");
  std::vector<std::invoke_result_t<Read, const platform::Json&>> items;
  for (const platform::Json& item : list) items.push_back(read(item));
  return items;
}

/// The list under a remote key. Empty when it is absent, and when it does not parse, which is logged.
template <class Read>
auto ReadRemoteList(std::string_view key, Read read) {
  std::vector<std::invoke_result_t<Read, const platform::Json&>> items;
  ReadRemoteJson(key, [&](const platform::Json& list) { items = ReadList(list, read); });
  return items;
}

}  // namespace game
