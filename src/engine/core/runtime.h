#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/input_event.h"
#include "engine/core/entity.h"

namespace platform {
class Platform;
struct PlatformOptions;
}  // namespace platform

namespace engine {

inline constexpr int kFramesPerSecond = 60;
/// The length of every frame in game time, whatever the display does.
inline constexpr float kFrameTime = 1.0F / kFramesPerSecond;
inline constexpr int kPhysicsStepsPerSecond = 50;
inline constexpr float kPhysicsStep = 1.0F / kPhysicsStepsPerSecond;

/// A part of the engine with work to do every frame. It joins the frame when it is first reached through `Slot`.
/// The stages are listed in the order they run.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;

  virtual void OnWidgetInput() {}
  virtual void OnWorldInput() {}
  /// After the components' `OnFixedUpdate`; five frames in six have a step.
  virtual void OnPhysicsStep() {}
  /// After the components' `OnUpdate`, the tweens and the routines.
  virtual void OnAnimate() {}
  /// After the components' `OnLateUpdate`.
  virtual void OnCameras() {}
  /// The last stage before drawing; the cameras stand where they will be drawn from.
  virtual void OnPresent() {}
};

/// One launch of the game. It owns the platform services, the objects and every class-wide value. One exists at a time.
/// When it ends, components are freed without their hooks, then the slots, newest first, and last the platform.
class Runtime : public Entity {
 public:
  Runtime(platform::PlatformOptions options, std::uint64_t seed);
  Runtime(const Runtime&) = delete;
  ~Runtime() override;

  static Runtime& Current();

  /// Runs one frame. `draw`, when given, is called at the point of the frame at which the world is ready to be seen.
  void Step(std::span<const platform::InputEvent> events = {}, const std::function<void()>& draw = {});

  platform::Platform& GetPlatform() { return *_platform; }
  /// The number of the running frame, from 1; between frames, of the last one.
  std::int64_t Frame() const { return _frame; }

  void SetScreenPixels(int width, int height);
  int ScreenPixelWidth() const { return _pixelWidth; }
  int ScreenPixelHeight() const { return _pixelHeight; }
  /// Width over height.
  float ScreenAspect() const { return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight); }

  /// How often the frame loop may draw, at most. Stepping is not affected.
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  int TargetFrameRate() const { return _targetFrameRate; }

  template <class T>
  T& GetSlot() {
    static const std::size_t index = NextSlotIndex();
    if (index >= _slots.size() || _slots[index] == nullptr) {
      T* value = new T();
      FillSlot(index, {value, [](void* owned) { delete static_cast<T*>(owned); }});
      if constexpr (std::is_base_of_v<FrameSystem, T>) _systems.push_back(value);
    }
    return *static_cast<T*>(_slots[index]);
  }

 private:
  using OwnedSlot = std::unique_ptr<void, void (*)(void*)>;

  static std::size_t NextSlotIndex();
  void FillSlot(std::size_t index, OwnedSlot value);
  void RunStage(void (FrameSystem::*stage)());

  std::unique_ptr<platform::Platform> _platform;
  std::vector<void*> _slots;
  std::vector<OwnedSlot> _ownedSlots;
  std::vector<FrameSystem*> _systems;
  std::int64_t _frame = 0;
  std::int64_t _physicsSteps = 0;
  int _pixelWidth = 540;
  int _pixelHeight = 960;
  int _targetFrameRate = kFramesPerSecond;
};

/// This launch's one `T`, made on first use. It stands wherever a mutable static would.
template <class T>
T& Slot() {
  return Runtime::Current().GetSlot<T>();
}

/// The device's services.
platform::Platform& Device();
/// Seconds of frames stepped so far.
double GameTime();
/// Seconds on the wall clock since launch.
double RealTime();

}  // namespace engine
