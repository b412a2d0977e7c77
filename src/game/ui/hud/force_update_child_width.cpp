/*
 * Sets the width again on enabling and in every late update, and looks the references up only
 * while one is missing.
 */
#include "game/ui/hud/force_update_child_width.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/widget.h"

namespace game {

using namespace engine;

void ForceUpdateChildWidth::UpdateWidth() {
  if (!(_rectTransform && _parentRectTransform && verticalLayoutGroup) && !FindReferences()) return;
  // A parent 400 wide with a horizontal padding total of 50 gives a width of 350.
  _rectTransform->_size.x = _parentRectTransform->Size().x - verticalLayoutGroup->_padding.Total().x;
}

bool ForceUpdateChildWidth::FindReferences() {
  for (Ref<Object> holder = GetObject().Parent(); holder; holder = holder->Parent()) {
    const Ref<LayoutGroup> group = holder->Find<LayoutGroup>();
    if (!group || group->_flow != Flow::kColumn) continue;
    verticalLayoutGroup = group;
    _parentRectTransform = holder->Get<Widget>();
    _rectTransform = GetObject().Get<Widget>();
    _rectTransform->_pivot = anchor::kTopLeft;
    return true;
  }
  return false;
}

}  // namespace game
