/*
 * Makes textures whose picture is taken late. `MakePortrait` wraps a model or a mesh in a function
 * that lists what to draw, and the portrait holds on to it while blank. Once that list has been
 * drawn, `Develop` swaps in the pixels, turns their colours back to straight alpha and drops the
 * function.
 */
#include "engine/render/portrait.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_template.h"

namespace engine {
namespace {

constexpr Color kNothing{0, 0, 0, 0};

// Only children are asked whether they are active; the object passed in first is shown regardless.
void AddShown(const Object& object, DrawList& list) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(&object.ComponentAt(i));
    if (renderer != nullptr && renderer->IsEnabled()) renderer->AddTo(list);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActiveSelf()) AddShown(object.Child(i), list);
  }
}

/// An empty pixel takes the colour around it, which filtering would otherwise mix with black into a dark fringe.
Color StraightColor(const Texture& picture, int x, int y) {
  const float alpha = picture.GetPixel(x, y).a;
  // A visible pixel reads only itself. An empty one sums nine samples, two pixels apart, from the
  // 5 by 5 square around it.
  const int reach = alpha > 0 ? 0 : 2;
  Vec4 sum(0);
  for (int row = y - reach; row <= y + reach; row += 2) {
    for (int column = x - reach; column <= x + reach; column += 2) {
      const Color color = picture.GetPixel(column, row);
      sum += Vec4(color.r, color.g, color.b, color.a);
    }
  }
  // The colours come multiplied by alpha, so red 0.2 at alpha 0.4 becomes 0.5. An empty pixel
  // borrows a colour but keeps its alpha of 0.
  return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha} : Color{}.WithAlpha(0);
}

}  // namespace

Portrait::Portrait(std::function<DrawList()> subject, PortraitAngle angle)
    : Texture(1, 1, kNothing), _subject(std::move(subject)), _angle(angle) {
  _hasMipmaps = true;
}

void Portrait::Develop(const Texture& picture) {
  // This sets the size over which the loop runs. The loop reads from `picture`, since neighbours
  // in this texture may already be converted.
  Replace(picture);
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) SetPixel(x, y, StraightColor(picture, x, y));
  }
  // From here on `IsBlank` is false and `Subject` must not be called.
  _subject = nullptr;
}

TexturePtr MakePortrait(const ObjectTemplate& model, PortraitAngle angle) {
  // Built now rather than when drawn: a builder may draw random numbers, and drawing must not change a run.
  const Ref<const Object> prototype = model.Prototype();
  const auto subject = [model, prototype] {
    DrawList list;
    if (prototype) AddShown(*prototype, list);
    return list;
  };
  return std::make_shared<Portrait>(subject, angle);
}

TexturePtr MakePortrait(MeshPtr mesh, MaterialPtr material, PortraitAngle angle) {
  const auto subject = [mesh = std::move(mesh), material = std::move(material)] {
    return mesh ? DrawList{{.mesh = mesh, .material = material ? material : DefaultMaterial()}} : DrawList{};
  };
  return std::make_shared<Portrait>(subject, angle);
}

}  // namespace engine
