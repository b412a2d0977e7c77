#pragma once

#include <cstdint>
#include <vector>

#include "engine/console/debug_console.h"
#include "engine/scene/object_template.h"
#include "engine/ui/control.h"

namespace engine {
class Toggle;
class Widget;
}  // namespace engine

namespace game {

enum class WidgetType : std::uint8_t { Base, FpsOnly };

class IPanelWidget {
 public:
  virtual ~IPanelWidget() = default;
  virtual game::WidgetType WidgetType() const = 0;
};

class IToggleWidget {
 public:
  virtual ~IToggleWidget() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual game::WidgetType WidgetType() const = 0;
};

/// A read-out that stays where it is dragged, from launch to launch, and opens the debug console when tapped.
class PanelWidget : public engine::Control, public IPanelWidget {
 public:
  // Set by the scene.
  game::WidgetType _widgetType = game::WidgetType::Base;
  engine::Ref<engine::Widget> _panel;
  engine::Vec2 _defaultPosition{0, 0};
  engine::ConsoleTab _tab = engine::ConsoleTab::kGameEvents;

  game::WidgetType WidgetType() const override { return _widgetType; }

  void OnPress(engine::Vec2 point) override;
  void OnDrag(engine::Vec2 point) override;
  void OnRelease(bool inside) override;

 private:
  void OnEnable() override;

  bool _isDrag = false;
  engine::Vec2 _pressPoint{0, 0};
};

/// Makes and destroys the widget of one type.
class EnableDebugPanelWidget : public engine::Component, public IToggleWidget {
 public:
  // Set by the scene.
  game::WidgetType _widgetType = game::WidgetType::Base;
  engine::ObjectTemplate _panel;
  engine::Ref<engine::Object> _parent;  ///< Where the widget is made.

  void Show() override;
  void Hide() override;
  game::WidgetType WidgetType() const override { return _widgetType; }

 private:
  void OnEnable() override;

  engine::Ref<engine::Object> _widget;
};

/// Ties each toggle to the `IToggleWidget` on its object.
class SelectWidgetByToggleGroup : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Toggle>> _toggles;

 private:
  void OnStart() override;
};

}  // namespace game
