/*
 * Lays out the overgrown front yard and builds the phase in which a mower is steered over it.
 * FitInto has to run before Build, since it works out the lawn and the areas to be left bare.
 * Build then frames the view, makes the cursor, grows the grass and hangs the mower on the cursor
 * as the grass's cutter. The markers of grass still standing tie the parts together: they decide
 * where tufts grow and where the hints point.
 */
#include "scenes/house/pieces/lawn_piece.h"

#include <cstddef>

#include "engine/animation/animator.h"
#include "engine/grass/grass_field.h"
#include "engine/grass/mowing_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/building/yard/lawn_mower.h"
#include "game/building/yard/tile_grass.h"
#include "game/core/audio/audio_source_component.h"
#include "scenes/house/house_site.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/watchers.h"
#include "scenes/models/palette.h"
#include "scenes/models/plants.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kMowerSpeed = 3.6F;
constexpr float kMowerScale = 1.15F;
constexpr float kCutRadius = 0.68F;
/// Blades lean, so they root this far from any paving.
constexpr float kVerge = 0.12F;
// Counted from the first marker on: 100 markers give 6 tufts, at 0, 17, 34, 51, 68 and 85.
constexpr std::size_t kMarkersToATuft = 17;
constexpr float kViewWidth = 7.5F;

/// The grass shoots up as the camera comes round to it.
class Overgrowing : public Component {
  // Each enabling starts again from a twentieth of the full height. The tufts are children of the
  // same object and rise with the blades.
  void OnEnable() override {
    GetObject().SetLocalScale({1, 0.05F, 1});
    ScaleTo(GetObject(), kOne, 0.9F).SetEase(Ease::kOutBack);
  }
};

/// The cutting point: it faces the way that it is driven.
Object& AddMower(Object& cursor) {
  cursor.SetLocalScale(kZero);
  AddToolTrigger(cursor, kCutRadius);
  Object& container = cursor.AddChild("Mower");
  // A level of its own, so that it can turn the way the mower is driven while the cursor keeps its
  // direction. The model bobs below it, and the chute turns with it.
  Object& heading = container.AddChild("Heading");
  AddModel(heading, "Model", LawnMowerModel(), kUp * 0.04F).SetLocalScale(Vec3(kMowerScale));
  heading.Add<Animator>().AddState(
      "Running", AnimationClip(0.1F).Looping().Move("Model", {{0, kZero}, {0.5F, kUp * 0.02F}, {1, kZero}}));

  ParticleSettings clippings = ClippingParticles(palette::kLime);
  clippings.colors.push_back(palette::kPine);
  clippings.direction = Normalized({0.7F, 1, -0.3F});
  clippings.rate = 110;
  clippings.speed = 3.6F;
  clippings.size = 0.24F;

  auto& mower = cursor.Add<LawnMower>();
  mower._renderContainer = container;
  mower._renderLawnmower = heading;
  mower._capacityStack = 12;
  mower._timeAdditional = 0.7F;
  mower._timeFading = 0.03F;
  mower._particles = AddParticles(heading.AddChild("Chute", {0.5F, 0.3F, 0}), clippings);
  // The heading rather than the cursor, because Build makes it the cutter and asks it which way is
  // forward.
  return heading;
}

/// Weeds and wild flowers that stand out of the grass.
void AddTufts(MowingManager& grass) {
  const std::vector<GrassMarker>& markers = grass.StandingMarkers();
  // The seed settles bloom, flower and turn, so a marker gets the same plant each time; `~seed`
  // gives the turn a number other than the one that decided on the bloom. Marker positions are
  // flat, so their y becomes z here.
  for (std::size_t i = 0; i < markers.size(); i += kMarkersToATuft) {
    const auto& [position, seed] = markers[i];
    const bool blooms = Scatter(seed) > 0.4F;
    Object& object = AddModel(grass.GetObject(), "Tuft", blooms ? FlowersModel(seed % 2) : TuftModel(),
                              {position.x, blooms ? 0.1F : 0, position.y}, {0, 180 * Scatter(~seed), 0});
    object.SetLocalScale(Vec3(blooms ? 1 : 1.5F));
    object.Add<Grass>()._collider = AddToolTrigger(object, 0.03F);
  }
}

