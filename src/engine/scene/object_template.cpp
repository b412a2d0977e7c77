/*
 * Builds trees of objects from a stored function. Copies of a template point to one Shared, and so
 * share the prototype, which is made on first request and queued for destruction when the last
 * copy goes.
 */
#include "engine/scene/object_template.h"

#include <stdexcept>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/scene/world.h"

namespace engine {

struct ObjectTemplate::Shared {
  ~Shared() {
    if (prototype) prototype->Destroy();
  }

  std::string name;
  Builder builder;
  Ref<Object> prototype;
};

ObjectTemplate::ObjectTemplate(std::string name, Builder builder)
    : _shared(new Shared{.name = std::move(name), .builder = std::move(builder)}) {}

ObjectTemplate::Shared& ObjectTemplate::Get() const {
  if (!_shared) throw std::logic_error("Used an unset object template");
  return *_shared;
}

const std::string& ObjectTemplate::Name() const {
  return Get().name;
}

const Object& ObjectTemplate::Prototype() const {
  // The prototype root is never active, so even a full Instantiate calls no hook there. A
  // prototype that has been destroyed is built anew.
  if (!Get().prototype) Get().prototype = Instantiate(Slot<World>().PrototypeRoot());
  return *Get().prototype;
}

Object& ObjectTemplate::Build(Object& parent) const {
  Object& root = parent.AddChild(Name());
  // Off before the builder runs, so components it adds do not wake in a half-built tree.
  root.SetActive(false);
  try {
    Get().builder(root);
  } catch (...) {
    root.DestroyNow();
    throw;
  }
  return root;
}

Object& ObjectTemplate::Instantiate(Object& parent) const {
  Object& root = Build(parent);
  root.SetActive(true);
  return root;
}

Object& ObjectTemplate::Instantiate(Object& parent, Vec3 worldPosition, Quat worldRotation) const {
  Object& root = Build(parent);
  // Placed before it wakes, so OnCreate and OnEnable already see the final pose; this replaces any
  // pose the builder gave the root.
  root.SetPose(worldPosition, worldRotation);
  root.SetActive(true);
  return root;
}

}  // namespace engine
