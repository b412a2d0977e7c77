/*
 * Paints a roof at run time by drawing into a texture of its own. The painting phase gets a
 * colour, either one left over from before a relaunch or one from the menu, and then starts the
 * cursor. The surface hears of the tool's movements through events and draws a disc where its ray
 * hits. The completion event makes the surface fill itself and store the colour with the plot,
 * while the phase ends. Finished roofs read that stored colour back when they are created.
 */
#include "game/building/roof/painter_roof.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/preference_store.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/roof/texture_painting.h"
#include "game/building/roof/tool_roof.h"
#include "game/core/events/event_manager.h"
#include "game/core/looks/land.h"
#include "game/core/settings/stored_keys.h"

namespace game {

using namespace engine;

constexpr Color kUnpaintedGrey{0.5F, 0.5F, 0.5F};
constexpr Color kForcedBlue{0, 0, 1};

void PaintingCollision::OnEnable() {
  EventManager::StartListening(events::kToolRoofRayHitUpdate, *this, &PaintingCollision::OnToolMoved);
  EventManager::StartListening(events::kSelectedColor, *this, &PaintingCollision::OnColorSelected);
  EventManager::StartListening(events::kRoofPaintComplete, *this, &PaintingCollision::OnPaintComplete);
}

void PaintingCollision::OnStart() {
  if (_didForceEnable) {
    Remove();
    return;
  }
  GetObject().SetLayer(kRoofColliderLayer);
  _collider = GetObject().Get<MeshCollider>();
  // The texture already exists if the roof was filled before it started, and making another would
  // lose that paint.
  if (!_rendTexture) MakeTexture();
}

void PaintingCollision::OnDisable() {
  EventManager::StopListening(*this);
}

void PaintingCollision::MakeTexture() {
  _renderer = GetObject().Get<MeshRenderer>();
  const TexturePtr unpainted = _renderer->SharedMaterial()->MainTexture();
  // One corner pixel stands for the whole unpainted roof, so the new texture starts in a single
  // flat colour.
  _startColor = unpainted ? unpainted->GetPixel(0, 0) : kUnpaintedGrey;
  _rendTexture = std::make_shared<Texture>(_sizeTexture.x, _sizeTexture.y, _startColor);
  _renderer->OwnMaterial().SetMainTexture(_rendTexture);
}

std::optional<Color> PaintingCollision::PaintColor() const {
  return _colorSelected ? std::optional(_color) : std::nullopt;
}

bool PaintingCollision::TryLoadColor() {
  if (!Preferences().HasKey(SelectedColor)) return false;
  const std::string pending = Preferences().GetString(SelectedColor);
  // Deleted before parsing, so that a value that cannot be read is not tried again at the next
  // launch.
  Preferences().DeleteKey(SelectedColor);
  try {
    _color = ColorFromJson(pending);
  } catch (const std::exception&) {
    return false;
  }
  _colorSelected = true;
  return true;
}

void PaintingCollision::OnColorSelected(const EventData& item) {
  const auto paint = item.As<ItemSelectColor>();
  if (!paint) return;
  _color = paint->Color();
  // Kept so that `TryLoadColor` can pick it up if the game closes before the roof is done.
  Preferences().SetString(SelectedColor, ColorToJson(_color));
  _colorSelected = true;
}

void PaintingCollision::OnToolMoved(const EventData& payload) {
  const auto tool = payload.As<ToolRoof>();
  if (!_colorSelected || !tool) return;
  const std::optional<RayHit>& hit = tool->LastHit();
  // The ray may have struck something else, whose texture coordinates would mean nothing on this
  // roof.
  if (!hit || hit->collider != Ref<Collider>(_collider)) return;
  // In the marker's own space a positive z lies ahead of it. A tool at exactly 0 still paints.
  if (_pointMaxYZ->ToLocal(tool->GetObject().Position()).z > 0) return;
  PaintDisc(*_rendTexture, hit->textureCoord, _scalingDraw, _color);
}

void PaintingCollision::OnPaintComplete() {
  // Fills in whatever the discs left unpainted, so the roof matches the one colour that is saved.
  PaintFullTexture(_color);
  SaveColor();
}

void PaintingCollision::PaintFullTexture(Color color) {
  // May run before `OnStart`, when there is no texture yet.
  if (!_rendTexture) MakeTexture();
  _rendTexture->Fill(color);
  _rendTexture->Apply();
}

void PaintingCollision::SaveColor() const {
  if (const auto land = GetObject().FindInParents<Land>()) land->SaveColorRoof(_color);
}

void PaintingCollision::ForceEnable() {
  PaintFullTexture(kForcedBlue);
  _didForceEnable = true;
}

void PainterRoof::OnCreate() {
  // The surface may still be switched off at this point, so inactive children are searched too.
  _targetCollision = GetObject().FindInChildren<PaintingCollision>(Search::kIncludeInactive);
}

void PainterRoof::OnEnable() {
  EventManager::StartListening(events::kSelectedColor, *this, [this] { _cursor->StartHandler(); });
  EventManager::StartListening(events::kRoofPaintComplete, *this, [this] { EndWithThumbsUp(); });
}

void PainterRoof::OnDisable() {
  EventManager::StopListening(*this);
}

void PainterRoof::Init(CompleteCallback callback) {
  BuildPhaseCursor::Init(std::move(callback));
  FollowCursor();
  EventManager::EmitEvent(events::kPainterRoofInit);
  // Loading a colour emits no selection event, so the cursor has to be started here directly.
  // Otherwise the menu leads to that event, and its listener starts the cursor.
  if (_targetCollision->TryLoadColor()) {
    _cursor->StartHandler();
  } else {
    EventManager::EmitEvent(events::kShowSelectMenu, _dataColors);
  }
}

void ColorPainter::OnCreate() {
  const auto land = GetObject().FindInParents<Land>();
  const auto renderer = GetObject().Find<MeshRenderer>();
  const TexturePtr unpainted = renderer ? renderer->SharedMaterial()->MainTexture() : nullptr;
  // Without a plot or a main texture to take the size from, the roof keeps its material as it is.
  if (!land || !unpainted) return;
  renderer->OwnMaterial().SetTexture(
      MainTex, std::make_shared<Texture>(unpainted->Width(), unpainted->Height(), land->LoadColorRoof()));
}

}  // namespace game
