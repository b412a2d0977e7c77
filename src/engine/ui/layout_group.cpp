/*
 * Lines up child widgets in a row or column, measuring them anew on each call. Measuring the group
 * and placing one child use the same member list and line size, so the two agree. Vectors are
 * indexed by the flow, 0 for x and 1 for y, which makes 1 - along the axis across.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/placement.h"
#include "engine/ui/widget.h"

namespace engine {

Vec2 LayoutGroup::Measure(float width) const {
  return LineSize(Members(width)) + _padding.Total();
}

Rect LayoutGroup::SlotOf(const Object& child, const Rect& rect) const {
  const Rect room = _padding.Inside(rect);
  const std::vector<Member> members = Members(rect.Size().x);
  const Vec2 line = LineSize(members);
  const int along = static_cast<int>(_flow);

  float before = 0;
  Vec2 size{0, 0};
  for (const Member& member : members) {
    size = member.size;
    if (member.object == &child) break;
    before += size[along] + _spacing;
  }
  if (_stretchChildren) size[1 - along] = room.Size()[1 - along];

  Vec2 corner = room.At(_alignment) - size * _alignment;
  const Vec2 lineCorner = room.At(_alignment) - line * _alignment;
  corner[along] = lineCorner[along] + (_flow == Flow::kRow ? before : line.y - before - size.y);
  return {corner, corner + size};
}

std::vector<LayoutGroup::Member> LayoutGroup::Members(float width) const {
  // An infinite width cannot be handed to children, so they then keep their own.
  const bool setsWidth = _stretchChildren && _flow == Flow::kColumn && std::isfinite(width);
  std::vector<Member> members;
  for (int i = 0; i < GetObject().ChildCount(); ++i) {
    const Object& child = GetObject().Child(i);
    const Ref<Widget> widget = child.IsActiveSelf() ? child.Find<Widget>() : nullptr;
    if (!widget || widget->_ignoreLayout) continue;
    const Vec2 offered(setsWidth ? width - _padding.Total().x : widget->_size.x, widget->_size.y);
    members.push_back({&child, FitToContent(child, offered)});
  }
  return members;
}

Vec2 LayoutGroup::LineSize(const std::vector<Member>& members) const {
  const int along = static_cast<int>(_flow);
  Vec2 line{0, 0};
  for (const Member& member : members) {
    line[along] += member.size[along] + _spacing;
    line[1 - along] = std::max(line[1 - along], member.size[1 - along]);
  }
  // Each member added a gap, one more than lies between them.
  if (!members.empty()) line[along] -= _spacing;
  return line;
}

}  // namespace engine
