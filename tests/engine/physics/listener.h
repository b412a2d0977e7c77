/*
 * Boxes that record their physics events as text, such as "enter Tool", in order of arrival; a
 * test adds them and reads the record through Heard.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace test {

/// Writes down what physics tells its object.
class Listener : public engine::Component {
 public:
  std::vector<std::string> _heard;
  // Stays come again in each physics step of an overlap, so they are counted rather than listed.
  int _stays = 0;
  std::function<void(engine::Collider&)> _onEnter;

  void OnTriggerEnter(engine::Collider& other) override {
    // Written before the handler runs, so the entry remains even if the handler throws.
    _heard.push_back("enter " + other.GetObject().Name());
    if (_onEnter) _onEnter(other);
  }
  void OnTriggerStay(engine::Collider& /*other*/) override { ++_stays; }
  void OnTriggerExit(engine::Collider& other) override { _heard.push_back("exit " + other.GetObject().Name()); }
  void OnCollisionEnter(engine::Collider& other) override { _heard.push_back("bump " + other.GetObject().Name()); }
  void OnTouchDown() override { _heard.emplace_back("touch"); }
};

/// A solid box that listens.
inline engine::Object& AddBox(std::string name, engine::Vec3 position, engine::Vec3 size = engine::kOne) {
  engine::Object& box = engine::SceneRoot().AddChild(std::move(name), position);
  box.Add<engine::BoxCollider>(size);
  box.Add<Listener>();
  return box;
}

/// Its top is at height 0.
inline engine::Object& AddGround() {
  return AddBox("Ground", {0, -0.5F, 0}, {100, 1, 100});
}

// The object must own a Listener, and the reference is good only while that component lives.
inline const std::vector<std::string>& Heard(const engine::Object& object) {
  return object.Get<Listener>()._heard;
}

}  // namespace test
