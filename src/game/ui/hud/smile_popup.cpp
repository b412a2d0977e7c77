/*
 * Builds a random variant of the chosen face under the root and removes it after a fixed time, or
 * at once if this object is inactive.
 */
#include "game/ui/hud/smile_popup.h"

#include "engine/core/random.h"
#include "engine/ui/widget.h"
#include "game/core/util/singleton.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSmileLifetime = 1.5F;

}  // namespace

const ObjectTemplate& SmilePopup::DataSprites::GetRandom() const {
  return smiles.at(static_cast<std::size_t>(Random().Integer(0, static_cast<int>(smiles.size()))));
}

Ref<SmilePopup> SmilePopup::Instance() {
  return InstanceSlot<SmilePopup>();
}

void SmilePopup::OnCreate() {
  InstanceSlot<SmilePopup>() = *this;
}

void SmilePopup::ShowPopupScreenPosition(float screenNormalHeight, TypeSmile indexSprite) {
  auto& root = _rootAnimation->Get<Widget>();
  root._anchorMin.y = root._anchorMax.y = screenNormalHeight;
  // The enumerator is a plain index, so RANDOM takes the third entry; a missing entry throws.
  Object& smile = _smiles.at(static_cast<std::size_t>(indexSprite)).GetRandom().Instantiate(*_rootAnimation);
  _obj = smile;
  if (GetObject().IsActive()) {
    // The timer holds this very smile, since a later popup overwrites `_obj`.
    engine::StartAsync(smile, After(kSmileLifetime, [&smile] { smile.Destroy(); }));
  } else {
    Destroy();
  }
}

void SmilePopup::Destroy() {
  if (_obj) _obj->Destroy();
}

}  // namespace game
