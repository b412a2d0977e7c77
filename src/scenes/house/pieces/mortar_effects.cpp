/*
 * Makes the streams, sprays and splashes for filling the mortar trough, and the heap of cement. A
 * stream has three parts: stray drops at the spout, an arc and a spray where it lands. Callers get
 * the drops back and need to start and stop just those, since the arc and the spray watch whether
 * they are playing. The arc's length follows the level in the trough, which is read from a global
 * shader value.
 */
#include "scenes/house/pieces/mortar_effects.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/building/mortar/trough2.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kStreamReach = 0.3F;
constexpr float kSwellRate = 14;
// The flow nears zero without quite reaching it, so the arc is hidden below this width.
constexpr float kThinnest = 0.1F;
constexpr Color kFoam = Color::Hex(0xCDF0FC);
constexpr Color kCementDust = Color::Hex(0xD5D6D4);

/// Stretches the arc on its object from a spout down to the trough's contents, with a spray where it lands.
class Stream : public Component {
 public:
  // Set by the scene.
  Ref<ParticleSystem> _spout;
  Ref<ParticleSystem> _spray;
  float _side = 1;

 private:
  void OnLateUpdate() override {
    // Swells and thins gradually: with frames of 1/60, each closes about 0.23 of the gap, so a
    // stopped stream disappears after nine frames.
    _flow = Lerp(_flow, _spout->IsPlaying() ? 1.0F : 0.0F, kSwellRate * kFrameTime);
    Object& arc = GetObject();
    arc.Get<MeshRenderer>().SetEnabled(_flow > kThinnest);
    arc.SetPosition(_spout->GetObject().Position());
    // The level is held at the trough's floor or above, so that the arc never reaches through it.
    const float surface = std::max(GlobalShaderValues().GetFloat(game::Trough2::kHigh), kTroughInside.min.y);
    // The model falls by 1, so the height scale is the drop itself: 1.1 from a spout at 1.5 to a
    // surface at 0.4. A negative `_side` mirrors the arc.
    arc.SetLocalScale({_side * _flow, arc.LocalPosition().y - surface, _flow});
    // This is the arc's point after a fall of exactly 1, which lies on the surface. It depends on
    // the position and scale set just above.
    _spray->GetObject().SetPosition(arc.ToWorld({kStreamReach, -1, 0}));
  }

  float _flow = 0;
};

/// Falls by 1 while it reaches out along x.
MeshPtr ArcModel() {
  return CachedModel("Stream", [](MeshBuilder& model) {
    std::vector<Vec3> points;
    // Time 1 is the landing. The curve starts a little before the spout and ends at a fall of
    // about 1.08, so that neither end leaves a gap.
    for (const float time : {-0.1F, 0.15F, 0.35F, 0.55F, 0.8F, 1.04F}) {
      points.emplace_back(kStreamReach * time, -time * time, 0);
    }
    model.Tube(points, 0.07F, {}, 8).Move({.scale = {1, 1, 1.6F}});
  });
}

void AddStream(ParticleSystem& spout, Object& yard, Color color, float side, ParticleSettings spray) {
  Object& arc = yard.AddChild("Stream");
  ShowMesh(arc, ArcModel(), MakeMaterial("stream", color));
  auto& stream = arc.Add<Stream>();
  stream._spout = spout;
  stream._spray = AddParticles(yard.AddChild("Spray"), std::move(spray));
  stream._side = side;
  // The lambda holds a Ref and tests it, so the spray also stops once the spout is gone.
  PlayWhile(*stream._spray, [spout = Ref(spout)] { return spout && spout->IsPlaying(); });
}

/// What strays from a stream on its way down.
ParticleSettings StrayDrops(Color color, Vec3 direction) {
  ParticleSettings drops = SplashParticles(color);
  drops.direction = direction;
  drops.area = Vec3(0.16F);
  drops.speed = 0.8F;
  drops.lifetime = 0.42F;
  return drops;
}

ParticleSettings Splatter(Color color) {
  ParticleSettings drops = SplashParticles(color);
  drops.area = {0.3F, 0, 0.3F};
  drops.spread = 40;
  drops.speed = 2.4F;
  drops.lifetime = 0.42F;
  return drops;
}

}  // namespace

MeshPtr CementHeapModel() {
  return CachedModel("Cement heap", [](MeshBuilder& model) {
    // The profile climbs from a foot of radius 0.56 to a closed tip at 0.6.
    model.Lathe({{0.56F, 0}, {0.42F, 0.14F}, {0.26F, 0.36F}, {0.11F, 0.54F}, {0, 0.6F}}, {}, {}, 12)
        .Jitter(0.025F)
        .Gradient(palette::kCement.Shaded(0.82F), kCementDust);
  });
}

ParticleSystem& AddWaterStream(Object& spout, Object& yard) {
  // The drops lean towards negative x, the side to which the -1 below turns the arc.
  ParticleSystem& drops = AddParticles(spout, StrayDrops(palette::kWater, kUp - kRight));
  AddStream(drops, yard, palette::kWater, -1, Splatter(kFoam));
  return drops;
}

ParticleSystem& AddCementStream(Object& spout, Object& yard) {
  ParticleSystem& crumbs = AddParticles(spout, StrayDrops(palette::kCement, kUp));
  ParticleSettings dust = DustParticles(kCementDust);
  dust.area = {0.7F, 0.2F, 0.5F};
  AddStream(crumbs, yard, palette::kCement, 1, dust);
  return crumbs;
}

ParticleSystem& AddSplash(Object& object, Color color) {
  ParticleSettings drops = Splatter(color);
  drops.burst = 24;
  // With no steady rate, 24 drops come in one burst; AddSpatter keeps the usual rate instead.
  drops.rate = 0;
  drops.size = 0.1F;
  return AddParticles(object, drops);
}

ParticleSystem& AddSpatter(Object& object, Color color) {
  return AddParticles(object, Splatter(color));
}

}  // namespace scenes
