/*
 * Builds a garden bench in two steps: the player drags its parts into place, then hammers nails
 * into the seat. A single list of parts feeds the loose pieces, the finished bench and the map's
 * model, so the three keep the same shape. The nailing step hangs its camera, hammer and sparks on
 * one moving rig, which is carried from nail to nail. Parts, nails and views are all placed from
 * the bench's spot in the yard, which is read once in the constructor.
 */
#include "scenes/house/pieces/bench_piece.h"

#include <optional>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "game/building/bench/bench.h"
#include "game/building/bench/bench_nails_phase.h"
#include "game/building/bench/nail.h"
#include "game/building/interior/item_interior.h"
#include "game/building/utilities/object_translate.h"
#include "game/farming/inventory/inventory_item.h"
#include "scenes/house/house_site.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/watchers.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kRadius = 1.1F;
constexpr float kLength = 2;
// The nails use this x too, so they sit over the end frames. The slats reach 1 to each side and so
// overhang a frame's middle by 0.22.
constexpr float kFrameX = 0.78F;
constexpr float kSeatTop = 0.56F;
constexpr float kSlat = 0.2F;
constexpr float kSlatThickness = 0.07F;
constexpr Vec3 kSpawn{0, 0, -1.5F};
constexpr float kSettleDistance = 0.45F;
constexpr float kSettleTime = 0.5F;

constexpr float kNailSize = 0.7F;
constexpr float kNailTravel = 0.2F;
constexpr float kHammerSize = 0.65F;
constexpr Vec3 kHammerFace = Vec3(0.8F, 0.26F, 0) * kHammerSize;  ///< From the face to the grip, at the blow.
constexpr float kBlowAngle = 20;
constexpr float kNailMoveTime = 0.45F;

/// A part, modelled around the point at which it belongs.
struct BenchPart {
  Vec3 at;
  MeshBuilder model;
};

MeshBuilder EndFrame(Color color) {
  constexpr Vec2 kBar{0.1F, 0.1F};
  // The rail's middle: 0.56 - 0.07 - 0.05 = 0.44, which puts its top at 0.49, where the seat
  // slats' underside lies.
  constexpr float kRail = kSeatTop - kSlatThickness - kBar.y / 2;
  MeshBuilder frame;
  frame.Beam({0, 0, -0.3F}, {0, kRail, -0.24F}, kBar, color);
  frame.Beam({0, 0, 0.4F}, {0, kRail, 0.3F}, kBar, color);
  frame.Beam({0, kRail, 0.3F}, {0, 1.2F, 0.46F}, kBar, color);
  frame.Beam({0, kRail, -0.34F}, {0, kRail, 0.34F}, kBar, color);
  frame.Beam({0, 0.18F, -0.27F}, {0, 0.18F, 0.36F}, kBar * 0.6F, color);
  // The frame is modelled from the ground up, then lowered so that its origin is at seat height,
  // matching the `at` that `Parts` gives it.
  return frame.All().Move({.at = -kUp * kSeatTop});
}

MeshBuilder Slats(int count, float tilt) {
  MeshBuilder slats;
  for (int i = 0; i < count; ++i) {
    // Centres the row on the origin with gaps of 0.02: three slats lie at -0.22, 0 and 0.22, two
    // at -0.11 and 0.11.
    const float across = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (kSlat + 0.02F);
    slats.BevelBox({kLength, kSlatThickness, kSlat}, 0.015F, Vary(palette::kTimber, i + count, 0.1F),
                   {.at = kForward * across});
  }
  return slats.All().Move({.turn = {tilt, 0, 0}});
}

std::vector<BenchPart> Parts(Color frameColor) {
  return {{{-kFrameX, kSeatTop, 0}, EndFrame(frameColor)},
          {{kFrameX, kSeatTop, 0}, EndFrame(frameColor)},
          {{0, kSeatTop - kSlatThickness / 2, -0.04F}, Slats(3, 0)},
          {{0, 0.96F, 0.32F}, Slats(2, -78)}};
}

/// Where each nail meets the seat.
std::vector<Vec3> NailSpots(Vec3 bench) {
  std::vector<Vec3> spots;
  for (const float x : {-kFrameX, kFrameX}) {
    // One nail for each seat slat: their middles are at z 0.18, -0.04 and -0.26, each 0.2 wide, so
    // 0.14 still hits the first. Change these along with the seat in `Parts`.
    for (const float z : {0.14F, -0.04F, -0.26F}) spots.push_back(bench + Vec3(x, kSeatTop, z));
  }
  return spots;
}

