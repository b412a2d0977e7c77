#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object_template.h"

namespace game {

enum class TypeSmile : std::uint8_t { COOL, THUMBSUP, RANDOM };

/// A smile that pops up over the scene for a moment when a piece of work is done.
class SmilePopup : public engine::Component {
 public:
  /// The variants of one face.
  struct DataSprites {
    std::vector<engine::ObjectTemplate> smiles;

    const engine::ObjectTemplate& GetRandom() const;
  };

  // Set by the scene.
  engine::Ref<engine::Object> _rootAnimation;  ///< A widget; the smiles appear under it.
  std::vector<DataSprites> _smiles;            ///< By `TypeSmile`.

  /// The one created last; none before that.
  static engine::Ref<SmilePopup> Instance();

  /// `screenNormalHeight` is 0 at the bottom of the screen and 1 at its top.
  void ShowPopupScreenPosition(float screenNormalHeight, TypeSmile indexSprite);
  /// Removes the smile shown last.
  void Destroy();

 private:
  void OnCreate() override;

  engine::Ref<engine::Object> _obj;
};

}  // namespace game
