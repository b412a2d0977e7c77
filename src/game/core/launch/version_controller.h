#pragma once

#include "engine/scene/component.h"

namespace game {

/// Records the game's version, and reports the very first session. It must be created before `SessionCounter`.
class VersionController : public engine::Component {
  void OnCreate() override;
};

}  // namespace game
