#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/preference_store.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/framework/build_phase_cursor.h"
#include "game/building/roof/roof_stage.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "scenes/house/house_kit.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

struct Plot {
  std::string file;
  std::string id;
  std::string phase = "ROOF_BEAM";  ///< The phase under test, which is the next.
  std::vector<std::string> done;    ///< Beyond the walls.
};

/// A house with its walls standing, so that its next phase is the roof's frame: the first house, unless a fixture
/// below names another.
class RoofFrame : public HouseFixture {
 protected:
  virtual Plot House() const { return {"rose_cottage", "LAND_1"}; }

  void SetUp() override {
    HouseFixture::SetUp();
    const Plot plot = House();
    const auto plan = scenes::HousePlan::Read(platform::ContentNode::Load("content/houses/" + plot.file + ".json"));
    std::vector<std::string> done{"DESTRUCTION_HOUSE_1", "SIDE_WALK", "FOUDATION", "FLOOR_HOUSE", "SELECT_PUTTY_KNIFE",
                                  "MIXING_SOLUTION",     "WALL_0",    "WALL_1",    "WALL_2",      "WALL_3",
                                  "SELECT_SCREWDRIVER"};
    done.insert(done.end(), plot.done.begin(), plot.done.end());
    for (const std::string& phase : done) Preferences().SetInt(plot.id + phase, 1);
    _house = scenes::HouseTemplate(plan).Build(SceneRoot());
    // The game's camera shows the phase's shot.
    Camera::Main()->GetObject().SetPose(Host()._camera->GetObject().Position(), Host()._camera->GetObject().Rotation());
    StartHouse();
    StepSeconds(1);
    ASSERT_EQ(Saves::CurrentPhase().Value(), plot.phase);
  }

