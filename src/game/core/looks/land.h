#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object_template.h"

namespace game {

class BuildingManager;

/// A house's identity, and the keeper of the looks chosen for its plot.
class Land : public engine::Component {
 public:
  static constexpr std::string_view COLOR_ROOF = "COLOR_ROOF";

  // Set by the scene.
  std::string _id;

  const std::string& ID() const { return _id; }
  engine::Ref<BuildingManager> Manager() const;
  bool Complete() const;
  std::string KeyColor() const { return _id + std::string(COLOR_ROOF); }

  void SavePref(const std::string& idSave, const engine::ObjectTemplate& look) const;
  /// Empty when nothing is stored or the stored name matches no template.
  engine::ObjectTemplate TryLoadPref(const std::string& idSave) const;
  void SaveColorRoof(engine::Color color) const;
  /// White for a roof that was never painted.
  engine::Color LoadColorRoof() const;
};

/// Stores a look with the `Land` on or above `part`. Without one nothing is stored.
void SaveLook(const engine::Object& part, const std::string& idSave, const engine::ObjectTemplate& look);
/// The look stored with the `Land` on or above `part`, if any.
engine::ObjectTemplate LoadLook(const engine::Object& part, const std::string& idSave);

/// The stored form of a colour: {"r", "g", "b", "a"}.
std::string ColorToJson(engine::Color color);
/// Throws when the text is anything else.
engine::Color ColorFromJson(std::string_view text);

}  // namespace game
