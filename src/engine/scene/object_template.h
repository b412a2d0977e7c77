#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace engine {

/// A named recipe for a tree of objects. A shared value that may be empty; copies are the same template.
class ObjectTemplate {
 public:
  /// Fills a root that is switched off. It may give the root a local pose.
  using Builder = std::function<void(Object& root)>;

  ObjectTemplate() = default;
  ObjectTemplate(std::string name, Builder builder);

  explicit operator bool() const { return _shared != nullptr; }
  bool operator==(const ObjectTemplate&) const = default;
  const std::string& Name() const;

  /// An instance that never wakes, for questions about what the template holds.
  const Object& Prototype() const;
  /// A new instance, switched off so that it can be wired first.
  Object& Build(Object& parent) const;
  /// A new active instance.
  Object& Instantiate(Object& parent) const;
  Object& Instantiate(Object& parent, Vec3 worldPosition, Quat worldRotation) const;

 private:
  struct Shared;
  Shared& Get() const;

  std::shared_ptr<Shared> _shared;
};

}  // namespace engine
