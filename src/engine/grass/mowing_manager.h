#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// One tuft of a lawn.
struct GrassMarker {
  Vec2 position;  ///< x and z in the lawn's own space.
  int seed;       ///< Gives the tuft its look.
};

/// A level lawn, centred on its unscaled object, whose tufts fall wherever the cutter passes over them. It is sown when
/// it is first asked about or first runs, so set it up before that.
class MowingManager : public Component {
 public:
  // Set by the scene.
  Vec2 _size{4, 4};  ///< Along x and z.
  /// Between tufts. A large lawn gets more, so that it never has above `kMostMarkers`.
  float _spacing = 0.16F;
  std::vector<Bounds> _bareAreas;  ///< Nothing grows within their x and z, in the lawn's own space.
  float _marginError = 0.02F;
  Ref<Object> _cutter;  ///< Cuts, at any height, while it is active.
  float _cutRadius = 0.5F;

  static constexpr int kMostMarkers = 1400;

  const std::vector<GrassMarker>& StandingMarkers() const { return Sown().standing; }
  int TotalMarkers() const { return Sown().total; }
  /// The share of the markers that may be left standing on a lawn that counts as mown.
  float MarginError() const { return _marginError; }

  float Spacing() const;
  Vec3 WorldPosition(const GrassMarker& marker) const;

 protected:
  void OnDisable() override { _lastCut.reset(); }
  void OnLateUpdate() override;

 private:
  struct Lawn {
    std::vector<GrassMarker> standing;
    int total = 0;
  };

  Lawn& Sown() const;
  bool IsBare(Vec2 point) const;

  mutable std::optional<Lawn> _lawn;
  std::optional<Vec2> _lastCut;
};

}  // namespace engine
