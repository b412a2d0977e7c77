#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/farming/inventory/resources.h"
#include "game/farming/steps/drop_place.h"

namespace engine {
class Label;
}

namespace game {

/// Passes on the events of the trigger on its object.
class TriggerHandler : public engine::Component {
 public:
  engine::Signal<engine::Collider&, TriggerHandler&> onTriggerEnter;
  engine::Signal<> onTriggerExit;

  void OnTriggerEnter(engine::Collider& other) override { onTriggerEnter(other, *this); }
  void OnTriggerExit(engine::Collider& /*other*/) override { onTriggerExit(); }
};

/// Where the products are delivered. When the last slot fills, every item on it is credited to the inventory.
class Table : public UnloadingPhase {
 public:
  static constexpr std::string_view AMOUNT = "Amount";
  static constexpr int DEFAULT_MATERIAL_AMOUNT = 10;

  // Set by the scene.
  ResourcesID _resourcesID = ResourcesID::WOOD;
  std::vector<engine::Ref<engine::Object>> _resourcesPoints;
  engine::Ref<TriggerHandler> _stock;  ///< The zone to stand in, which has a navigation target. Hidden until `Init`.
  engine::Ref<engine::Object> _table;  ///< Hidden until `Init`.
  engine::Ref<engine::Label> _textBoards;

  engine::Signal<> OnCollectFinish;

  void Init(Completion callback) override;
  /// One credit for each item received.
  void AddBoardToInventory() const;

 private:
  void OnCreate() override;
  bool HasRoom() const override { return _received < _resourcesPoints.size(); }
  void Receive(engine::Object& item) override { AddBoardsToTable(item); }

  void StartDropResources(engine::Collider& visitor, TriggerHandler& zone);
  void AddBoardsToTable(engine::Object& item);
  void CheckFullSawmill();
  void ShowCount() const;

  engine::Ref<engine::AudioSource> _audioSource;
  std::size_t _received = 0;
  std::size_t _landed = 0;
  int _resourcesAmount = DEFAULT_MATERIAL_AMOUNT;
};

}  // namespace game
