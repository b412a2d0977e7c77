/*
 * Keeps a movable debug read-out in place and lets toggles make and destroy such read-outs. Press,
 * drag and release share one drag flag, which decides whether a gesture ends by storing a position
 * or by opening the console. The toggles find existing widgets by type in the world, so they start
 * in agreement with what is already there.
 */
#include "game/ui/devtools/panel_widget.h"

#include <string_view>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/core/settings/stored_keys.h"
#include "game/ui/devtools/debug_options.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kPositionX = "DebugWidgetPositionX";
constexpr std::string_view kPositionY = "DebugWidgetPositionY";
/// How far, in screen units, a tap may wander.
constexpr float kTapSlack = 16;

// Re-attaches the other children to the parent they already have, which leaves this object first
// among them. The object must have a parent.
void PutBehindSiblings(const Object& object) {
  Object& parent = *object.Parent();
  for (const Ref<Object>& sibling : parent.Children()) {
    if (sibling.Get() != &object) sibling->SetParentKeepingLocalPose(parent);
  }
}

Ref<Component> FindWidget(WidgetType type) {
  for (const Ref<IPanelWidget>& widget : WorldRoot().FindAllInChildren<IPanelWidget>()) {
    if (widget->WidgetType() == type) return widget.As<Component>();
  }
  return nullptr;
}

}  // namespace

void PanelWidget::OnEnable() {
  PutBehindSiblings(_panel->GetObject());
  const platform::PreferenceStore& store = Preferences();
  // OnRelease writes both keys together, so finding the X key is enough to read both.
  _panel->SetAnchoredPosition(store.HasKey(kPositionX) ? Vec2(store.GetFloat(kPositionX), store.GetFloat(kPositionY))
                                                       : _defaultPosition);
}

void PanelWidget::OnPress(Vec2 point) {
  _isDrag = false;
  _pressPoint = point;
}

void PanelWidget::OnDrag(Vec2 point) {
  // Once set, the flag holds until the next press, even if the pointer comes back. From (100,
  // 100), a move to (110, 110) is about 14 units and still a tap; (112, 112) is about 17 and a
  // drag.
  _isDrag = _isDrag || glm::distance(point, _pressPoint) > kTapSlack;
  if (_isDrag) _panel->SetScreenPosition(glm::clamp(point, Vec2(0), ScreenSize()));
}

void PanelWidget::OnRelease(bool inside) {
  if (_isDrag) {
    // The anchored position is stored, not the screen point, because OnEnable restores it with
    // SetAnchoredPosition.
    Preferences().SetFloat(kPositionX, _panel->AnchoredPosition().x);
    Preferences().SetFloat(kPositionY, _panel->AnchoredPosition().y);
  } else if (inside) {
    OpenDebugConsole(_tab);
  }
}

void EnableDebugPanelWidget::OnEnable() {
  // Adopts a widget that already exists, so that Show does not make a second one and Hide can
  // destroy it.
  if (const Ref<Component> existing = FindWidget(_widgetType)) _widget = existing->GetObject();
}

void EnableDebugPanelWidget::Show() {
  if (!_widget) _widget = _panel.Instantiate(*_parent);
}

void EnableDebugPanelWidget::Hide() {
  if (_widget) _widget->DestroyNow();
}

void SelectWidgetByToggleGroup::OnStart() {
  for (const Ref<Toggle>& toggle : _toggles) {
    const Ref<IToggleWidget> widget = toggle->GetObject().Find<IToggleWidget>();
    // Done before the handler is added, so that matching an existing widget does not run Show
    // through it.
    if (FindWidget(widget->WidgetType())) toggle->SetOn(true);
    toggle->Changed.Add(*this, [widget](bool on) { on ? widget->Show() : widget->Hide(); });
  }
}

}  // namespace game
