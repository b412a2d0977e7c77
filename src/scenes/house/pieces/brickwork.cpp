#include "scenes/house/pieces/brickwork.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "scenes/house/phase_rig.h"
#include "scenes/house/pieces/brick_looks.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;

namespace {

/// How far the mortar lies behind the bricks' faces.
constexpr float kPointing = 0.026F;
constexpr float kLintelProud = 0.03F;
/// A brick in so many is burnt darker.
constexpr float kBurntShare = 0.12F;

/// Where bricks end beside an opening or the wall's end, their mortar stays that far behind the last one's end.
constexpr float kEndSetBack = (kBrickJoint + kPointing) / 2;

float LengthOf(const Stretch& stretch) {
  return static_cast<float>(stretch.cells) * kCell;
}

/// The mortar under and beside some set bricks, with its foot at the origin and `joints` measured from its left end. As
/// a box it would lie mostly inside the bricks, and what they hide costs as much to draw as what shows, so only what a
/// look past the bricks can reach is made: the bed under them, up past their bottoms as far as a look from below gets
/// under them; a strip down each joint between them and at each end that meets a neighbour; and the underside.
void ModelSetJoints(MeshBuilder& model, float length, const std::vector<float>& joints, bool leftOpen, bool rightOpen) {
  constexpr float kBedTop = kBrickJoint + 0.03F;
  /// Past each side of a joint: a brick a little thin or its chamfer shows the mortar that much beyond its edge.
  constexpr float kBeyondJoint = 0.01F;
  constexpr float kHalfStrip = kBrickJoint / 2 + kBeyondJoint;
  const float left = -length / 2 + (leftOpen ? kEndSetBack : 0);
  const float right = length / 2 - (rightOpen ? kEndSetBack : 0);
  const float bottom = -kPointing;
  const float top = kCourse - kPointing;
  const float back = kCell / 2 - kPointing;
  const float front = -back;

  // Upright faces along the wall, from `low` to `high` up it, outside and inside.
  const auto faces = [&](float from, float to, float low, float high) {
    model.Face({{from, low, front}, {from, high, front}, {to, high, front}, {to, low, front}}, kSetMortar);
    model.Face({{to, low, back}, {to, high, back}, {from, high, back}, {from, low, back}}, kSetMortar);
  };
  const auto strip = [&](float at) {
    const float from = std::max(left, at - kHalfStrip);
    const float to = std::min(right, at + kHalfStrip);
    faces(from, to, kBedTop, top);
    model.Face({{from, top, front}, {from, top, back}, {to, top, back}, {to, top, front}}, kSetMortar);
  };
  faces(left, right, bottom, kBedTop);
  for (const float joint : joints) strip(joint - length / 2);
  if (!leftOpen) strip(left);
  if (!rightOpen) strip(right);
  model.Face({{left, bottom, front}, {right, bottom, front}, {right, bottom, back}, {left, bottom, back}}, kSetMortar);
  // An open end lies behind its brick's own but for the bed under it; an end that meets a neighbour shows whole while
  // the neighbour is not there yet, as in a wall laid before the one it meets.
  const float leftTop = leftOpen ? kBedTop : top;
  const float rightTop = rightOpen ? kBedTop : top;
  model.Face({{left, bottom, back}, {left, leftTop, back}, {left, leftTop, front}, {left, bottom, front}}, kSetMortar);
  model.Face({{right, bottom, front}, {right, rightTop, front}, {right, rightTop, back}, {right, bottom, back}},
             kSetMortar);
}

}  // namespace

Vec3 Stretch::Foot() const {
  return {static_cast<float>(cell + End()) * kCell / 2, static_cast<float>(course) * kCourse, 0};
}

Object& Brickwork::AddSpace(Object& parent, std::string name) const {
  Object& space = parent.AddChild(std::move(name), _frame.origin);
  space.SetLocalRotation(_frame.Rotation());
  return space;
}

bool Brickwork::HasCorners(int course) const {
  return (_side == Side::kFront || _side == Side::kBack) == (course % 2 == 0);
}

Brickwork::Fill Brickwork::FillOf(int cell, int course) const {
  Fill fill = Fill::kBrick;
  for (const Opening& opening : _shape.openings) {
    if (opening.side != _side) continue;
    if (opening.Covers(cell, course)) return Fill::kNothing;
    const bool bearsOnJambs = cell >= opening.cell - 1 && cell <= opening.cell + opening.cells;
    if (bearsOnJambs && course == opening.course + opening.courses) fill = Fill::kLintel;
  }
  return fill;
}

std::vector<Stretch> Brickwork::RunsOf(Fill fill, int course, bool withCorners) const {
  const int margin = withCorners ? 0 : 1;
  std::vector<Stretch> runs;
  for (int cell = margin; cell < _frame.cells - margin; ++cell) {
    if (FillOf(cell, course) != fill) continue;
    if (runs.empty() || runs.back().End() != cell) runs.push_back({course, cell, 0});
    ++runs.back().cells;
  }
  return runs;
}

