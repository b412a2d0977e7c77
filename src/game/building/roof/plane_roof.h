#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace game {

class AudioSourceComponent;
class PlaneRoof;

/// One of the things that a roof stage waits for.
class IStageRoof {
 public:
  virtual ~IStageRoof() = default;

  virtual bool Complete() const = 0;
  virtual engine::Object& SheetObject() const = 0;
  /// Shows it as work to do; `callback` runs once it is in.
  virtual void Init(engine::Callback<PlaneRoof&> callback) = 0;
};

/// A beam, plank or sheet: a ghost until the roof tool touches it.
class PlaneRoof : public engine::Component, public IStageRoof {
 public:
  enum class TypeAnimation : std::uint8_t { SCALE, UP_OFFSET };

  // Set by the scene.
  TypeAnimation _animation = TypeAnimation::SCALE;
  engine::Ref<engine::Object> _shadow;  ///< The ghost.
  engine::MaterialPtr _materialForShadow;
  engine::Ref<engine::Object> _refObjectComplete;
  engine::Ref<PlaneRoof> _mirrorObject;  ///< Arrives with this sheet and cannot be touched itself.
  engine::Ref<engine::Collider> _collider;
  float _timeAnimation = 1;

  bool Complete() const override { return _complete; }
  engine::Object& SheetObject() const override { return GetObject(); }
  void Init(engine::Callback<PlaneRoof&> callback) override;
  /// Whether the tool's touch would bring it in.
  bool IsWaiting() const;

  /// For good: the sheet is another's mirror.
  void DeactivateCollider();
  void DisableCollider();
  void PlaySound();
  void Vibrate();

  void OnTriggerEnter(engine::Collider& other) override;

  // Authoring.
  /// Makes the ghost and its trigger from the first child, which it hides.
  void InitShadow();
  void CleareInit();
  /// Gives a sheet without children a copy of itself as its first.
  void CreateDuplicate();
  void DestroyChilds();

 private:
  void OnCreate() override;
  void Arrive();
  void OnArrived();

  bool _isMirror = false;
  bool _isPlaced = false;  ///< Arriving or in.
  bool _complete = false;
  engine::Ref<AudioSourceComponent> _audioSource;
  engine::Callback<PlaneRoof&> _callbackTrigger;
};

}  // namespace game
