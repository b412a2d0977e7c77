#pragma once

#include "engine/scene/object.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// A point that trails a tool and carries a camera's targets, so that the tool stays in view.
class BasePointCuriosity : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _camFollow;  ///< Where the camera stands.
  engine::Ref<engine::Object> _camLook;
  float _lerp = 0;  ///< Smoothing time in seconds.

  virtual void Init(engine::Object& follower, engine::VirtualCamera& virtualCamera) = 0;

 protected:
  void Bind(engine::Object& follower, engine::VirtualCamera& virtualCamera);
  void GlideToward(engine::Vec3 target);

  engine::Ref<engine::Object> _follower;
  engine::Ref<engine::VirtualCamera> _cameraVirtual;

 private:
  engine::Vec3 _cashSmooth = engine::kZero;
};

class PointCuriosity : public BasePointCuriosity {
 public:
  // Set by the scene.
  bool _applayDeadZone = true;  ///< Shifts the camera, which must face +z, while the tool is off the screen's middle.
  bool _smoothFollowType = false;  ///< Trails the tool, rather than staying where it started.

  void Init(engine::Object& follower, engine::VirtualCamera& virtualCamera) override;

 private:
  void OnUpdate() override;
  void ApplyDeadZone();

  engine::Vec3 _startPosition = engine::kZero;
};

/// Jumps to the tool and trails it, with the camera wherever it stood at the start.
class PointCuriosityInitDynamic : public BasePointCuriosity {
 public:
  void Init(engine::Object& follower, engine::VirtualCamera& virtualCamera) override;

 private:
  void OnUpdate() override;
};

}  // namespace game