std::vector<Stretch> Brickwork::SplitIntoBricks(const Stretch& run) const {
  std::vector<Stretch> bricks;
  for (int cell = run.cell; cell < run.End(); cell = bricks.back().End()) {
    const bool onBond = (cell % 2 == 0) == HasCorners(run.course);
    bricks.push_back({run.course, cell, onBond ? std::min(2, run.End() - cell) : 1});
  }
  return bricks;
}

std::vector<Stretch> Brickwork::BricksOf(int course) const {
  std::vector<Stretch> bricks;
  for (const Stretch& run : RunsOf(Fill::kBrick, course, HasCorners(course))) {
    for (const Stretch& brick : SplitIntoBricks(run)) bricks.push_back(brick);
  }
  return bricks;
}

int Brickwork::SeedOf(const Stretch& brick) const {
  constexpr int kStride = 100;
  return ((static_cast<int>(_side) * kStride + brick.course) * kStride + brick.cell) * 4;
}

Color Brickwork::TintOf(const Stretch& brick) const {
  const int seed = SeedOf(brick);
  const bool burnt = Scatter(seed + 1) > 1 - 2 * kBurntShare;
  return Vary(Color().Shaded(burnt ? 0.88F : 0.96F), seed, 0.035F);
}

MeshRenderer& Brickwork::AddBrick(Object& parent, const Stretch& brick, Vec3 foot, MeshPtr look) const {
  const int seed = SeedOf(brick);
  Object& object = AddModel(parent, "Brick", std::move(look), foot + kUp * (kCourse + kBrickJoint) / 2.0F);
  // Uneven heights also keep the tops of two crooked neighbours out of one plane.
  object.SetLocalScale(
      {(LengthOf(brick) - kBrickJoint) / kBrickSize.x, 1 + 0.03F * Scatter(seed + 2), 1 + 0.04F * Scatter(seed + 3)});
  auto& renderer = object.Get<MeshRenderer>();
  renderer._tint = TintOf(brick);
  return renderer;
}

bool Brickwork::IsOpen(int cell, int course) const {
  return cell < 0 || cell >= _frame.cells || FillOf(cell, course) == Fill::kNothing;
}

Object& Brickwork::AddJoints(Object& parent, const Stretch& bricks, Vec3 foot) const {
  const bool leftOpen = IsOpen(bricks.cell - 1, bricks.course);
  const bool rightOpen = IsOpen(bricks.End(), bricks.course);
  const bool onBond = (bricks.cell % 2 == 0) == HasCorners(bricks.course);
  const int shape = ((bricks.cells * 2 + static_cast<int>(onBond)) * 2 + static_cast<int>(leftOpen)) * 2 +
                    static_cast<int>(rightOpen);
  const MeshPtr mesh = CachedModel("Joints", shape, [&](MeshBuilder& model) {
    std::vector<float> joints;
    for (const Stretch& brick : SplitIntoBricks(bricks))
      joints.push_back(static_cast<float>(brick.End() - bricks.cell) * kCell);
    joints.pop_back();
    ModelSetJoints(model, LengthOf(bricks), joints, leftOpen, rightOpen);
  });
  return AddModel(parent, "Joints", mesh, foot);
}

void Brickwork::AddJoints(Object& space, int course) const {
  for (const Stretch& run : RunsOf(Fill::kBrick, course, HasCorners(course))) AddJoints(space, run, run.Foot());
}

void Brickwork::AddLintels(Object& space, int course) const {
  for (const Stretch& lintel : RunsOf(Fill::kLintel, course, false)) {
    const MeshPtr mesh = CachedModel("Lintel", lintel.cells, [&](MeshBuilder& model) {
      model.BevelBox({LengthOf(lintel), kCourse, kCell + 2 * kLintelProud}, 0.025F, Color());
    });
    AddModel(space, "Lintel", mesh, lintel.Foot() + kUp * (kCourse / 2)).Get<MeshRenderer>()._tint =
        _shape.palette.trim;
  }
}

void Brickwork::ModelForMap(MeshBuilder& model, Color color) const {
  MeshBuilder wall;
  const auto addFace = [&](const Stretch& stretch, float joint, float proud, Color paint) -> MeshBuilder& {
    return wall.Quad(Vec2(LengthOf(stretch), kCourse) - joint, paint,
                     {.at = stretch.Foot() + Vec3(0, kCourse / 2, -kCell / 2 - proud)});
  };
  constexpr float kProud = 0.015F;
  for (int course = 0; course < _shape.storeys * kCoursesPerStorey; ++course) {
    for (const Stretch& run : RunsOf(Fill::kBrick, course, true)) {
      addFace(run, 0, 0, kSetMortar).TwoSided();
      for (const Stretch& brick : SplitIntoBricks(run)) {
        const Color tint = TintOf(brick);
        addFace(brick, kBrickJoint, kProud, {color.r * tint.r, color.g * tint.g, color.b * tint.b});
      }
    }
    for (const Stretch& lintel : RunsOf(Fill::kLintel, course, true)) addFace(lintel, 0, 0, _shape.palette.trim);
  }
  model.Add(wall, {.at = _frame.origin, .turn = {0, _frame.yaw, 0}});
}

}  // namespace scenes
