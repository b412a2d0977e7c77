#pragma once

#include <cstdint>
#include <vector>

#include "game/building/framework/build_phase.h"
#include "game/ui/choice/item_select.h"

namespace game {

class EventData;

enum class TypeSwitcherTool : std::uint8_t { PUTTY_KNIFE, SCREW_DRIVER };

/// Offers a tool's second skin. It asks until a skin other than 0 has been taken.
class SelectTool : public BuildPhase {
 public:
  // Set by the scene.
  TypeSwitcherTool _type = TypeSwitcherTool::PUTTY_KNIFE;
  DataSelect _data;

  void Init(CompleteCallback callback) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnSelected(const EventData& item);
};

/// Shows the chosen skin of a tool.
class SkinSwitcher : public engine::Component {
 public:
  // Set by the scene.
  TypeSwitcherTool _typeSwitch = TypeSwitcherTool::PUTTY_KNIFE;
  std::vector<engine::Ref<engine::Object>> _skinsContainer;  ///< By skin number.

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// A number that no skin has shows the first, so that the tool never vanishes.
  void ShowSkin(int skin);
};

}  // namespace game
