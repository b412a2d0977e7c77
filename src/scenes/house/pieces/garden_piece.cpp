/*
 * Plans a front garden and shows it growing in, ornament by ornament. GardenPlanner offers each
 * ornament a place in a fixed order and keeps those that find free ground, so what comes earlier
 * wins the room. Build and the map model each ask for the plan anew; it follows from the shape,
 * the style and the yard alone, so both get the same layout as long as the yard has not changed in
 * between.
 */
#include "scenes/house/pieces/garden_piece.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/house/animation_scale_build_phase.h"
#include "game/building/utilities/simple_animations.h"
#include "game/core/audio/audio_source_component.h"
#include "scenes/house/house_site.h"
#include "scenes/house/phase_rig.h"
#include "scenes/models/props.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::ContentNode;

namespace {

constexpr const char* kSaveKey = "GARDEN";
constexpr float kGrowthTime = 3;
constexpr float kSproutTime = 0.5F;
constexpr float kFirstSprout = 0.8F;  ///< Once the camera has nearly come round.
// 3 - 0.5 - 0.1 = 2.4: a pop that starts as late as this still ends before the garden has grown.
constexpr float kLastSprout = kGrowthTime - kSproutTime - 0.1F;
/// Enough for each pop to ring out while the next ones start.
constexpr int kSproutVoices = 3;
constexpr float kShrubRadius = 0.55F;
constexpr float kPostRadius = 0.25F;
constexpr float kGap = 0.04F;
/// What the fence leaves of the yard's edge.
constexpr float kFenceMargin = 0.25F;

/// Pops out of the ground when its turn comes.
class Sprout : public Component {
 public:
  // Set by the scene.
  float _delay = 0;
  Ref<AudioSourcePool> _voices;
  Ref<AnimationScale> _growth;

 private:
  // Every enabling starts over from nothing. The scale is zeroed before the wait, or the ornament
  // would stand there full-sized until its turn. The full scale is therefore kept in _growth, not
  // in the object.
  void OnEnable() override {
    GetObject().SetLocalScale(kZero);
    StartRoutine(Pop());
  }

  Task Pop() {
    co_await Delay(_delay);
    _voices->PlaySound(SoundEvents::TILE_PUT);
    _growth->Play(GetObject(), {});
  }
};

/// Lays a garden out, from the street toward the house, and leaves out whatever finds no room.
class GardenPlanner {
 public:
  // The yard is moved into _yard first, and _room is measured from the member, not from the
  // emptied parameter; this rests on _yard being declared before _room. The shape is kept by
  // reference and has to outlive the planner.
  GardenPlanner(const HouseShape& shape, GardenStyle style, Yard yard)
      : _shape(shape),
        _style(style),
        _yard(std::move(yard)),
        _room(Widened(_yard.Front(shape), -kFenceMargin)),
        _look(shape.width + shape.depth / 2 + shape.FrontDoor().cell) {}

  // The order of the calls is the order of priority, and also that in which the ornaments pop up.
  // The result is moved out, so a planner serves for one plan, which the && makes plain at the
  // call.
  std::vector<Ornament> Plan() && {
    AddGate();
    AddCorners();
    AddBorders();
    AddShrubsByTheWalls();
    return std::move(_ornaments);
  }

 private:
  void AddGate() {
    // Keeps a quarter of a border's width between the path and the ground of each post.
    const Bounds gate = Widened(_shape.Path(), kPostRadius + kBorderSize.z / 4);
    const float z = _room.min.z + kPostRadius;
    Put(MailboxModel(_look), {.at = {gate.max.x, 0, z}, .scale = Vec3(1.15F)}, kPostRadius);
    Put(GardenLampModel(), {.at = {gate.min.x, 0, z}}, kPostRadius);
  }

  /// The feature gets the roomier side of the path.
  void AddCorners() {
    const Bounds corners = Widened(_room, -kShrubRadius - kGap);
    const bool roomOnTheLeft = _shape.Path().Center().x > corners.Center().x;
    const auto [roomy, narrow] =
        roomOnTheLeft ? std::pair(corners.min.x, corners.max.x) : std::pair(corners.max.x, corners.min.x);
    // Two shrub radii and two gaps in from the corner shrub, toward the middle: 2 * (0.55 + 0.04)
    // = 1.18, which leaves 0.08 between the two grounds.
    const float beside = roomy + (roomOnTheLeft ? 2 : -2) * (kShrubRadius + kGap);
    PutShrub({roomy, 0, corners.min.z});
    Put(GardenFeatureModel(_style), {.at = {beside, 0, corners.min.z + kShrubRadius}}, kShrubRadius);
    PutShrub({narrow, 0, corners.min.z});
  }

  void AddBorders() {
    const float reach = kBorderSize.z / 2 + kGap;
    const Bounds path = _shape.Path();
    const Bounds apron = _shape.Apron();
    const float front = apron.min.z - reach;
    constexpr int kAlongThePath = 3;
    // Counts down so that the beds go from the street toward the house: the first lies 2.5 bed
    // lengths out, the last 0.5. Both sides of the path share a number, and so a look.
    for (int i = kAlongThePath; i > 0; --i) {
      const float z = front - reach - (kBorderSize.x + kGap) * (static_cast<float>(i) - 0.5F);
      for (const float x : {path.min.x - reach, path.max.x + reach}) PutBorder({x, 0, z}, true, i);
    }
    for (const auto& [from, to] : {std::pair(path.min.x, apron.min.x), std::pair(path.max.x, apron.max.x)}) {
      // Rounded to whole beds: a stretch of 2.5 bed lengths gets 3, one shorter than half a bed
      // gets none. The sign of the step leads away from the path on either side.
      const long count = std::lround(std::abs(to - from) / kBorderSize.x);
      const float step = std::copysign(kBorderSize.x + kGap, to - from);
      for (int i = 0; i < count; ++i) PutBorder({from + step * (static_cast<float>(i) + 0.5F), 0, front}, false, i);
    }
  }

