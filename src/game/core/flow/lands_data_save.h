#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class Land;

struct DataLand {
  std::string Id;
  bool Complete = false;
};

/// The stored record of which plots are finished. It holds every plot asked about since the last reset.
class LandsDataSave {
 public:
  static constexpr std::string_view Key = "LandDataSave";

  /// A plot without an entry gets an unfinished one, which is stored with the next save.
  static DataLand Load(std::string_view landID);
  static const std::vector<DataLand>& Load();
  /// Reads the store once a launch. A record that does not parse is logged and read as empty.
  static void LoadFromStore();
  static void Save(const Land& land);
  static void SaveToStore();
  static void DeleteSave();
};

}  // namespace game
