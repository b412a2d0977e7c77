#pragma once

#include <string>

#include "engine/core/signal.h"
#include "game/building/interior/creator_shadow.h"
#include "game/ui/choice/item_select.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A thing to be put in its place, such as a sofa or a part of the bench: it rides the cursor until it comes near its
/// ghost, and then settles there. Its object shows its mesh and stands in its final pose until `Init`.
class ItemInterior : public engine::Component {
 public:
  using CompleteCallback = engine::Callback<ItemInterior&>;

  // Set by the scene.
  float _minSqrDistanceToComplete = 1.2F;  ///< A plain distance, not its square.
  std::string _idSave;
  game::DataSelect _dataSelect;  ///< Without items it keeps its own look.
  float _timeAnimation = 1;
  float _delayComplete = 1;  ///< Counted from when it begins to settle.
  bool _scaleToShadow = false;

  const std::string& IdSave() const { return _idSave; }
  const game::DataSelect& DataSelect() const { return _dataSelect; }
  /// Its ghost and its final pose, from `Init` on.
  const CreatorShadow::DataShadow& Shadow() const { return _dataShadow; }
  /// From `Activate` until it begins to settle.
  bool IsCarried() const { return _carried; }

  /// Hides it and shows a blue ghost in its place.
  void Init();
  /// Turns the ghost green and pops the item up on the cursor. `callback` runs once it has settled.
  void Activate(engine::Object& cursor, CompleteCallback callback);
  /// Takes and stores a chosen look, and then does as `Activate`.
  void ReplaceRender(const ItemSelectObject& item, engine::Object& cursor, CompleteCallback callback);
  void SetShadowMaterial(engine::MaterialPtr material);

 private:
  void CreateShadow(bool disableRef);
  engine::Object& Ghost() const;
  void ReturnToPlace();
  engine::Task Carry();
  void Settle();

  engine::Ref<engine::MeshRenderer> _render;
  engine::Ref<engine::AudioSource> _audioSource;
  CreatorShadow::DataShadow _dataShadow;
  CompleteCallback _callbackComplete;
  engine::Routine _cor;
  bool _carried = false;
};

}  // namespace game
