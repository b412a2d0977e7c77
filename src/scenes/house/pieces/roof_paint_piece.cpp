#include "scenes/house/pieces/roof_paint_piece.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/roof/painter_roof.h"
#include "game/building/roof/texture_painting.h"
#include "game/building/utilities/trigger_detector.h"
#include "game/core/audio/audio_source_component.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/pieces/roof_looks.h"
#include "scenes/house/roof/drill_work.h"
#include "scenes/house/roof/roof_tools.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kPixelsPerUnit = 40;
constexpr float kBrushRadius = 0.62F;
constexpr float kSensorRadius = 0.25F;
/// A sensor counts once the brush covers its middle.
constexpr float kRollerReach = kBrushRadius - kSensorRadius;
constexpr float kEnoughCovered = 0.9F;
/// How far the roller and the sensors keep from the roof's edge.
constexpr Vec3 kEdge{0.25F, 0, 0.25F};
/// The finish over the paint repeats this often, in units.
constexpr float kFinishRepeat = 2.4F;
constexpr int kFinishPixels = 64;
/// Just clear of the paint, which would otherwise flicker through.
constexpr float kFinishLift = 0.012F;
constexpr Color kClear{1, 1, 1, 0};

/// A number from 0 to 1 that stays the same for the same pixel, and wraps with the texture.
float Grain(int x, int y, int seed) {
  const auto wrapped = [](int at) {
    return static_cast<std::uint32_t>((at % kFinishPixels + kFinishPixels) % kFinishPixels);
  };
  std::uint32_t hash = wrapped(x) * 73856093U ^ wrapped(y) * 19349663U ^ static_cast<std::uint32_t>(seed) * 83492791U;
  hash ^= hash >> 13;
  hash *= 0x5bd1e995U;
  hash ^= hash >> 15;
  return static_cast<float>(hash & 0xFFFFU) / 0xFFFF;
}

/// Soft blotches, from a coarse grain smoothed over the pixels between its points.
float Blotch(int x, int y) {
  constexpr int kCell = 16;
  const float u = static_cast<float>(x % kCell) / kCell;
  const float v = static_cast<float>(y % kCell) / kCell;
  const int cx = x / kCell * kCell;
  const int cy = y / kCell * kCell;
  const auto at = [](int px, int py) { return Grain(px, py, 7); };
  return Lerp(Lerp(at(cx, cy), at(cx + kCell, cy), u), Lerp(at(cx, cy + kCell), at(cx + kCell, cy + kCell), u), v);
}

/// The finishes over the paint that the palette cheat steps through. The first is none, so that a new game's roofs
/// show their paint as it is.
std::vector<TexturePtr> PaintFinishes() {
  using Shade = Color (*)(int, int);
  const auto finish = [](Shade shade) {
    auto texture = std::make_shared<Texture>(kFinishPixels, kFinishPixels, kClear);
    texture->_repeats = true;
    for (int y = 0; y < kFinishPixels; ++y) {
      for (int x = 0; x < kFinishPixels; ++x) texture->SetPixel(x, y, shade(x, y));
    }
    texture->Apply();
    return TexturePtr(texture);
  };
  const Shade none = [](int, int) { return kClear; };
  const Shade speckled = [](int x, int y) {
    const float grain = Grain(x, y, 1);
    if (grain < 0.07F) return palette::kInk.WithAlpha(0.35F);
    if (grain > 0.93F) return Color{1, 1, 1, 0.4F};
    return kClear;
  };
  const Shade weathered = [](int x, int y) {
    return palette::kInk.WithAlpha(std::max(0.0F, Blotch(x, y) - 0.35F) * 0.55F + Grain(x, y, 3) * 0.05F);
  };
  const Shade banded = [](int /*x*/, int y) { return (y / 8) % 2 == 0 ? Color{1, 1, 1, 0.22F} : kClear; };
  return {finish(none), finish(speckled), finish(weathered), finish(banded)};
}

/// A coat of paint, which takes the place of the bare covering.
class Coat : public Component {
 public:
  // Set by the scene.
  std::vector<Ref<Object>> _bare;

 private:
  void OnEnable() override { SetActive(_bare, false); }
};

/// Lays the texture over the mesh from above, so that a stroke runs on from one slope to the next.
MeshPtr MappedFromAbove(Mesh mesh, const Bounds& extent) {
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 share = (vertex.position - extent.min) / extent.Size();
    vertex.uv = {share.x, share.z};
  }
  return ShareMesh(std::move(mesh));
}

