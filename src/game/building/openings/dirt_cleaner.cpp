/*
 * Follows the pointer across the pane and turns each drag into short segments. A segment is
 * painted into the mask texture and also marked on a grid of cells, because the grid is what gets
 * counted. A routine started with each stroke counts the marked cells once a second. When the
 * count reaches the wanted share, the pane takes its clean texture, listeners are told and the
 * object goes inactive.
 */
#include "game/building/openings/dirt_cleaner.h"

#include <algorithm>
#include <utility>

#include "engine/core/input.h"
#include "engine/physics/queries.h"
#include "game/building/hints/tutor.h"

namespace game {

using namespace engine;

constexpr Vec2 kOffThePane{-1, -1};
constexpr float kCountInterval = 1;

void DirtCleaner::OnCreate() {
  // The cast drops the fraction: a brush of 0.045 gives 22 cells a side, 484 in all.
  _sizeArray = static_cast<int>(1 / _brushSize);
  const int cells = _sizeArray * _sizeArray;
  _fillData.assign(static_cast<std::size_t>(cells), false);
  _availablePixels = static_cast<float>(cells);
  // Both ends lie outside the 0 to 1 texture range, so no stroke lies on the pane before the first
  // drag.
  SetSegment(kOffThePane, kOffThePane);
  SetDirtyTexture();
}

void DirtCleaner::AllowCleaning() {
  _isCleaningAllowed = true;
  // The mask is reset on the first permission only. Allowing again, as after a pause, keeps what
  // has been rubbed off.
  if (!std::exchange(_allowedOnce, true)) _texture->Initialize();
}

void DirtCleaner::SetCleanTexture() {
  _cleanableMaterial->SetTexture(PaintMap, _cleanMask);
}

void DirtCleaner::SetDirtyTexture() {
  _texture->Initialize();
  _cleanableMaterial->SetTexture(PaintMap, _texture);
}

void DirtCleaner::OnUpdate() {
  // Also under a popup, or the next drag would carry on a stroke that ended there.
  if (!Input().PointerHeld()) {
    EndStroke();
    return;
  }
  const auto point = _isCleaningAllowed ? PointerOnPane() : std::nullopt;
  // Leaving the pane does not end the stroke. If the pointer returns while still held, the next
  // segment starts at the last point it touched there.
  if (!point) return;
  if (Input().PointerPressed()) {
    BeginStroke(*point);
  } else if (_isStartPainting) {
    ExtendStroke(*point);
  }
}

std::optional<Vec2> DirtCleaner::PointerOnPane() const {
  const auto hit = RaycastPointer();
  if (!hit || &hit->collider->GetObject() != &GetObject()) return std::nullopt;
  return hit->textureCoord;
}

std::optional<Vec2> DirtCleaner::StrokeEnd() const {
  if (!_isStartPainting || !_isCleaningAllowed) return std::nullopt;
  return _touchPosition.back();
}

void DirtCleaner::BeginStroke(Vec2 at) {
  _isStartPainting = true;
  // Two equal points, because `ExtendStroke` writes to index 1 and reads index 0.
  _touchPosition = {at, at};
  CheckWinCondition();
}

void DirtCleaner::ExtendStroke(Vec2 to) {
  if (_tutor && _tutor->IsEnabled()) _tutor->Deactivate();
  _touchPosition[1] = to;
  // The segment must be set before the mask updates, and the grid marked before the previous point
  // moves up to the current one.
  SetSegment(_touchPosition[0], to);
  _texture->Update();
  ArrayFilling();
  _touchPosition[0] = to;
}

void DirtCleaner::EndStroke() {
  _isStartPainting = false;
  _touchPosition.clear();
}

void DirtCleaner::SetSegment(Vec2 from, Vec2 to) {
  _paintableMaterial->SetVector(FirstLinePosition, {from, 0, 0});
  _paintableMaterial->SetVector(SecondLinePosition, {to, 0, 0});
}

glm::ivec2 DirtCleaner::CellOf(Vec2 coordinate) const {
  // The clamp keeps coordinate 1 on the grid: with 22 cells it would give 22, and becomes 21.
  return glm::clamp(glm::ivec2(coordinate * static_cast<float>(_sizeArray)), 0, _sizeArray - 1);
}

void DirtCleaner::ArrayFilling() {
  if (_touchPosition.empty()) return;
  glm::ivec2 cell = CellOf(_touchPosition[0]);
  const glm::ivec2 delta = CellOf(_touchPosition[1]) - cell;
  const glm::ivec2 length = glm::abs(delta);
  const glm::ivec2 diagonal = glm::sign(delta);
  const glm::ivec2 straight = length.y < length.x ? glm::ivec2(diagonal.x, 0) : glm::ivec2(0, diagonal.y);
  const int longest = std::max(length.x, length.y);
  const int shortest = std::min(length.x, length.y);

  // Bresenham's line.
  int numerator = longest / 2;
  // From (0,0) to (4,2) this marks (0,0), (1,1), (2,1), (3,2) and (4,2). Equal ends mark their one
  // cell.
  for (int step = 0; step <= longest; ++step) {
    const int index = cell.x * _sizeArray + cell.y;
    _fillData[static_cast<std::size_t>(index)] = true;
    numerator += shortest;
    if (numerator >= longest) {
      numerator -= longest;
      cell += diagonal;
    } else {
      cell += straight;
    }
  }
}

Task DirtCleaner::CountWhilePainting() {
  while (_isStartPainting && GetObject().IsActive()) {
    // The wait comes before the count, so a stroke that ends within the second is still counted.
    co_await Delay(kCountInterval);
    SetFilledPixels(static_cast<float>(std::ranges::count(_fillData, true)));
  }
}

void DirtCleaner::SetFilledPixels(float value) {
  if (!_isCleaningAllowed) return;
  _filledPixels = value;
  // With 484 cells and a goal of 25 percent, 121 marked cells are enough.
  if (value / _availablePixels * 100 < _desiredFillPercentage) return;
  SetCleanTexture();
  ForbidCleaning();
  OnCleaningComplete();
  GetObject().SetActive(false);
}

}  // namespace game
