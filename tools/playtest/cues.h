#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {
class Object;
}

namespace playtest {

/// Something on the screen that shows a player what to do next.
struct Cue {
  std::string kind;                   ///< Such as "TutorInputWait", "finger", "caption", "marker" or "ghost".
  std::optional<engine::Rect> place;  ///< On the screen; none for a caption that asks for a move anywhere.
  bool isHint = false;                ///< One of the first house's hints, rather than a marker or a ghost.
};

/// The type name of what `thing` is, as the report gives kinds.
template <class T>
std::string KindOf(const T& thing) {
  return engine::ShortTypeName(typeid(thing));
}

/// The hints of the overlay, and the hints, markers and ghosts of `work` that the camera sees.
std::vector<Cue> VisibleCues(const engine::Object& work);
/// The first cue that points at `aim`, a point on the screen or the way to it past the edge, or the first of all for a
/// move that may be made anywhere.
const Cue* CueFor(const std::vector<Cue>& cues, std::optional<engine::Vec2> aim);
/// The same among the hints only.
const Cue* HintFor(const std::vector<Cue>& cues, std::optional<engine::Vec2> aim);

}  // namespace playtest
