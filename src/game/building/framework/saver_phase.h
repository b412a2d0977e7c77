#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace game {

/// A phase's unfinished and finished look.
class SwitcherObject : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _objectsToDisable;
  std::vector<engine::Ref<engine::Object>> _objectsToEnable;

  const std::vector<engine::Ref<engine::Object>>& ObjectsToEnable() const { return _objectsToEnable; }
  /// True shows the finished look.
  void Switch(bool enable);
};

/// The stored flag of the phase on the same object, kept per plot.
class SaverPhase : public engine::Component {
 public:
  // Set by the scene.
  std::string _key;
  engine::Ref<SwitcherObject> _switcher;  ///< When unset, the first one on or below the object.

  const std::string& Key() const { return _key; }
  /// The plot's id followed by the key.
  std::string KeyFull();

  void Save();
  /// Whether the flag is stored. The first yes switches to the finished look.
  bool Load();
  void DeleteSave();
  /// Shows the finished look; a disabled saver shows the unfinished one.
  void SetForceCompletedPhase();
  void OnGameRestart() { DeleteSave(); }

 private:
  void Init();

  std::string _idLand;
  bool _initialized = false;
  bool _didToggleObjects = false;
};

}  // namespace game