  BuildPhaseCursor& Host() const {
    const std::string key = House().phase;
    for (const auto& phase : _house->FindAllInChildren<BuildPhaseCursor>(Search::kIncludeInactive)) {
      if (PhaseKeyName(phase->KeyPhase()) == key) return *phase;
    }
    throw std::logic_error("The house has no " + key);
  }
  int Waiting() const {
    int waiting = 0;
    for (const auto& sheet : Host().GetObject().FindAllInChildren<PlaneRoof>()) waiting += sheet->IsWaiting() ? 1 : 0;
    return waiting;
  }
  /// The marker that is up, if any.
  Ref<Object> Marker() const {
    for (const auto& node : Host().Nodes()) {
      const Ref<Object> marker = node->GetObject().FindChild("Marker");
      if (marker && marker->IsActive()) return marker;
    }
    return {};
  }
  void PutDrillAt(Vec3 place) const {
    Object& drill = Host()._cursor->GetObject();
    drill.SetPosition({place.x, drill.Position().y, place.z});
  }
  /// As a player's drag does, a little each frame, and lets the ring settle.
  void WalkDrillTo(Vec3 place) {
    Object& drill = Host()._cursor->GetObject();
    const Vec3 from = drill.Position();
    const Vec3 to{place.x, from.y, place.z};
    const int frames = std::max(1, static_cast<int>(glm::length(to - from) / 0.05F));
    for (int frame = 1; frame <= frames; ++frame) {
      drill.SetPosition(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      Step();
    }
    StepSeconds(0.7F);
  }
  /// As a player's finger does: drags the drill until its ring is seen over `place`, a little each frame, and puts the
  /// finger down again in the middle where it would run off the screen. Whether `done` holds once the drill settles.
  bool DragRingOver(Vec3 place, const std::function<bool()>& done) {
    const Ref<Object> ring = Host()._cursor->GetObject().FindChild("On the roof")->FindChild("Tool")->FindChild("Ring");
    const Vec2 screen = ScreenSize();
    // Where the ring is seen against the world, which the camera's ride along with the drill leaves behind.
    const auto apart = [&] {
      const Camera& camera = *Camera::Main();
      return Vec2(camera.WorldToScreenPoint(place)) - Vec2(camera.WorldToScreenPoint(ring->Position()));
    };
    Vec2 finger = screen / 2.0F;
    Press(finger);
    // How the ring answers the finger, as a player learns it from a first nudge each way.
    constexpr float kNudge = 20;
    glm::mat2 answer{1};
    for (int axis = 0; axis < 2; ++axis) {
      const Vec2 before = apart();
      Vec2 nudge{0};
      nudge[axis] = kNudge;
      finger += nudge;
      MoveTo(finger, 4);
      StepSeconds(0.5F);
      answer[axis] = (before - apart()) / kNudge;
    }
    const glm::mat2 toFinger = glm::inverse(answer);
    for (int frame = 0; frame < 600 && !done(); ++frame) {
      const Vec2 way = toFinger * apart();
      if (glm::length(apart()) < 3) {
        Step();
        continue;
      }
      const Vec2 next = finger + way * std::min(0.2F, 6 / std::max(glm::length(way), 1.0F));
      if (glm::any(glm::lessThan(next, Vec2(40))) || glm::any(glm::greaterThan(next, screen - 40.0F))) {
        Release();
        finger = screen / 2.0F;
        Press(finger);
        continue;
      }
      MoveTo(next);
      finger = next;
    }
    Release();
    StepSeconds(0.7F);
    return done();
  }
};

TEST_F(RoofFrame, AMarkerLeadsTheDrillToEveryPartInTurn) {
  ASSERT_GT(Waiting(), 3) << "A frame of a few parts shows nothing about the many.";
  int moves = 0;
  while (Waiting() > 0 && moves < 100) {
    const Ref<Object> marker = Marker();
    ASSERT_TRUE(marker) << Waiting() << " parts wait with nothing pointing at one";
    // As a player does: stop once the drill's ring covers the marker.
    const Vec3 drill = Host()._cursor->GetObject().Position();
    const Vec3 back = (drill - marker->Position()) * Vec3(1, 0, 1);
    const float ring = Host()._cursor->GetObject().Get<CapsuleCollider>()._radius;
    const int before = Waiting();
    PutDrillAt(marker->Position() + (glm::length(back) > ring ? glm::normalize(back) * (ring * 0.8F) : back));
    StepSeconds(0.1F);
    EXPECT_LT(Waiting(), before) << "The drill was put under the marker and took nothing";
    StepSeconds(0.6F);
    ++moves;
  }
  EXPECT_TRUE(StepUntil([this] { return Host().IsCompleted(); }, 3));
}

TEST_F(RoofFrame, RaisesTheMarkerAboveADrillThatStandsOverItsPart) {
  // A drill that takes nothing, so that it can stand on the marked spot, where its body would hide a marker left on
  // the roof.
  Host()._cursor->GetObject().Get<CapsuleCollider>().SetEnabled(false);
  Host()._cursor->GetObject().FindChild("Sight line")->SetActive(false);
  ASSERT_TRUE(Marker());
  PutDrillAt(Marker()->Position());
  StepSeconds(0.1F);
  const Ref<Object> marker = Marker();
  ASSERT_TRUE(marker);
  const Ref<Object> point = Host()._cursor->GetObject().FindChild("On the roof");
  ASSERT_LT(glm::length((marker->Position() - point->Position()) * Vec3(1, 0, 1)), 0.3F);
  EXPECT_GT(marker->Position().y, point->Position().y + 0.3F);
}

TEST_F(RoofFrame, TheDrillTouchesAsFarAsItsRingShows) {
  Object& drill = Host()._cursor->GetObject();
  const Ref<Object> ring = drill.FindChild("On the roof")->FindChild("Tool")->FindChild("Ring");
  ASSERT_TRUE(ring);
  EXPECT_NEAR(drill.Get<CapsuleCollider>()._radius, ring->WorldScale().x, 0.01F);
}

// Past the first house only a marker showed where the drill goes, and a newcomer who tapped the marker, or waited,
// was told nothing: the drill goes with a drag.
TEST_F(RoofFrame, SaysToDragTheDrillAfterATapThatMovesNothingAndAfterAPause) {
  const auto saysToDrag = [this] {
    return std::ranges::any_of(Host().GetObject().FindAllInChildren<Label>(), [](const Ref<Label>& label) {
      return label->GetObject().IsActive() && label->_text.starts_with("Drag the drill");
    });
  };
  ASSERT_TRUE(Marker());
  EXPECT_FALSE(saysToDrag()) << "before the player has had a moment";
  const Vec2 marker(Camera::Main()->WorldToScreenPoint(Marker()->Position()));
  Tap(marker);
  Step();
  EXPECT_TRUE(saysToDrag()) << "after a tap on the marker, which moves nothing";

  Press(marker);
  EXPECT_FALSE(saysToDrag()) << "under the finger";
  MoveTo(marker + Vec2(200, 0), 20);
  Release();
  Step();
  EXPECT_FALSE(saysToDrag()) << "straight after a drag";
  EXPECT_TRUE(StepUntil(saysToDrag, 2.5F)) << "once the drill is left alone";
}

/// Whether the camera shows `spot` over one of the part's ghosts, its own or its mirrors'.
bool SeenOverThePart(const PlaneRoof& part, Vec3 spot) {
  constexpr float kTolerance = 2;  // Pixels.
  const Camera& camera = *Camera::Main();
  const Vec2 at(camera.WorldToScreenPoint(spot));
  const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
  const auto toSegment = [&](Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    return glm::distance(at,
                         from + along * (length > 0 ? std::clamp(glm::dot(at - from, along) / length, 0.F, 1.F) : 0.F));
  };
  for (const PlaneRoof* sheet = &part; sheet != nullptr; sheet = sheet->_mirrorObject.Get()) {
    for (const auto& renderer : sheet->_shadow->FindAllInChildren<MeshRenderer>()) {
      const Mesh& mesh = *renderer->SharedMesh();
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 corner[3];
        for (std::size_t k = 0; k < 3; ++k) {
          corner[k] = Vec2(
              camera.WorldToScreenPoint(renderer->GetObject().ToWorld(mesh.vertices[mesh.indices[i + k]].position)));
        }
        const float a = cross(corner[1] - corner[0], at - corner[0]), b = cross(corner[2] - corner[1], at - corner[1]),
                    c = cross(corner[0] - corner[2], at - corner[2]);
        if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) return true;
        if (std::min({toSegment(corner[0], corner[1]), toSegment(corner[1], corner[2]),
                      toSegment(corner[2], corner[0])}) < kTolerance) {
          return true;
        }
      }
    }
  }
  return false;
}

