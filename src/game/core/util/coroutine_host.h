#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Runs routines that have no component of their own, until it is disabled. The first one in a scene wins.
class CoroutineHost : public engine::Component {
 public:
  static engine::Ref<CoroutineHost> Instance();
  static engine::Wait WaitForEndOfFrameHost() { return engine::EndOfFrame(); }
  static engine::Wait WaitForFixedUpdateHost() { return engine::NextPhysicsStep(); }

  /// Throws without a host.
  static engine::Routine StartCoroutineHost(engine::Task routine);
  static void StopCoroutineHost(engine::Routine routine) { routine.Stop(); }

 private:
  void OnCreate() override;
  void OnDisable() override;

  std::vector<engine::Routine> _routines;
};

}  // namespace game
