#pragma once

#include <cstdint>

#include "game/ui/panels/base_button.h"

namespace game {

class ButtonShowAds : public BaseButton {
 public:
  enum class TypeADS : std::uint8_t { REWARD, INTERSTITIAL, BANNER };

  // Set by the scene.
  TypeADS _typeADS = TypeADS::REWARD;

  void OnClick() override;
};

/// Deletes all that is stored, without a restart.
class DeleteSaves : public BaseButton {
 public:
  void OnClick() override;
};

class NextPalitraButton : public BaseButton {
 public:
  void OnClick() override;
};

/// Moves both plot counters and restarts the game.
class ToggleNumberLevelButton : public BaseButton {
 public:
  // Set by the scene.
  int _countAddNumLevel = 1;

  void OnClick() override;
};

/// Moves the run path's counter and restarts the game.
class ToggleNumberLevelRunPathButton : public BaseButton {
 public:
  // Set by the scene.
  int _countAddNumLevel = 1;

  void OnClick() override;
};

class CleanMemoryButton : public engine::Component {
 public:
  /// Drops the assets that nothing uses and, a frame later, hands the free memory back to the system.
  void CleanMemory();
};

/// Ends the process at once, to try out crash reporting.
class ForceCrashButton : public BaseButton {
 public:
  [[noreturn]] void OnClick() override;
};

}  // namespace game
