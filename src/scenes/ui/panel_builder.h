#pragma once

#include <string>
#include <utility>

#include "scenes/ui/widgets.h"

namespace scenes {

/// Adds a full-screen panel of the class `T`, switched off.
template <class T>
T& AddManagedPanel(engine::Object& screen, int id, std::string name) {
  engine::Object& root = AddPanel(screen, name);
  root.SetActive(false);
  T& panel = root.Add<T>();
  panel._id = id;
  panel._windowAnalyticsName = std::move(name);
  return panel;
}

/// A popup's picture, in a medallion that rises over the top edge of its card. Add it first.
engine::Image& AddEmblem(engine::Object& card, std::string icon);

}  // namespace scenes
