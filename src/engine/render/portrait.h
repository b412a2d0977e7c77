#pragma once

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

class ObjectTemplate;

/// Where a portrait is taken from. With both at 0 the camera looks along +z, at the subject's -z side.
struct PortraitAngle {
  float yaw = 30;
  float pitch = 24;
};

/// A square picture of a model on a transparent ground, framed to fill it. It stays blank, and costs nothing, until
/// the renderer first needs it.
class Portrait : public Texture {
 public:
  /// `subject` lists what is to be seen.
  Portrait(std::function<DrawList()> subject, PortraitAngle angle);

  PortraitAngle Angle() const { return _angle; }
  bool IsBlank() const { return _subject != nullptr; }

  // For the renderer.
  DrawList Subject() const { return _subject(); }
  /// Takes the picture as it was drawn, its colours multiplied by their alpha.
  void Develop(const Texture& picture);

 private:
  std::function<DrawList()> _subject;
  PortraitAngle _angle;
};

/// Shows the template's enabled mesh renderers, but for those on or under an inactive child.
TexturePtr MakePortrait(const ObjectTemplate& model, PortraitAngle angle = {});
TexturePtr MakePortrait(MeshPtr mesh, MaterialPtr material = nullptr, PortraitAngle angle = {});

}  // namespace engine
