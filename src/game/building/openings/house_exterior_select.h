#pragma once

#include <string>
#include <vector>

#include "game/building/framework/build_phase.h"
#include "game/core/audio/sound_events.h"
#include "game/ui/choice/item_select.h"

namespace game {

class EventData;

/// The place of a door or a window, which takes a chosen model and stores it with the plot.
class OpeningSlot : public engine::Component {
 public:
  // Set by the scene.
  std::string _idSave;
  engine::Ref<engine::Object> _defaultSkin;  ///< Shown until a choice is made.

 protected:
  void Install(const engine::ObjectTemplate& look, SoundEvents sound);

 private:
  engine::Ref<engine::Object> _skin;
};

class Door : public OpeningSlot {
 public:
  void Init(const ItemSelectWindows& item) { OnSelectDoor(item); }
  void OnSelectDoor(const ItemSelectWindows& item);
};

class Window : public OpeningSlot {
 public:
  // Set by the scene.
  bool _isSmallWindow = false;

  void Init(const ItemSelectWindows& item) { OnSelectWindow(item); }
  void OnSelectWindow(const ItemSelectWindows& item);
};

/// The player picks one look, and doors or windows in that look pop up one after another and fly to their places.
class HouseExteriorSelect : public BuildPhase {
 public:
  // Set by the scene.
  DataSelect _dataAssets;
  std::vector<engine::Ref<engine::Object>> _objects;      ///< At least one, each standing in its final place.
  std::vector<engine::Ref<engine::Object>> _startPoints;  ///< Where each pops up.
  float _timeMove = 1;
  engine::Vec3 _startScale = engine::kZero;
  engine::Vec3 _finalScale = engine::kOne;

  void Init(CompleteCallback callback) override;

 private:
  void OnSelected(const EventData& item);
  engine::Task FlyIn();
  engine::Task FlyPiece(engine::Ref<engine::Object> piece, engine::Vec3 place);
};

}  // namespace game