/// Lays a repeating texture over the mesh from above.
MeshPtr MappedInUnits(Mesh mesh, float repeat) {
  for (Vertex& vertex : mesh.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / repeat;
  return ShareMesh(std::move(mesh));
}

/// Makes copies of the covering that show a texture, with the palette's finish over them.
class Coats {
 public:
  Coats(const HouseSite& site, const Bounds& extent) {
    MeshBuilder covering;
    for (const auto& part : site.Root().FindAllInChildren<Unpainted>(Search::kIncludeInactive)) {
      _bare.emplace_back(part->GetObject());
      covering.Add(part->GetObject().Get<MeshRenderer>().SharedMesh());
    }
    _mesh = MappedFromAbove(*covering.Build("Painted roof"), extent);
    _material->SetMainTexture(std::make_shared<Texture>(1, 1, site.Shape().palette.roof));
    _finishMesh = MappedInUnits(*_mesh, kFinishRepeat);
  }

  Object& Add(Object& parent) const {
    Object& coat = parent.AddChild("Coat");
    coat.Add<Coat>()._bare = _bare;
    ShowMesh(coat, _mesh, _material);
    ShowMesh(coat.AddChild("Finish", kUp * kFinishLift), _finishMesh, _finishMaterial)->_castsShadow = false;
    auto& palette = coat.Add<PalitraManager>();
    palette._obstacleMaterial = _finishMaterial;
    palette._textures = _finishes;
    return coat;
  }

 private:
  std::vector<Ref<Object>> _bare;
  MeshPtr _mesh;
  MaterialPtr _material = LitMaterial();
  MeshPtr _finishMesh;
  MaterialPtr _finishMaterial = MakeMaterial("lit", {}, Blending::kTransparent);
  std::vector<TexturePtr> _finishes = PaintFinishes();
};

/// Keeps the sample board's brush, and the paint in the tin beside it, in the colour that was picked for the roof.
class SampleColour : public Component {
 public:
  // Set by the scene.
  Ref<PaintingCollision> _paint;
  Ref<PainterTextureMouse> _board;
  std::vector<Ref<MeshRenderer>> _samples;  ///< Hidden until a colour is picked.

 private:
  void OnUpdate() override {
    const auto color = _paint->PaintColor();
    for (const auto& sample : _samples) {
      sample->GetObject().SetActive(color.has_value());
      if (color) sample->_tint = *color;
    }
    if (color) _board->_color = *color;
  }
};

/// A board on an easel in the front yard, on which a finger tries the picked colour.
void AddSampleBoard(const HouseSite& site, Object& parent, PaintingCollision& paint) {
  constexpr Vec2 kSize{1.6F, 1.1F};
  constexpr float kPixelsPerBoardUnit = 50;
  // Leant back far enough to face the camera, which looks down on the roof.
  constexpr float kLean = 55;
  const Bounds body = site.Shape().Body();
  Object& easel = parent.AddChild("Sample board", {body.max.x - 0.8F, 0, body.min.z - 1.8F});
  ShowMesh(easel, CachedModel("Easel", [](MeshBuilder& model) {
             model.Rod({-0.65F, 0, -0.35F}, {-0.6F, 0.75F, 0.05F}, 0.04F, palette::kTimber).MirrorX();
             model.Rod({0, 0, 0.75F}, {0, 1.1F, 0.45F}, 0.035F, palette::kTimber);
             model.Beam({-0.85F, 0.38F, -0.28F}, {0.85F, 0.38F, -0.28F}, {0.07F, 0.06F}, palette::kTimber);
             // A tin of the paint on the ledge, so that the board reads as the place to try it.
             model.Cylinder(0.15F, 0.2F, palette::kSteel, {.at = {0.55F, 0.41F, -0.45F}});
           }));
  auto& colour = easel.Add<SampleColour>();
  Object& tinPaint = easel.AddChild("Paint", {0.55F, 0.61F, -0.45F});
  colour._samples.push_back(ShowMesh(tinPaint, CachedModel("Paint in a tin", [](MeshBuilder& model) {
                                       model.Cylinder(0.13F, 0.012F, palette::kWhite);
                                     })));

  Object& board = easel.AddChild("Board", {0, 0.45F + kSize.y / 2 * std::sin(glm::radians(kLean)), 0.15F});
  board.SetLocalRotation(FromEuler({kLean, 0, 0}));
  const Vec2 half = kSize / 2.0F;
  Mesh face{.name = "Sample board"};
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
    face.vertices.push_back(
        {.position = {corner.x * half.x, corner.y * half.y, 0}, .normal = -kForward, .uv = (corner + 1.0F) / 2.0F});
  }
  face.indices = {0, 1, 2, 0, 2, 3};
  const MeshPtr mesh = ShareMesh(std::move(face));
  ShowMesh(board, mesh, LitMaterial());
  board.Add<MeshCollider>(mesh);
  ShowMesh(board.AddChild("Frame"), CachedModel("Sample board's frame", [half](MeshBuilder& model) {
             constexpr Vec2 kSection{0.07F, 0.05F};
             const float x = half.x + kSection.x / 2;
             for (const float y : {-half.y, half.y}) model.Beam({-x, y, 0}, {x, y, 0}, kSection, palette::kTimber);
             model.Beam({half.x, -half.y, 0}, {half.x, half.y, 0}, kSection, palette::kTimber).MirrorX();
           }));
  // Two strokes of the paint already on it, as a painter tries a colour before the wall.
  Object& strokes = board.AddChild("Sample strokes", {-0.25F, 0.15F, -0.004F});
  colour._samples.push_back(ShowMesh(strokes, CachedModel("Sample strokes", [](MeshBuilder& model) {
                                       model.Box({0.8F, 0.16F, 0.004F}, palette::kWhite);
                                       model.Box({0.5F, 0.14F, 0.004F}, palette::kWhite, {.at = {-0.1F, -0.24F, 0}});
                                     })));
  auto& painter = board.Add<PainterTextureMouse>();
  painter._sizeTexture = glm::ivec2(kSize * kPixelsPerBoardUnit);
  painter._scalingDraw = 5;
  board.AddChild("Corner", {-half.x, half.y, 0}).Add<PointMousePainter>();
  colour._paint = paint;
  colour._board = painter;
  for (const auto& sample : colour._samples) sample->GetObject().SetActive(false);
}

