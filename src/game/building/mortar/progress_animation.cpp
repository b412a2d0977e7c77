/*
 * Maps a progress value to the size and height of one filling in the trough. Each filling listens
 * for its own event while enabled, and Show sets both from the table; the solution also raises a
 * water event with the share that remains.
 */
#include "game/building/mortar/progress_animation.h"

#include <array>
#include <string_view>

#include "engine/scene/object.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"
#include "game/core/util/extensions.h"

namespace game {

using namespace engine;

namespace {

struct Filling {
  std::string_view event;
  float spreadShare;  ///< The progress at which it has its full size and begins to rise.
  float rise;
};

const Filling& FillingOf(TypeComponentSolution type) {
  static constexpr std::array<Filling, 3> kFillings{{
      {events::kChangeProgressWater, 0.25F, 0.18F},
      {events::kChangeProgressCement, 0.33F, 0.118F},
      {events::kChangeProgressSolution, 0.25F, 0.243F},
  }};
  // The rows must keep the order of the enum, whose value is the index.
  return kFillings.at(static_cast<std::size_t>(type));
}

}  // namespace

void ProgressAnimation::OnEnable() {
  EventManager::StartListening(FillingOf(_type).event, *this, &ProgressAnimation::OnChangeProgress);
}

void ProgressAnimation::OnDisable() {
  EventManager::StopListening(*this);
}

void ProgressAnimation::OnChangeProgress(const EventData& data) {
  const auto* progress = data.Value<float>();
  if (progress == nullptr) return;
  Show(*progress);
  if (_type == TypeComponentSolution::SOLUTION) {
    EventManager::EmitEvent(events::kChangeProgressWaterBack, 1 - _progress);
  }
}

void ProgressAnimation::Show(float progress) {
  _progress = progress;
  const Filling& filling = FillingOf(_type);
  // For water, a progress of 0.125 gives half size at height 0, and 0.625 gives full size and half
  // the rise, 0.09. The clamp keeps the height at 0 while the remap is still negative.
  GetObject().SetLocalScale(Vec3(Clamp01(progress / filling.spreadShare)));
  GetObject().SetLocalPosition(
      kUp * (filling.rise * Clamp01(ExtensionMethods::remap(progress, filling.spreadShare, 1, 0, 1))));
}

void Trough::OnStart() {
  for (const auto& animation : _progressAnimations) animation->Reset();
}

}  // namespace game
