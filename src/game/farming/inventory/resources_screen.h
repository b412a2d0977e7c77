#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/farming/inventory/resources.h"
#include "game/ui/panels/base_panel.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class EventData;

/// The shortage screen: shows the first resource that is short, and sends the player to farm it.
class LoadMaterialMining : public BasePanel {
 public:
  /// By `ResourcesID`.
  static constexpr std::array<std::string_view, kAllResources.size()> MATERIAL_SNECES{"FarmingWood", "FarmingBricks"};

  // Set by the scene.
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Label> _requireResourcesText;
  std::vector<engine::Sprite> _resourcesImages;  ///< By `ResourcesID`.
  engine::Ref<engine::Image> _image;

  /// Of a cost that is not short, it takes the first entry.
  void SetResources(const ResourceList& requested);
  /// Only the first call counts.
  void LoadMaterialMiningScene();

 private:
  void OnCreate() override;
  void OnEnable() override { ShowAmounts(); }

  void ShowAmounts() const;

  BuildingResources _shortage;
  bool _isLeaving = false;
};

/// Opens the shortage screen when a cost cannot be met. It stands outside the panels.
class ResourcesPopup : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<LoadMaterialMining> _screen;

  void StopBuilding(const EventData& requested);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A button that loads a scene.
class LoadScene : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Button> _button;
  std::string _sceneName;

  void LoadMaterialMiningScene();

 private:
  void OnCreate() override;
};

}  // namespace game