/// Where a driven nail's point is.
Vec3 Home(Vec3 spot) {
  // Measured down from the top of the scaled nail, so that 0.02 of a driven nail stays above the
  // seat.
  return spot - kUp * (NailModel()->bounds.max.y * kNailSize - 0.02F);
}

Object& AddNailModel(Object& parent, Vec3 at) {
  Object& nail = AddModel(parent, "Nail", NailModel(), at);
  nail.SetLocalScale(Vec3(kNailSize));
  return nail;
}

/// Its grip is placed so that its face lands on the parent's origin.
NailHammer& AddHammer(Object& rig) {
  // The added height is 0.6 of the nail's travel, 0.12, on top of the offset from face to grip.
  Object& grip = rig.AddChild("Hammer", kHammerFace + kUp * (kNailTravel * 0.6F));
  Object& model = AddModel(grip, "Model", ClawHammerModel());
  model.SetLocalRotation(AngleAxis(-kBlowAngle, kForward) * LookRotation(-kUp, -kRight));
  model.SetLocalScale(Vec3(kHammerSize));
  return grip.Add<NailHammer>();
}

/// The ring under the hammer shows the nail, but not that a tap anywhere swings the hammer, and after the first house
/// no finger shows it: until the first blow, and whenever the nails are left alone for a while, words say so.
void AddBlowWords(const BenchNailsPhase& nailing) {
  constexpr int kLeftAlone = 2 * kFramesPerSecond;
  AddCaptionWhile(nailing.GetObject(), "Tap to swing the hammer",
                  [nailing = Ref(nailing), struck = false, waited = 0]() mutable {
                    const bool due = nailing->AwaitsBlow() && !Input().PointerHeld();
                    // Once set it stays set, and it is updated even while no blow is due, so that
                    // a swing under way still counts.
                    struck = struck || nailing->_hammer->IsWorkingHammer();
                    waited = due ? waited + 1 : 0;
                    // Before the first blow the words show as soon as one is due. Afterwards the
                    // count must pass two seconds' worth of frames, and a held pointer or a blow
                    // that is not due sets it back to 0.
                    return due && (!struck || waited > kLeftAlone);
                  });
}

}  // namespace

BenchPiece::BenchPiece(const platform::ContentNode& entry, const HouseShape& shape)
    : _field(entry["at"]),
      _spot(ReadYardSpot(_field, shape, kRadius)),
      _frameColor(ReadColor(entry["color"], palette::kPine)) {
  entry.AllowOnly({"kind", "at", "color"});
}

void BenchPiece::Build(HouseSite& site) const {
  AddAssembly(site);
  AddNailing(site);
}

void BenchPiece::AddAssembly(HouseSite& site) const {
  auto& bench = site.AddPhase<Bench>(TypePhaseKey::BENCH, TypeEventID::BENCH);
  bench.GetObject().Add<InventoryItem>();
  Object& workplace = AddWorkplace(bench);
  for (const BenchPart& part : Parts(_frameColor)) {
    // Each model is built around its own place, so putting it at `_spot + part.at` is already its
    // finished position.
    auto& item = AddModel(workplace, "Part", part.model.Build("Bench part"), _spot + part.at).Add<ItemInterior>();
    item._minSqrDistanceToComplete = kSettleDistance;
    item._timeAnimation = item._delayComplete = kSettleTime;
  }

  // The parts start 1.5 in front of the bench, beyond the radius of 1.3, so the area is stretched
  // to take in that point.
  const Bounds area = GroundAround(_spot, kRadius + 0.2F).Including(_spot + kSpawn);
  // The added corner lifts the top of the view by 1 without widening it, to make room for parts
  // that stand up.
  const Shot shot{.work = area.Including(area.max + kUp), .yaw = -12, .pitch = 40};
  Frame(site, bench, shot);
  bench._cursor = AddDragCursor(site, workplace, {.area = area, .start = _spot + kSpawn}, shot);
  bench._tutor = AddCaptionedFingerHint(workplace, _spot + kSpawn, TutorData::TypeAnimation::UP);
  // The part that the cursor carries has no tool to show, so its place is marked in every house.
  const auto place = [bench = Ref(bench)]() -> std::optional<Vec3> {
    // Gives a spot only while the current part is carried. The marker, the idle hand and the
    // caption all ask this, so they come and go together.
    const auto part = bench->CurrentItem();
    if (!part || !part->IsCarried()) return std::nullopt;
    return part->Shadow().startPosition;
  };
  AddMarkerOver(
      workplace,
      [place]() -> std::optional<Vec3> {
        constexpr float kOverPart = 1.05F;
        if (const auto spot = place()) return *spot + kUp * kOverPart;
        return std::nullopt;
      },
      0.6F);
  AddIdleDrag(workplace, bench, place);
  AddDragWords(workplace, "Drag the part to its place", [place] { return place().has_value(); });
  site.Store(bench);
  // The mesh already includes `_spot`, so the model stays at its parent's origin; passing the spot
  // here would shift it twice.
  AddModel(site.AddFinished(bench), "Bench", Assembled().Build("Bench"));
}

