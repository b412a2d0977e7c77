#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

// Components to put on an object for a moment while trying something out. No scene holds them.
namespace game {

/// Tries merging meshes.
class Test1 : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _targetRoot;  ///< Its own object when unset.
  engine::MaterialPtr _setMaterial;

  void Create() const;
};

class Test2 : public engine::Component {};

/// Tells the error log, every frame, where one object stands as seen from another.
class Test3 : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _host;
  engine::Ref<engine::Object> _subject;

  void Calculate() const {}

 private:
  void OnUpdate() override;
};

/// Logs the order and the times in which routines that nobody waits for go on.
class Test4 : public engine::Component {
  void OnStart() override;
};

/// Drags a probe over the ground, stopping short of colliders, and draws the ray that looked for them.
class Test5 : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _sensor;
  float _mouseSence = 0.01F;

  /// Logs what lies within 10 units ahead of the origin.
  static void Test();
  static engine::Vec3 ConverterXYtoXZ(engine::Vec3 vector) { return {vector.x, 0, vector.y}; }

 private:
  void OnUpdate() override;

  engine::Vec2 _lastPointer{0, 0};
};

/// For developers' eyes, draws how far and which way its collider would have to move to leave each neighbour.
class Test6 : public engine::Component {
 public:
  // Set by the scene.
  float radius = 3;
  int maxNeighbours = 16;

 private:
  void OnUpdate() override;
};

}  // namespace game
