#pragma once

#include <vector>

#include "scenes/house/house_piece.h"

namespace scenes {

/// Close work on full-size windows, a phase for each. "openings": the places of one or two of them in the house's list,
/// counted from 0; the first such window when it is absent.
class WindowWorkPiece : public HousePiece {
 protected:
  WindowWorkPiece(const platform::ContentNode& entry, const HouseShape& shape);

  std::vector<Opening> _windows;
};

/// Its windows stand loose in their holes until they are pushed home and bolted.
class WindowBoltsPiece : public WindowWorkPiece {
 public:
  WindowBoltsPiece(const platform::ContentNode& entry, const HouseShape& shape) : WindowWorkPiece(entry, shape) {}

  void Build(HouseSite& site) const override;
};

/// Building dust settles on its windows and is sponged off.
class WindowDustPiece : public WindowWorkPiece {
 public:
  WindowDustPiece(const platform::ContentNode& entry, const HouseShape& shape) : WindowWorkPiece(entry, shape) {}

  void Build(HouseSite& site) const override;
};

}  // namespace scenes
