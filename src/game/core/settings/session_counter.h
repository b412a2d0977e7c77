#pragma once

#include "engine/scene/component.h"
#include "game/core/settings/stored_keys.h"
#include "game/core/util/counting.h"

namespace game {

/// Counts each load of its scene as a session.
class SessionCounter : public engine::Component {
  void OnCreate() override {
    Preferences().SetInt(stored::kSessionCounter, OneMore(StoredCount(stored::kSessionCounter)));
  }
};

}  // namespace game
