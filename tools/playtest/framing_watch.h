#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class VirtualCamera;
}

namespace playtest {

struct Report;

/// What is wrong with the view that the main camera shows of `shot`'s work, if anything: a corner of the work off the
/// screen or under the interface that frames it (the HUD; the choice sheet, open or not, unless the shot is one that it
/// never comes up over; the hints' panels, the joystick, the banner), or an angle of view beyond the range that keeps
/// the edges straight.
std::optional<std::string> FramingFault(const engine::VirtualCamera& shot);

/// What is wrong with where the markers and the tool's progress pill stand, if anything: one of them off the screen or
/// under the interface that frames `shot`'s work, which leaves them no room beside it.
std::optional<std::string> CueFramingFault(const engine::VirtualCamera& shot);

/// Checks each shot once it has settled in a chore, and its markers and pill while it stays, and lists in the report
/// the chores whose work, markers or pill leave the free part of the screen.
class FramingWatch {
 public:
  /// After a frame.
  void Consider(const std::string& chore, Report& report);

 private:
  engine::Ref<engine::VirtualCamera> _shot;
  std::string _chore;
  int _stillFrames = 0;
  bool _checked = false;
};

}  // namespace playtest