/// The loft's drill starts in front of the first part that it is shown, with its body leaning over that part as the
/// camera sees it.
class LoftRoofFrame : public RoofFrame {
 protected:
  Plot House() const override { return {"net_loft", "LAND_5"}; }
};

/// Whether the camera shows `bounds` in front of `point`.
bool InFrontOf(const Bounds& bounds, Vec3 point) {
  const Vec3 behind = Camera::Main()->WorldToScreenPoint(point);
  Rect seen{Vec2(1e9F), Vec2(-1e9F)};
  float nearest = 1e9F;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 projected = Camera::Main()->WorldToScreenPoint(
        bounds.min + bounds.Size() * Vec3(static_cast<float>(corner & 1), static_cast<float>((corner >> 1) & 1),
                                          static_cast<float>(corner >> 2)));
    seen.min = glm::min(seen.min, Vec2(projected));
    seen.max = glm::max(seen.max, Vec2(projected));
    nearest = std::min(nearest, projected.z);
  }
  return nearest < behind.z && seen.Contains(Vec2(behind));
}

TEST_F(LoftRoofFrame, TheDrillsBodyNeverCoversTheMarker) {
  Object& drill = Host()._cursor->GetObject();
  const auto body = drill.FindChild("On the roof")->FindChild("Tool")->FindChild("Drill");
  ASSERT_TRUE(body);
  const auto covered = [&] {
    const Ref<Object> marker = Marker();
    if (!marker) return false;
    const Vec3 arrow = marker->FindChild("Arrow")->Get<MeshRenderer>().WorldBounds().Center();
    return std::ranges::any_of(body->FindAllInChildren<MeshRenderer>(),
                               [arrow](const auto& part) { return InFrontOf(part->WorldBounds(), arrow); });
  };
  int moves = 0;
  while (Waiting() > 0 && moves < 100) {
    const Ref<Object> marker = Marker();
    ASSERT_TRUE(marker);
    // As a player's drag does, a little each frame, until the ring is over the spot.
    const Vec3 from = drill.Position();
    const Vec3 to{marker->Position().x, from.y, marker->Position().z};
    const int frames = std::max(1, static_cast<int>(glm::length(to - from) / 0.05F));
    for (int frame = 1; frame <= frames && Waiting() > 0; ++frame) {
      ASSERT_FALSE(covered()) << "The drill's body hides the marker, " << Waiting() << " parts waiting";
      drill.SetPosition(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      Step();
    }
    StepSeconds(0.7F);
    ++moves;
  }
  EXPECT_EQ(Waiting(), 0);
}

TEST_F(LoftRoofFrame, TakesARafterThatTheRingMeetsOnTheScreen) {
  // The frame's first stage, then every rafter but the one over the front gable.
  for (int moves = 0; Waiting() > 0 && Host().CurrentNodePhase() == Host().Nodes().front() && moves < 20; ++moves) {
    WalkDrillTo(Marker()->Position());
  }
  for (int moves = 0; Waiting() > 1 && moves < 20; ++moves) WalkDrillTo(Marker()->Position());
  ASSERT_LE(Waiting(), 1);
  // Where a hand play stopped the drill at the right-hand eave, the ring over the rafter's end as the camera showed it,
  // and waited for minutes: the ring lies on the roof's skin, above the rafter, and so looks nearer than it is.
  WalkDrillTo({2.44F, 0, -0.85F});
  EXPECT_EQ(Waiting(), 0);
}

void PrintTo(const Plot& plot, std::ostream* out) {
  *out << plot.id << " " << plot.phase;
}

/// Each stage of the loft's roof in turn: its frame, boards, metal sheets and trim.
class LoftRoof : public RoofFrame, public testing::WithParamInterface<Plot> {
 protected:
  Plot House() const override { return GetParam(); }

  std::vector<Ref<PlaneRoof>> WaitingParts() const {
    std::vector<Ref<PlaneRoof>> parts;
    for (const auto& sheet : Host().GetObject().FindAllInChildren<PlaneRoof>()) {
      if (sheet->IsWaiting()) parts.emplace_back(sheet);
    }
    return parts;
  }
  /// Whether the marker stands over the drill's body, which would hide it on the part.
  bool RaisedOverTheDrill(const Object& marker) const {
    const auto body = Host()._cursor->GetObject().FindChild("On the roof")->FindChild("Tool")->FindChild("Drill");
    float top = -1e9F;
    for (const auto& part : body->FindAllInChildren<MeshRenderer>()) top = std::max(top, part->WorldBounds().max.y);
    return std::abs(marker.Position().y - (top + 0.15F * 1.5F)) < 0.02F;
  }
  /// Those touched, whose ghosts are gone; a stage's end brings in the next one's waiting parts.
  int Taken() const {
    int taken = 0;
    for (const auto& sheet : Host().GetObject().FindAllInChildren<PlaneRoof>()) {
      taken += sheet->_shadow->IsActiveSelf() ? 0 : 1;
    }
    return taken;
  }
};

// The marker stood where the drill had to touch a part's box nearest the drill, which the camera can show off the
// work: at the far end of the back gable it stood by the fence, in the air over the eave.
TEST_P(LoftRoof, TheMarkerIsSeenOnAWaitingPartWhereverTheDrillIsDragged) {
  const auto& cursor = static_cast<const CustomGameCursor&>(*Host()._cursor);
  const Vec3 middle = cursor._anchorBoundsMouseController->Position();
  const Vec3 half = cursor._boundsMouseController;
  Object& drill = Host()._cursor->GetObject();
  for (int round = 0; round < 3 && Waiting() > 0; ++round) {
    for (const Vec2 share : {Vec2(1, -1), Vec2(0, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(0, 0), Vec2(-1, 1), Vec2(1, 0),
                             Vec2(-1, 0), Vec2(0, -1)}) {
      const Ref<Object> marker = Marker();
      if (Waiting() == 0) break;
      ASSERT_TRUE(marker) << Waiting() << " parts wait with nothing pointing at one";
      // Where it stands, under the little lift that keeps it out of the part, unless it rises over the drill.
      const Vec3 spot = marker->Position() - kUp * 0.3F;
      EXPECT_TRUE(
          RaisedOverTheDrill(*marker) ||
          std::ranges::any_of(WaitingParts(), [&](const Ref<PlaneRoof>& part) { return SeenOverThePart(*part, spot); }))
          << "With the drill at " << drill.Position().x << ", " << drill.Position().z << " the marker at " << spot.x
          << ", " << spot.y << ", " << spot.z << " is seen beside every part";
      const Vec3 place = middle + Vec3(share.x * half.x, 0, share.y * half.z);
      const auto roof = Raycast({place + kUp * 30.0F, -kUp}, kAnyDistance, MaskOf(kRoofColliderLayer));
      DragRingOver(roof ? roof->point : place,
                   [&] { return glm::length((drill.Position() - place) * Vec3(1, 0, 1)) < 0.2F; });
    }
  }
}

// The ring brought over the marker, as the player sees it, takes the part.
TEST_P(LoftRoof, TheRingOverTheMarkerTakesItsPart) {
  for (int moves = 0; Waiting() > 0 && moves < 60; ++moves) {
    const Ref<Object> marker = Marker();
    ASSERT_TRUE(marker) << Waiting() << " parts wait with nothing pointing at one";
    const int before = Taken();
    ASSERT_TRUE(DragRingOver(marker->Position(), [&] { return Taken() > before; }))
        << "The ring was brought over the marker at " << marker->Position().x << ", " << marker->Position().z
        << " and took nothing";
  }
  EXPECT_EQ(Waiting(), 0);
}

// The drill stopped short of the ridge: a finger could not bring it over the sheets there.
TEST_P(LoftRoof, AFingerBringsTheDrillOverEveryPart) {
  for (int moves = 0; Waiting() > 0 && moves < 60; ++moves) {
    // The farthest first, which the drill has to cross the others to reach.
    auto parts = WaitingParts();
    const Vec3 drill = Host()._cursor->GetObject().Position();
    const auto away = [&](const Ref<PlaneRoof>& part) {
      return glm::length((part->_shadow->FindInChildren<MeshRenderer>()->WorldBounds().Center() - drill) *
                         Vec3(1, 0, 1));
    };
    const Ref<PlaneRoof> part = *std::ranges::max_element(parts, {}, away);
    const Bounds ghost = part->_shadow->FindInChildren<MeshRenderer>()->WorldBounds();
    ASSERT_TRUE(DragRingOver(ghost.Center(), [&] { return !part->IsWaiting(); }))
        << "The ring could not be brought over the part at " << ghost.Center().x << ", " << ghost.Center().z
        << "; it stopped at " << Host()._cursor->GetObject().Position().x << ", "
        << Host()._cursor->GetObject().Position().z << ", " << Waiting() << " parts waiting";
  }
  EXPECT_EQ(Waiting(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, LoftRoof,
    testing::Values(
        Plot{"net_loft", "LAND_5"},
        Plot{"net_loft", "LAND_5", "ROOF_METAL_SHEETS_PROGRESS", {"ROOF_BEAM", "ROOF_PLANKS"}},
        Plot{"net_loft", "LAND_5", "ROOF_METAL_SHEETS", {"ROOF_BEAM", "ROOF_PLANKS", "ROOF_METAL_SHEETS_PROGRESS"}},
        Plot{"rose_cottage", "LAND_1", "ROOF_METAL_SHEETS_PROGRESS", {"ROOF_BEAM", "ROOF_PLANKS"}}),
    [](const auto& info) { return info.param.id + "_" + info.param.phase; });

/// The captain's house, whose roof's trim ends with a tall chimney.
class CaptainsTrim : public LoftRoof {
 protected:
  Plot House() const override {
    return {"captains_house",
            "LAND_7",
            "ROOF_METAL_SHEETS",
            {"DESTRUCTION_WINDOWS_1", "ROOF_BEAM_MIDDLE", "UPPER_STOREY", "BALCONY", "ROOF_BEAM",
             "ROOF_METAL_SHEETS_PROGRESS"}};
  }

  /// Whether the part's ghost, its own or a mirror's, lies between the camera and `point`.
  static bool BehindTheGhostOf(const PlaneRoof& part, Vec3 point) {
    const Vec3 eye = Camera::Main()->GetObject().Position();
    const Vec3 way = point - eye;
    for (const PlaneRoof* sheet = &part; sheet != nullptr; sheet = sheet->_mirrorObject.Get()) {
      for (const auto& renderer : sheet->_shadow->FindAllInChildren<MeshRenderer>()) {
        const Mesh& mesh = *renderer->SharedMesh();
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
          Vec3 corner[3];
          for (std::size_t k = 0; k < 3; ++k) {
            corner[k] = renderer->GetObject().ToWorld(mesh.vertices[mesh.indices[i + k]].position);
          }
          // Where the line from the eye meets the triangle, as a share of the way to the point.
          const Vec3 u = corner[1] - corner[0], v = corner[2] - corner[0];
          const Vec3 p = glm::cross(way, v);
          const float det = glm::dot(u, p);
          if (std::abs(det) < 1e-9F) continue;
          const Vec3 t = eye - corner[0];
          const float a = glm::dot(t, p) / det;
          const Vec3 q = glm::cross(t, u);
          const float b = glm::dot(way, q) / det;
          const float along = glm::dot(v, q) / det;
          if (a >= 0 && b >= 0 && a + b <= 1 && along > 0 && along < 1) return true;
        }
      }
    }
    return false;
  }
};

// The marker stood in the middle of its part's ghost, which for the chimney is half way up inside it: the camera saw
// it only faintly, through the ghost's top.
TEST_F(CaptainsTrim, NoPartsGhostHidesTheMarkerThatPointsAtIt) {
  bool sawTheChimney = false;
  for (int moves = 0; Waiting() > 0 && moves < 60; ++moves) {
    StepSeconds(1);
    const Ref<Object> marker = Marker();
    ASSERT_TRUE(marker) << Waiting() << " parts wait with nothing pointing at one";
    const Vec3 arrow = marker->FindChild("Arrow")->Get<MeshRenderer>().WorldBounds().Center();
    const auto waiting = WaitingParts();
    for (const Ref<PlaneRoof>& part : waiting) {
      sawTheChimney = sawTheChimney || part->_shadow->FindInChildren<MeshRenderer>()->WorldBounds().Size().y > 1.5F;
    }
    const int before = Taken();
    ASSERT_TRUE(DragRingOver(marker->Position(), [&] { return Taken() > before; }));
    for (const Ref<PlaneRoof>& part : waiting) {
      if (part->IsWaiting()) continue;
      EXPECT_FALSE(BehindTheGhostOf(*part, arrow))
          << "The ghost of the part taken hides its marker at " << arrow.x << ", " << arrow.y << ", " << arrow.z;
    }
  }
  EXPECT_EQ(Waiting(), 0);
  EXPECT_TRUE(sawTheChimney) << "The trim had no tall part";
}

/// A hip roof, whose frame lies well below the skin that the drill rides over it, seen along its ridge.
class BungalowRoofFrame : public RoofFrame {
 protected:
  Plot House() const override { return {"maple_bungalow", "LAND_2"}; }
};

TEST_F(BungalowRoofFrame, TakesEachPartFromWhereTheRingIsSeenOverIt) {
  const Object& eye = Camera::Main()->GetObject();
  int moves = 0;
  while (!Host().IsCompleted() && moves < 60) {
    const auto& parts = Host().CurrentNodePhase()->GetObject().Get<RoofStage>()._planes;
    const auto part = std::ranges::find_if(parts, [](const Ref<PlaneRoof>& sheet) { return sheet->IsWaiting(); });
    if (part == parts.end()) {
      Step();
      continue;
    }
    // Where the ring, riding the skin, lies in front of the part's middle as the camera sees it.
    const Bounds box = (*part)->_collider->WorldBounds();
    const auto ring =
        Raycast({eye.Position(), Normalized(box.Center() - eye.Position())}, kAnyDistance, MaskOf(kRoofColliderLayer));
    ASSERT_TRUE(ring);
    WalkDrillTo(ring->point);
    ASSERT_FALSE((*part)->IsWaiting()) << "The ring is seen over a part at " << ring->point.x << ", " << ring->point.z
                                       << ", which the part's box reaches only from " << box.min.x << ", " << box.min.z
                                       << " to " << box.max.x << ", " << box.max.z;
    ++moves;
  }
  EXPECT_TRUE(Host().IsCompleted());
}

/// The dog house, whose kennel the big drill stands over and beside.
class KennelDrill : public RoofFrame {
 protected:
  Plot House() const override {
    return {"herders_hut",
            "LAND_9",
            "DOG_HOUSE",
            {"DESTRUCTION_HOUSE_1", "ROOF_BEAM", "ROOF_PLANKS", "ROOF_METAL_SHEETS_PROGRESS", "ROOF_METAL_SHEETS",
             "ROOF_PAINT", "HOUSE_EXTERIOR_WINDOW", "HOUSE_EXTERIOR_DOOR", "GRASS"}};
  }
};

TEST_F(KennelDrill, TheMarkerRisesOnlyOverAPartOfTheDrillThatHidesItsSpot) {
  Object& drill = Host()._cursor->GetObject();
  ASSERT_TRUE(StepUntil([&] { return drill.IsActive(); }, 10));
  // A drill that takes nothing, carried across the kennel in front of the marked spot and behind it by a held
  // pointer, under which the marker keeps to its spot.
  drill.Get<CapsuleCollider>().SetEnabled(false);
  drill.FindChild("Sight line")->SetActive(false);
  const auto body = drill.FindChild("On the roof")->FindChild("Tool")->FindChild("Drill");
  ASSERT_TRUE(Marker());
  const Vec3 spot = Marker()->Position();
  Press({100, 300});
  int raised = 0;
  int lowered = 0;
  for (int step = -12; step <= 12; ++step) {
    for (const float side : {-0.3F, 0.0F, 0.3F}) {
      PutDrillAt(spot + Vec3(side, 0, 0.1F * static_cast<float>(step)));
      StepSeconds(0.3F);
      const Ref<Object> marker = Marker();
      ASSERT_TRUE(marker);
      const bool isRaised = marker->Position().y > spot.y + 0.05F;
      // Seen about the middle of the marker's height.
      const bool hidden = std::ranges::any_of(body->FindAllInChildren<MeshRenderer>(), [&](const auto& part) {
        return InFrontOf(part->WorldBounds(), spot + kUp * 0.32F);
      });
      EXPECT_EQ(isRaised, hidden) << "The drill stands " << 0.1F * static_cast<float>(step) << " behind the spot and "
                                  << side << " beside it";
      (isRaised ? raised : lowered) += 1;
    }
  }
  Release();
  EXPECT_GT(raised, 0);
  EXPECT_GT(lowered, 0);
}

TEST_F(KennelDrill, TheMarkerStandsOutFromTheDrillAndTheGhosts) {
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Marker()); }, 10));
  const MeshPtr& arrow = Marker()->FindChild("Arrow")->Get<MeshRenderer>().SharedMesh();
  const auto body = Host()._cursor->GetObject().FindChild("On the roof")->FindChild("Tool")->FindChild("Drill");
  std::vector<Color> drill;
  for (const auto& part : body->FindAllInChildren<MeshRenderer>()) {
    for (const Vertex& vertex : part->SharedMesh()->vertices) drill.push_back(vertex.color);
  }
  const auto& ghost = Host().Nodes()[0]->GetObject().FindAllInChildren<PlaneRoof>().front()->_materialForShadow->color;
  const auto hueApart = [](Color a, Color b) { return glm::length(Vec3(a.r, a.g, a.b) - Vec3(b.r, b.g, b.b)); };
  for (const Vertex& vertex : arrow->vertices) {
    EXPECT_GT(hueApart(vertex.color, ghost), 0.3F);
    // Apart from the drill's body colour, which is most of its vertices.
    const int near =
        static_cast<int>(std::ranges::count_if(drill, [&](Color c) { return hueApart(c, vertex.color) < 0.3F; }));
    EXPECT_LT(near * 4, static_cast<int>(drill.size())) << "The marker's colour is the drill's";
  }
}

}  // namespace
}  // namespace test
