#pragma once

#include "engine/scene/component.h"

namespace game {

/// The first time it finds haptics on, turns them off on a phone too old to play them gently.
class VibroInit : public engine::Component {
  void OnCreate() override;
};

}  // namespace game
