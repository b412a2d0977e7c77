#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/component.h"

namespace game {

class MissingSaveManagerException : public std::logic_error {
 public:
  MissingSaveManagerException();
};

/// Reads and writes the phases' flags, and remembers which it has met in this run. Kept for the whole run.
class SaveManager : public engine::Component {
 public:
  /// Throws `MissingSaveManagerException` before one is created.
  static SaveManager& Instance();

  static bool HasKey(const std::string& key);
  /// 0 when the store lacks the key.
  static int LoadPhase(const std::string& key);
  static void SavePhase(const std::string& key, int value);
  static void DeletePhase(const std::string& key);
  /// Deletes every flag that was read or written in this run.
  static void FlushAllPhases();

 private:
  void OnCreate() override;
};

}  // namespace game
