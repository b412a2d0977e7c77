#pragma once

#include "engine/camera/lens.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's forward axis. Screen points are in logical screen units, from the bottom left.
class Camera : public Component {
 public:
  // Set by the scene.
  Lens _lens;
  bool _isMain = true;  ///< False for a camera that is only asked about points and never shown.

  /// The camera that the player looks through: of the enabled main cameras, the one enabled last. May be none.
  static Ref<Camera> Main();

  /// Its lens frames a screen of 9:16; on another the angles of view change as `AnglesFor` says.
  Viewpoint View() const;
  /// x and y on the screen; z is the distance in front of the camera, negative behind it.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// The inverse of `WorldToScreenPoint`.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The screen units that one world unit covers at a distance of 1.
  float FocalLength() const;
};

}  // namespace engine
