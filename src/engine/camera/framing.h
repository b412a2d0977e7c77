#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

/// The widest that either angle of view gets, in degrees: beyond it, what stands at the screen's edges leans and
/// stretches.
inline constexpr float kWidestView = 66;
/// The narrowest, in degrees: below it, the view flattens into a telescope's.
inline constexpr float kNarrowestView = 24;

/// Both angles of a view, in degrees.
struct AnglesOfView {
  float vertical = 0;
  float horizontal = 0;

  /// Half the height and half the width that the view shows at a distance of 1.
  Vec2 HalfSlopes() const;
};

/// What a lens of `fieldOfView` shows on a screen `aspect` times as wide as it is high. The lens frames a screen of
/// 9:16; a narrower one widens the view to show as much across, a wider one shows more across, and neither angle
/// then leaves the range from `kNarrowestView` to `kWidestView`: a wide screen trades the height that it would lose
/// for the width that it would stretch.
AnglesOfView AnglesFor(float fieldOfView, float aspect);

/// The place from which a camera turned by `rotation`, with `angles`, shows every corner of `work` inside `free`
/// (shares of the screen, from the bottom left) and as large as it can, with the work centred in whichever direction it
/// leaves room. The room that the work leaves goes to `context`, what the work belongs to, such as the house behind a
/// yard: the two are centred together where both fit, and elsewhere the work goes as far toward it as it can while it
/// stays whole. Where the two fit only from further back, the work gives up as much as 15% of its size for it, but
/// no more: past that it keeps its size and the context what room is left.
Vec3 FramingEye(const Bounds& work, Quat rotation, const AnglesOfView& angles, const Rect& free,
                const std::optional<Bounds>& context = std::nullopt);

/// `rotation`, looking down by up to `steeperBy` degrees more, such that `work`, framed from `FramingEye`, fills as
/// much of `free` as it can: where the work is held by the screen's width and leaves room across its height, such as
/// a floor on a phone held upright, a steeper view stands it up into that room. Where the height holds it, it stays.
Quat FramingTurn(const Bounds& work, Quat rotation, float steeperBy, const AnglesOfView& angles, const Rect& free,
                 const std::optional<Bounds>& context = std::nullopt);

/// What of the interface a shot keeps its work clear of.
enum class Cover : std::uint8_t {
  kAll,  ///< All that it pins, what comes up only in some phases included, whether it is up or not.
  /// All but what comes up only in some phases: for a shot that none of it ever comes up over.
  kSteady,
  /// All that it pins, and of what comes up only in some phases what is up now: for a shot that frames its work
  /// again, gliding, as a choice goes or the joystick comes.
  kShown,
};

/// The part of the screen that the interface leaves to the world. A scene with an interface says how to measure it;
/// without one it is the whole screen.
class FreeScreen {
 public:
  /// Measures from now on with `measure`, in logical screen units. `shown` tells cheaply which of what comes up now
  /// and then is up: the screen is measured again as soon as that changes.
  void MeasureWith(std::function<Rect(Cover)> measure, std::function<std::uint64_t()> shown = {});

  /// In logical screen units. Measured again when the screen changes size, and now and then besides, since measuring
  /// lays out the interface.
  Rect Area(Cover cover = Cover::kAll);
  /// As shares of the screen.
  Rect Shares(Cover cover = Cover::kAll);

 private:
  std::function<Rect(Cover)> _measure;
  std::function<std::uint64_t()> _shown;
  std::int64_t _measuredIn = -1;  ///< The frame.
  Vec2 _measuredOn{0, 0};         ///< The screen's size.
  std::uint64_t _measuredShown = 0;
  Rect _areas[3];  ///< By `Cover`.
};

}  // namespace engine
