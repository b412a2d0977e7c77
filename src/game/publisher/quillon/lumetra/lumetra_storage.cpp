#include "game/publisher/quillon/lumetra/lumetra_storage.h"

#include <utility>

#include <fmt/core.h>

#include "game/publisher/quillon/core/json_members.h"

namespace game {
namespace {

using platform::DumpJson;
using platform::Json;

UploadQueue::Record ToRecord(std::string key, const LumetraStorage::EventData& event) {
  const std::string name = DumpJson(event.Name);
  const std::string params = DumpJson(event.Params);
  return {
      .key = std::move(key),
      .stored = fmt::format(R"({{"Name":{},"Params":{},"Timestamp":{}}})", name, params, event.Timestamp),
      .sent = fmt::format(R"({{"event_name":{},"event_params":{},"event_time_ms":{}}})", name, params, event.Timestamp),
  };
}

UploadQueue::Record ToRecord(std::string key, const LumetraStorage::UserPropData& property) {
  const std::string name = DumpJson(property.Name);
  const std::string value = DumpJson(property.Value);
  return {
      .key = std::move(key),
      .stored = fmt::format(R"({{"Name":{},"Value":{}}})", name, value),
      .sentName = name,
      .sent = value,
  };
}

UploadQueue::Record ReadEvent(const std::string& key, const Json& stored) {
  const Json params = OptionalMember(stored, "Params");
  if (!params.is_object() && !params.is_null()) throw platform::JsonError("an event's parameters are not an object");
  return ToRecord(key, LumetraStorage::EventData{TextMember(stored, "Name"), params, LongMember(stored, "Timestamp")});
}

UploadQueue::Record ReadUserProp(const std::string& key, const Json& stored) {
  return ToRecord(key, LumetraStorage::UserPropData{TextMember(stored, "Name"), OptionalMember(stored, "Value")});
}

}  // namespace

void LumetraStorage::Initialize() {
  _events.Load(ReadEvent);
  _userProps.Load(ReadUserProp);
}

void LumetraStorage::PushEvent(std::string key, const EventData& eventData) {
  _events.Push(ToRecord(std::move(key), eventData));
}

void LumetraStorage::PushUserProp(std::string key, std::string name, Json value) {
  _userProps.Push(ToRecord(std::move(key), UserPropData{std::move(name), std::move(value)}));
}

}  // namespace game