/// One level grid serves every slope, since the roller's trigger reaches up and down.
TriggerDetector& AddSensors(Object& parent, const Bounds& area) {
  parent.Add<TriggerDetectorComposite>()._percentColliderComplete = kEnoughCovered;
  Object& grid = parent.AddChild("Sensors", area.Center());
  const Vec3 size = glm::floor(area.Size() / (2 * kSensorRadius)) * (2 * kSensorRadius);
  grid.Add<BoxCollider>(size).SetEnabled(false);
  Object& sensor = grid.AddChild("Sensor");
  sensor.Add<SphereCollider>(kSensorRadius).AsTrigger();
  sensor.Add<TriggerDetectorPiece>();
  auto& detector = grid.Add<TriggerDetector>();
  detector._audioSourceComponent = AddAudioSourceComponent(grid);
  return detector;
}

}  // namespace

RoofPaintPiece::RoofPaintPiece(const platform::ContentNode& entry, const HouseShape& shape)
    : _roof(shape), _looks(Looks().Read(entry["looks"], kRoofPaintFamily)) {
  entry.AllowOnly({"kind", "looks"});
}

void RoofPaintPiece::Build(HouseSite& site) const {
  auto& painter = site.AddPhase<PainterRoof>(TypePhaseKey::ROOF_PAINT, TypeEventID::ROOF_PAINT);
  Object& object = painter.GetObject();
  object.SetActive(false);
  painter._dataColors = {._reward_key_event = std::string(kRoofPaintFamily),
                         ._selectionID = std::string(events::kSelectedColor),
                         ._items = _looks};
  const Shot shot = RoofShot(_roof);
  Frame(site, painter, shot);

  const Bounds& extent = shot.work;
  const Bounds area{extent.min + kEdge, extent.max - kEdge};
  const Coats coats(site, extent);
  Object& wet = coats.Add(object);
  wet.Add<MeshCollider>(MappedFromAbove(*_roof.Skin(), extent));
  auto& paint = wet.Add<PaintingCollision>();
  paint._pointMaxYZ = object.AddChild("Far edge", extent.max);
  paint._sizeTexture = Vec2(extent.Size().x, extent.Size().z) * kPixelsPerUnit;
  paint._scalingDraw = static_cast<int>(kBrushRadius * kPixelsPerUnit);

  Object& withPaint = object.AddChild("With paint");
  withPaint.SetActive(false);
  paint._triggerDetector = AddSensors(withPaint, area);
  // Once the first stroke has hidden it, the hand in the scene shows the way at each pause.
  Tutor& caption = AddPanelHint(withPaint, TutorData::TypeTutorMenu::INFINITY_);
  caption._onlyOnceTimeActivate = true;
  Object& hint = caption.GetObject();
  EventManager::StartListening(events::kRoofPaintComplete, hint, [&hint] { hint.SetActive(false); });

  const Vec3 start = _roof.At(-0.5F, -0.5F);
  const CursorPlan plan{.area = area, .start = {start.x, extent.max.y, start.z}, .speedField = "roofPaint"};
  painter._cursor = AddRoofCursor(site, object, plan, shot, kRollerReach);
  AddRoller(painter._cursor->GetObject(), paint, withPaint);
  const auto bare = [sensors = Ref(paint._triggerDetector->GetObject()), roller = Ref(painter._cursor)] {
    std::vector<Vec3> spots;
    for (const auto& sensor : sensors->FindAllInChildren<TriggerDetectorPiece>()) {
      if (sensor->Collider().IsLive()) spots.push_back(sensor->GetObject().Position());
    }
    return NearestSpot(spots, roller->GetObject().Position());
  };
  AddMarkerOver(withPaint, bare, 1.5F);
  AddIdleHint(withPaint, {.gesture = Gesture::kSweep, .size = 1.5F, .over = bare});
  AddDragWords(withPaint, "Drag the roller over the roof", [bare] { return bare().has_value(); });

  AddSampleBoard(site, withPaint, paint);

  site.Store(painter);
  coats.Add(site.AddFinished(painter, HouseGroup::kRoof)).Add<ColorPainter>();
}

std::vector<PieceOffer> RoofPaintPiece::Offers() const {
  return {{TypePhaseKey::ROOF_PAINT, _looks}};
}

}  // namespace scenes
