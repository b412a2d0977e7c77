#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

enum class Flow : std::uint8_t { kRow, kColumn };

/// Lines up its object's shown child widgets, left to right or top to bottom, each at its own size. A child's anchors
/// are not used; its anchored position moves it off its place.
class LayoutGroup : public Component {
 public:
  // Set by the scene.
  Flow _flow = Flow::kColumn;
  float _spacing = 0;
  Insets _padding;
  Vec2 _alignment = anchor::kCenter;
  bool _stretchChildren = false;  ///< Children take all the room across the line.

  /// The room that children and padding need in a widget this wide.
  Vec2 Measure(float width) const;
  /// The place of `child`, one of its object's children, when the group fills `rect`.
  Rect SlotOf(const Object& child, const Rect& rect) const;

 private:
  struct Member {
    const Object* object;
    Vec2 size;
  };

  std::vector<Member> Members(float width) const;
  Vec2 LineSize(const std::vector<Member>& members) const;
};

}  // namespace engine
