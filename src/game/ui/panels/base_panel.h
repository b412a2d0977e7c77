#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/ui/panels/panel.h"

namespace game {

/// The base of every panel and popup. Showing and hiding switch its object, so a subclass acts in `OnEnable` and
/// `OnDisable`.
class BasePanel : public engine::Component, public IPanel {
 public:
  // Set by the scene.
  int _id = 0;
  std::string _windowAnalyticsName;

  int Id() const override { return _id; }
  const std::string& AnalyticsName() const { return _windowAnalyticsName; }
  engine::Task Show() override;
  engine::Task Hide() override;
  engine::Object& PanelObject() const override { return GetObject(); }
};

}  // namespace game