  void AddShrubsByTheWalls() {
    const Bounds beside = Widened(_shape.Body(), kFoundationLip + kShrubRadius + kGap);
    for (const float z : {kHouseFront + kShrubRadius, _shape.Body().max.z - kShrubRadius}) {
      for (const float x : {beside.min.x, beside.max.x}) PutShrub({x, 0, z});
    }
  }

  void PutBorder(Vec3 at, bool alongPath, int number) {
    constexpr int kLooks = 4;
    // Steps of two make neighbors alternate between two of the four looks: with _look at 5,
    // numbers 0, 1 and 2 give 1, 3 and 1.
    const int look = (_look + 2 * number) % kLooks;
    // A bed along the path is turned by 90 degrees, so its length and width trade places in the
    // ground that it needs.
    const Vec3 half = (alongPath ? Vec3(kBorderSize.z, 0, kBorderSize.x) : kBorderSize) / 2.0F;
    Put({{.at = at, .turn = {0, alongPath ? 90 : 0, 0}},
         BorderModel(_style, look, false),
         BorderModel(_style, look, true)},
        {at - half, at + half});
  }

  void PutShrub(Vec3 at) {
    // The look follows the number of ornaments placed so far, so one that is left out changes the
    // looks of the shrubs after it.
    Put(ShrubModel(_style, (_look + static_cast<int>(_ornaments.size())) % 2), {.at = at}, kShrubRadius);
  }

  void Put(const MeshPtr& model, const Place& place, float radius) {
    Put({place, model, model}, GroundAround(place.at, radius));
  }

  void Put(Ornament ornament, const Bounds& ground) {
    // Only x is held to the room, as the shrubs by the walls go back as far as the house does.
    // Whatever fails a test is dropped without a word.
    const bool inside = ground.min.x >= _room.min.x && ground.max.x <= _room.max.x;
    if (!inside || GroundsOverlap(ground, _shape.Path()) || !_yard.IsFree(ground)) return;
    // Claimed in the planner's own yard, so that later ornaments keep off this one.
    _yard.Claim({.ground = ground});
    _ornaments.push_back(std::move(ornament));
  }

  const HouseShape& _shape;
  GardenStyle _style;
  Yard _yard;
  Bounds _room;
  int _look;  ///< Differs from house to house.
  std::vector<Ornament> _ornaments;
};

}  // namespace

GardenPiece::GardenPiece(const ContentNode& entry, const HouseShape& shape)
    : _shape(shape),
      _style(entry["style"].Choice<GardenStyle>(
          {{"cottage", GardenStyle::kCottage}, {"seaside", GardenStyle::kSeaside}, {"alpine", GardenStyle::kAlpine}})) {
  entry.AllowOnly({"kind", "style"});
}

std::vector<Ornament> GardenPiece::Ornaments() const {
  return GardenPlanner(_shape, _style, _yard).Plan();
}

void GardenPiece::Build(HouseSite& site) const {
  // The progress bar's last row, the house itself, begins here and ends with the closing view.
  auto& phase =
      site.AddPhaseOn<AnimationScaleBuildPhase>(site.Root().AddChild("Garden"), TypePhaseKey::ANIMATION_SCALE);
  phase._hideInter = true;
  const Bounds front = Widened(_yard.Front(_shape), -1);
  Frame(site, phase, {.work = front.Including(_shape.Body().max), .yaw = 6, .pitch = 32});

  // The ornaments pop up one after another, while the garden as a whole grows to its full height.
  Object& garden = AddWorkplace(phase);
  phase._objectsToScale = {garden};
  // Only the height grows. With x and z at 1, the ornaments stay over their places instead of
  // sliding outward.
  phase._fromScale = {1, 0.4F, 1};
  phase._timeanimation = kGrowthTime;
  phase._typeanimation = Ease::kOutSine;

  auto& voices = garden.Add<AudioSourcePool>();
  for (int voice = 0; voice < kSproutVoices; ++voice) garden.AddChild("Voice").Add<AudioSource>();

  const std::vector<Ornament> ornaments = Ornaments();
  MeshBuilder whole;
  for (float turn = 0; const Ornament& ornament : ornaments) {
    Object& object = AddModel(garden, "Ornament", ornament.model, ornament.place.at, ornament.place.turn);
    object.SetLocalScale(ornament.place.scale);
    auto& growth = object.Add<AnimationScale>();
    growth._timeAnimation = kSproutTime;
    growth._typeAnimation = Ease::kOutBack;
    growth._toScale = ornament.place.scale;
    auto& sprout = object.Add<Sprout>();
    // Spreads the starts evenly: four ornaments begin at 0.8, 1.2, 1.6 and 2.0 seconds. The
    // divisor cannot be zero here, as an empty plan never enters the loop.
    sprout._delay = Lerp(kFirstSprout, kLastSprout, turn++ / static_cast<float>(ornaments.size()));
    sprout._voices = voices;
    sprout._growth = growth;
    // Takes the planned place, with its full scale, as the object's own scale is animated.
    whole.Add(ornament.model, ornament.place);
  }
  site.Store(phase, kSaveKey);
  ShowMesh(site.AddFinished(phase), whole.Build("Garden"));
}

void GardenPiece::AddToMapModel(MeshBuilder& model, const Land& /*land*/) const {
  for (const Ornament& ornament : Ornaments()) model.Add(ornament.distantModel, ornament.place);
}

}  // namespace scenes