MowingManager& AddGrass(Object& workplace, const Bounds& lawn, const std::vector<Bounds>& bare) {
  Object& body = workplace.AddChild("Grass", lawn.Center());
  body.Add<Overgrowing>();
  body.Add<GrassField>();
  auto& grass = body.Add<MowingManager>();
  grass._size = {lawn.Size().x, lawn.Size().z};
  grass._cutRadius = kCutRadius;
  for (const Bounds& area : bare) {
    // The grass counts from the lawn's centre: with that at z = -6, a bed from -8 to -7 becomes -2
    // to -1, before the verge is added.
    grass._bareAreas.push_back(Widened({area.min - lawn.Center(), area.max - lawn.Center()}, kVerge));
  }
  // Comes after the size and the bare areas are set, since it asks which markers stand.
  AddTufts(grass);
  return grass;
}

}  // namespace

LawnPiece::LawnPiece(const platform::ContentNode& entry, const HouseShape& shape) : _shape(shape) {
  entry.AllowOnly({"kind"});
}

// The lawn's outline comes from the finished yard, but the bare areas only from what stands so
// far, plus the path. Grass therefore also grows where later pieces will go.
void LawnPiece::FitInto(const Yard& finished, const Yard& soFar) {
  _lawn = finished.Front(_shape);
  // The house is on the side of larger z, so the lawn ends just short of its apron.
  _lawn.max.z = _shape.Apron().min.z - kVerge;
  _bare = soFar.Taken();
  _bare.push_back(_shape.Path());
}

void LawnPiece::Build(HouseSite& site) const {
  auto& phase = site.AddPhase<TileGrass>(TypePhaseKey::GRASS, TypeEventID::GRASS);
  const Vec3 start{_shape.Path().Center().x, 0, _lawn.Center().z};
  // The view takes in the lawn's full depth but a fixed width, 3.75 to either side of the path's
  // middle.
  const Vec3 half{kViewWidth / 2, 0, _lawn.Size().z / 2};
  const Bounds work{start - half, start + half};
  // Above the lawn, the house that it lies in front of, rather than the street below it.
  constexpr float kPitch = 52;
  const Vec3 top = _shape.TopSeenFrom(kPitch);
  const Bounds house{work.min, {work.max.x, top.y, top.z}};
  FrameYard(site, phase, {.work = work, .pitch = kPitch, .context = house, .steeperBy = 18});

  Object& workplace = AddWorkplace(phase);
  // Stopping 0.34 inside the edge is enough, as the blade reaches 0.68 and so cuts past it.
  const CursorPlan plan{.area = Widened(_lawn, -kCutRadius / 2), .start = start, .speedField = "grass"};
  phase._cursor = AddJoystickCursor(site, workplace, plan, kMowerSpeed);
  AddReturningCaption(phase, workplace);
  MowingManager& grass = AddGrass(workplace, _lawn, _bare);
  grass._cutter = AddMower(phase._cursor->GetObject());
  // Measures from a point one cut radius ahead: grass 0.5 in front is 0.18 from it and wins over
  // grass 0.3 behind, which is 0.98 away. The cutter has to be set before this is first called.
  const auto uncut = [grass = Ref(grass)] {
    std::vector<Vec3> standing;
    for (const GrassMarker& marker : grass->StandingMarkers()) standing.push_back(grass->WorldPosition(marker));
    // What stands nearest ahead of the mower, so that the marker leads on in long strokes.
    return NearestSpot(standing, grass->_cutter->Position() + grass->_cutter->Forward() * grass->_cutRadius);
  };
  AddMarkerOver(workplace, uncut);
  AddIdleDrag(workplace, phase, uncut);
  phase._grassTransform = grass.GetObject();
  phase._audioSource = AddAudioSourceComponent(phase.GetObject());
  phase.GetObject().Add<MowingUI>().mowingManager = grass;
  site.Store(phase);
}

}  // namespace scenes
