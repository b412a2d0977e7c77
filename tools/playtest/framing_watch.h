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

/// Checks each shot once it has settled in a chore, and lists in the report the chores whose work leaves the free part
/// of the screen.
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