void BenchPiece::AddNailing(HouseSite& site) const {
  // The host's thumbs-up lets the last blow be seen.
  auto& host = site.AddPhase<BuildPhase>(TypePhaseKey::BENCH_NAILS);
  host._showPopup = true;
  // The nailing is a phase nested in the host. The nested one holds the hammer, nails and moves,
  // while the host is what the site stores and shows the finished nails for.
  auto& nailing = AddChildPhase<BenchNailsPhase>(host, "Nails", TypePhaseKey::EMPTY, TypeEventID::BENCH_NAILS);
  nailing.GetObject().Add<BenchNailsProvider>();
  Object& workplace = AddWorkplace(nailing);
  site.Store(host);
  Object& finished = site.AddFinished(host);

  // The camera and the hammer travel together. The rig outlasts the phase, so that the view can blend away from it.
  const std::vector<Vec3> spots = NailSpots(_spot);
  Object& rig = site.Root().AddChild("Nail rig", spots.front());
  // These bounds are relative to the rig, so the same view serves at each nail.
  nailing._camera = AddCamera(rig, {.work = {{-0.55F, -0.3F, -0.3F}, {0.85F, 0.6F, 0.3F}}, .yaw = 10, .pitch = 26});
  Object& tools = rig.AddChild("Tools");
  tools.SetActive(false);
  nailing._enableToStart.emplace_back(tools);
  // The finger and the ring are listed with the nailing but the tools with the host, so the hammer
  // and the sparks can outstay the hints.
  nailing._disableAfteComplete = {AddFingerHint(tools, -kForward * 0.3F).GetObject(),
                                  AddRing(tools, kUp * 0.02F, 0.11F)};
  host._disableAfteComplete = {tools};
  nailing._hammer = AddHammer(tools);
  AddBlowWords(nailing);

  auto& sparks = tools.Add<ParticleSystem>();
  sparks._settings = DebrisParticles(palette::kYellow);
  sparks._settings.size = 0.025F;
  sparks._settings.speed = 1.6F;
  for (const Vec3 spot : spots) {
    // Starts 0.2 above its driven position, which the "Home" object marks as the end.
    auto& nail = AddNailModel(workplace, Home(spot) + kUp * kNailTravel).Add<Nail>();
    nail._endPosition = workplace.AddChild("Home", Home(spot));
    // One emitter serves all the nails, since it rides on the rig. The capture refers to the
    // component itself, not to a local, so it stays valid after this method returns for as long as
    // the component lives.
    nail.Struck.Add(sparks, [&sparks] { sparks.Emit(8); });
    nailing._nails.emplace_back(nail);

    auto& move = workplace.AddChild("View", spot).Add<ObjectTranslate>();
    move._timeMove = kNailMoveTime;
    move._data = {{.moveObject = rig, .endPoint = move.GetObject()}};
    // Nails and moves are added in the same pass, so equal indices mean the same spot. The first
    // move ends where the rig already starts.
    nailing._objectTranslates.emplace_back(move);
    // Only the nails are added here; the bench beneath them comes from the assembly's finished
    // object.
    AddNailModel(finished, Home(spot));
  }
}

MeshBuilder BenchPiece::Assembled() const {
  MeshBuilder bench;
  // Moves each part from its own origin to its place in the yard. Nails are not included, so the
  // map's model has none.
  for (const BenchPart& part : Parts(_frameColor)) bench.Add(part.model, {.at = _spot + part.at});
  return bench;
}

void BenchPiece::AddToMapModel(MeshBuilder& model, const Land& /*land*/) const {
  model.Add(Assembled());
}

void BenchPiece::ClaimGround(Yard& yard) const {
  // Claims the radius that the spot was read with, 1.1, not the larger area in which parts are
  // dragged.
  yard.Claim({"the bench", GroundAround(_spot, kRadius), _field});
}

}  // namespace scenes
