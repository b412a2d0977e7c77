#pragma once

#include <string>

#include "game/core/util/singleton.h"
#include "game/ui/choice/item_select.h"

namespace game {

/// The furniture chosen for the house in progress, kept until that house ends.
class InteriorDataSave : public Singleton<InteriorDataSave> {
 public:
  // Set by the scene.
  InteriorDataContainer dataContainer;

  /// A selection keeps its first choice.
  void SaveData(const std::string& selectID, const std::string& itemID);
  /// None when nothing was chosen or the container lacks the item.
  engine::Ref<ItemSelectObject> Load(const std::string& selectID) const;
  void DeleteData();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
