/*
 * Fills debug labels with log counts, memory use, frame rate, build timing, the version and free
 * text. Memory, frame rate and build timing are polled on each update, while log counts are pushed
 * by a listener that lives from enable to disable. Free text arrives through static calls, which
 * find their label in a slot that DebugText fills when it is created.
 */
#include "game/ui/devtools/read_outs.h"

#include <cmath>
#include <string>

#include <fmt/core.h>

#include "platform/build_info.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/building/house/house.h"
#include "game/building/utilities/timer_building.h"

namespace game {

using namespace engine;
using platform::LogLevel;

namespace {

constexpr std::size_t kMebibyte = 1U << 20U;

struct ScratchPad {
  Ref<Label> fieldText;
  // Counts the lines added by RedrawText, not characters.
  int currentLenght = 0;
};

}  // namespace

void LogNotification::ResetLogCount() {
  _warningCounter = _errorCounter = 0;
  ShowCounts();
}

void LogNotification::OnEnable() {
  ResetLogCount();
  _listener.emplace([this](LogLevel level, std::string_view /*line*/) {
    if (level == LogLevel::kWarning) ++_warningCounter;
    if (level == LogLevel::kError) ++_errorCounter;
    ShowCounts();
  });
}

void LogNotification::ShowCounts() const {
  // A line may be logged while the labels are being taken down.
  if (_warning) _warning->_text = std::to_string(_warningCounter);
  if (_error) _error->_text = std::to_string(_errorCounter);
}

void UsedMemory::Show(std::size_t bytes) const {
  // The division drops the remainder: 5.5 MiB is shown as 5.
  if (bytes >= kMebibyte) _currentUsedMemory->_text = fmt::format("<color=#FFFFFF>{0}</color>MB", bytes / kMebibyte);
}

void UsedMemory::OnUpdate() {
  Show(platform::ResidentMemoryBytes());
}

void FPS::OnStart() {
  // Without this the first frame would be measured from time 0.
  _frameStart = RealTime();
}

void FPS::OnUpdate() {
  const double now = RealTime();
  // Steps that only catch up are never drawn: they belong to the frame that is.
  if (now - _frameStart < kFrameTime / 2) return;
  // The early return above leaves _frameStart alone, so skipped time counts towards this frame. A
  // frame of 0.02 s gives 50.
  fps = static_cast<int>(std::lround(1 / (now - _frameStart)));
  _frameStart = now;
  // The rate is worked out for each drawn frame, but the label changes at most once in timeUpdate
  // seconds. It shows the latest frame, not an average.
  if (now < _nextReading) return;
  _nextReading = now + timeUpdate;
  _tmp->_text = std::to_string(fps);
}

void BuildTime::OnUpdate() {
  Ref<TimerBuilding> timer;
  // The search is repeated on each update, so the label follows a house that appears or goes. No
  // house and no timer both end in an empty label.
  if (const auto house = WorldRoot().FindInChildren<House>()) timer = house->Timer();
  if (!timer) {
    _label->_text.clear();
    return;
  }
  _label->_text = timer->IsOverTime(Device().GetClock().UnixMilliseconds()) ? kOverTime : kInTime;
}

void ProjectVersion::OnStart() {
  _version->_text = fmt::format("Build:\n{}", platform::Version());
}

void DebugText::RedrawText(std::string_view line) {
  auto& [fieldText, currentLenght] = Slot<ScratchPad>();
  // Lines that come before a label is in the slot are dropped.
  if (!fieldText) return;
  fieldText->_text.append("\n").append(line);
  if (currentLenght > maxLenghtString) {
    fieldText->_text.clear();
    currentLenght = 0;
  }
  ++currentLenght;
}

void DebugText::SetText(std::string_view text) {
  if (const Ref<Label> label = Slot<ScratchPad>().fieldText) label->_text = text;
}

void DebugText::OnCreate() {
  // The slot is filled first, since SetText reaches the label only through it.
  Slot<ScratchPad>().fieldText = GetObject().Find<Label>();
  SetText("Init");
}

}  // namespace game
