#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/json_fwd.h"
#include "game/publisher/quillon/core/debounce_dispatcher.h"

namespace game {

/// Records that wait for the collector, oldest first, kept across launches. Past its capacity the oldest are dropped.
class UploadQueue : public engine::Entity {
 public:
  static constexpr std::size_t kCapacity = 5000;

  /// Turned into JSON texts once, so that saving or sending a full queue only has to join them.
  struct Record {
    std::string key;
    std::string stored;
    std::string sentName;  ///< Quoted. Empty for a record that is sent as an element of an array.
    std::string sent;
  };

  explicit UploadQueue(std::string_view storageKey) : _storageKey(storageKey) {}

  /// `read` makes a record from its key and its stored form, or throws.
  void Load(const std::function<Record(const std::string&, const platform::Json&)>& read);
  /// A key that is taken gets zeros in front until it is free.
  void Push(Record record);
  void Remove(const std::vector<std::string>& keys);
  void Save();

  const std::deque<Record>& Records() const { return _records; }
  std::vector<std::string> Keys() const;

 private:
  static constexpr int kDebounceMs = 500;

  void Append(Record record);
  void DropOldest();
  void Join(const Record& record);
  void Rejoin();
  void Write();

  std::string _storageKey;
  std::deque<Record> _records;
  /// The stored form of `_records`, kept up as they come and go, so that saving a full queue joins nothing. The
  /// members of those dropped since the last save still follow its brace, each with its comma.
  std::string _text = "{}";
  std::size_t _droppedLength = 0;
  std::unordered_set<std::string> _keys;
  bool _overflowing = false;
  DebounceDispatcher _updatesDispatcher{kDebounceMs};
};

}  // namespace game
