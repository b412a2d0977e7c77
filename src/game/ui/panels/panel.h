#pragma once

#include "engine/async/task.h"
#include "engine/scene/object.h"

namespace game {

/// A component that the panel manager opens by id.
class IPanel {
 public:
  virtual ~IPanel() = default;

  virtual int Id() const = 0;
  virtual engine::Task Show() = 0;
  virtual engine::Task Hide() = 0;
  virtual engine::Object& PanelObject() const = 0;

  /// None when the panel's object has no such component.
  template <class T>
  engine::Ref<T> GetComponent() const {
    return PanelObject().Find<T>();
  }
};

/// Marks a panel that is destroyed once it has been hidden, and made again from its template when next opened.
class IDestroyable {
 public:
  virtual ~IDestroyable() = default;

  virtual void Destroy() = 0;
};

}  // namespace game
