#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json.h"
#include "game/publisher/quillon/lumetra/upload_queue.h"

namespace game {

/// The two upload queues. A record's key is its time in Unix milliseconds.
class LumetraStorage {
 public:
  struct EventData {
    std::string Name;
    platform::Json Params;  ///< An object or null.
    std::int64_t Timestamp = 0;
  };

  struct UserPropData {
    std::string Name;
    platform::Json Value;
  };

  void Initialize();

  void PushEvent(std::string key, const EventData& eventData);
  void PushUserProp(std::string key, std::string name, platform::Json value);
  void RemoveEvents(const std::vector<std::string>& keys) { _events.Remove(keys); }
  void RemoveUserProps(const std::vector<std::string>& keys) { _userProps.Remove(keys); }
  void SaveEvents() { _events.Save(); }
  void SaveUserProps() { _userProps.Save(); }

  const UploadQueue& Events() const { return _events; }
  const UploadQueue& UserProps() const { return _userProps; }

 private:
  UploadQueue _events{"LUMETRA/ED"};
  UploadQueue _userProps{"LUMETRA/UP"};
};

}  // namespace game
