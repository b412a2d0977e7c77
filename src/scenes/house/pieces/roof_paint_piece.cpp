#include "scenes/house/pieces/roof_paint_piece.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/roof/painter_roof.h"
#include "game/building/utilities/trigger_detector.h"
#include "game/core/audio/audio_source_component.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/pieces/roof_looks.h"
#include "scenes/house/roof/drill_work.h"
#include "scenes/house/roof/roof_tools.h"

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

/// Makes copies of the covering that show a texture.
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
  }

  Object& Add(Object& parent) const {
    Object& coat = parent.AddChild("Coat");
    coat.Add<Coat>()._bare = _bare;
    ShowMesh(coat, _mesh, _material);
    return coat;
  }

 private:
  std::vector<Ref<Object>> _bare;
  MeshPtr _mesh;
  MaterialPtr _material = LitMaterial();
};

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
  Object& hint = AddPanelHint(withPaint, TutorData::TypeTutorMenu::INFINITY_).GetObject();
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

  site.Store(painter);
  coats.Add(site.AddFinished(painter, HouseGroup::kRoof)).Add<ColorPainter>();
}

std::vector<PieceOffer> RoofPaintPiece::Offers() const {
  return {{TypePhaseKey::ROOF_PAINT, _looks}};
}

}  // namespace scenes
