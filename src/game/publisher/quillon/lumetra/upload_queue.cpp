#include "game/publisher/quillon/lumetra/upload_queue.h"

#include <utility>

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "game/publisher/quillon/core/storage.h"

namespace game {

using namespace engine;
using platform::Json;

void UploadQueue::Load(const std::function<Record(const std::string&, const Json&)>& read) {
  std::vector<Record> loaded;
  ReadStoredObject(Storage::GetKey(_storageKey), [&](const Json& stored) {
    for (const auto& [key, record] : stored.items()) {
      // Keys are written back without escaping.
      if (key.find_first_not_of("-0123456789") != std::string::npos) throw platform::JsonError("a key is not a time");
      loaded.push_back(read(key, record));
    }
  });
  _records.clear();
  _keys.clear();
  Rejoin();
  for (Record& record : loaded) Append(std::move(record));
}

void UploadQueue::Push(Record record) {
  // A burst within one millisecond goes on from its last key.
  if (_keys.contains(record.key) && _records.back().key.ends_with(record.key)) record.key = _records.back().key;
  while (_keys.contains(record.key)) record.key.insert(0, "0");
  Append(std::move(record));
  Save();
}

void UploadQueue::Remove(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) _keys.erase(key);
  std::erase_if(_records, [this](const Record& record) { return !_keys.contains(record.key); });
  Rejoin();
  _overflowing = false;
  Save();
}

void UploadQueue::Save() {
  _updatesDispatcher.Dispatch({*this, &UploadQueue::Write});
}

std::vector<std::string> UploadQueue::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_records.size());
  for (const Record& record : _records) keys.push_back(record.key);
  return keys;
}

void UploadQueue::Append(Record record) {
  _keys.insert(record.key);
  Join(record);
  _records.push_back(std::move(record));
  if (_records.size() > kCapacity) DropOldest();
}

void UploadQueue::DropOldest() {
  const Record& oldest = _records.front();
  // Its quoted key, the colon, its stored form and the comma before the next.
  _droppedLength += oldest.key.size() + oldest.stored.size() + 4;
  _keys.erase(oldest.key);
  _records.pop_front();
  if (std::exchange(_overflowing, true)) return;
  // Without a collector nobody is waiting for them.
  const auto log = Device().GetSettings().collectorUrl.empty() ? platform::LogInfo : platform::LogWarning;
  log(fmt::format("The upload queue {} is full: its oldest records are being dropped", _storageKey));
}

void UploadQueue::Join(const Record& record) {
  _text.pop_back();
  if (_text.size() > 1) _text += ',';
  _text.append("\"").append(record.key).append("\":").append(record.stored) += '}';
}

void UploadQueue::Rejoin() {
  _text = "{}";
  _droppedLength = 0;
  for (const Record& record : _records) Join(record);
}

void UploadQueue::Write() {
  _text.erase(1, std::exchange(_droppedLength, 0));
  Storage::SetString(_storageKey, _text);
}

}  // namespace game
