#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/ray_cast.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "scenes/house/pieces/brick_looks.h"
#include "scenes/house/pieces/brickwork.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace scenes;

/// What a look along a ray meets first: nothing, a brick or mortar.
enum class Seen : std::uint8_t { kNothing, kBrick, kMortar };

struct Triangle {
  Vec3 a, b, c;
};

/// A drawn mesh in the wall's space, as its triangles.
struct Part {
  Bounds bounds;
  std::vector<Triangle> triangles;
  Seen kind;
};

/// Where a ray meets the front of a triangle; its back is not drawn.
std::optional<float> Meets(const Ray& ray, const Triangle& triangle) {
  const Vec3 ab = triangle.b - triangle.a;
  const Vec3 ac = triangle.c - triangle.a;
  if (glm::dot(glm::cross(ab, ac), ray.direction) >= 0) return std::nullopt;
  const Vec3 p = glm::cross(ray.direction, ac);
  const float determinant = glm::dot(ab, p);
  const Vec3 t = ray.origin - triangle.a;
  const float u = glm::dot(t, p) / determinant;
  const Vec3 q = glm::cross(t, ab);
  const float v = glm::dot(ray.direction, q) / determinant;
  if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
  return glm::dot(ac, q) / determinant;
}

/// A wall's bricks and mortar, sorted into the cells and courses their bounds reach, so that a ray is tried only
/// against what stands near it.
class Wall {
 public:
  Wall(const Object& space, int cells, int courses)
      : _cells(cells + 2), _courses(courses + 2), _bins(_cells * _courses) {
    for (const Ref<MeshRenderer>& renderer : space.FindAllInChildren<MeshRenderer>()) {
      const Mesh& mesh = *renderer->SharedMesh();
      const Mat4 toWall = renderer->GetObject().WorldMatrix();
      const Seen kind = mesh.vertices.front().color == kSetMortar ? Seen::kMortar : Seen::kBrick;
      Part part{.bounds = mesh.bounds.Transformed(toWall), .kind = kind};
      const auto at = [&](std::uint32_t index) { return Vec3(toWall * Vec4(mesh.vertices[index].position, 1)); };
      for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        part.triangles.push_back({at(mesh.indices[i]), at(mesh.indices[i + 1]), at(mesh.indices[i + 2])});
      _parts.push_back(std::move(part));
    }
    _lookedAt.assign(_parts.size(), 0);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
      const Bounds& bounds = _parts[i].bounds;
      for (int cell = CellOf(bounds.min.x); cell <= CellOf(bounds.max.x); ++cell) {
        for (int course = CourseOf(bounds.min.y); course <= CourseOf(bounds.max.y); ++course)
          _bins[static_cast<std::size_t>(course * _cells + cell)].push_back(i);
      }
    }
  }

  /// For a ray that crosses the wall's thickness from `z` = -`reach` to `reach` or back.
  Seen Look(const Ray& ray, float reach) const {
    const Vec3 in = ray.At((-reach - ray.origin.z) / ray.direction.z);
    const Vec3 out = ray.At((reach - ray.origin.z) / ray.direction.z);
    ++_looks;
    float nearest = INFINITY;
    Seen seen = Seen::kNothing;
    for (int cell = CellOf(std::min(in.x, out.x)); cell <= CellOf(std::max(in.x, out.x)); ++cell) {
      for (int course = CourseOf(std::min(in.y, out.y)); course <= CourseOf(std::max(in.y, out.y)); ++course) {
        for (const std::size_t i : _bins[static_cast<std::size_t>(course * _cells + cell)]) {
          const Part& part = _parts[i];
          if (std::exchange(_lookedAt[i], _looks) == _looks || !RayMeets(ray, nearest, part.bounds)) continue;
          for (const Triangle& triangle : part.triangles) {
            const std::optional<float> distance = Meets(ray, triangle);
            if (distance && *distance < nearest) {
              nearest = *distance;
              seen = part.kind;
            }
          }
        }
      }
    }
    return seen;
  }

 private:
  int CellOf(float x) const { return std::clamp(static_cast<int>(std::floor(x / kCell)) + 1, 0, _cells - 1); }
  int CourseOf(float y) const { return std::clamp(static_cast<int>(std::floor(y / kCourse)) + 1, 0, _courses - 1); }

  int _cells;
  int _courses;
  std::vector<Part> _parts;
  std::vector<std::vector<std::size_t>> _bins;
  mutable std::vector<int> _lookedAt;
  mutable int _looks = 0;
};

class SetJointsTest : public RuntimeFixture {
 protected:
  static constexpr int kCourses = kCoursesPerStorey;

  enum class Mortar : std::uint8_t { kByCourse, kByBrick, kBoxes };

  /// A wall with a door and a window, its mortar set a course at a time as a finished wall stands, a brick at a time as
  /// one is laid, or as a whole box behind each brick.
  Object& AddWall(const Brickwork& work, Mortar mortar) const {
    Object& space = Object::Create("Wall");
    for (int course = 0; course < kCourses; ++course) {
      work.AddLintels(space, course);
      if (mortar == Mortar::kByCourse) work.AddJoints(space, course);
      for (const Stretch& brick : work.BricksOf(course)) {
        work.AddBrick(space, brick, brick.Foot(), PlainBrickModel());
        if (mortar == Mortar::kByBrick) work.AddJoints(space, brick, brick.Foot());
        if (mortar == Mortar::kBoxes) AddBox(space, work, brick);
      }
    }
    return space;
  }

  /// The whole of a brick's mortar: as thick as the wall less its pointing on both faces, and from under the brick to
  /// its top less the pointing. At an opening or the wall's end it stays as far behind the brick's end.
  void AddBox(Object& space, const Brickwork& work, const Stretch& brick) const {
    const auto isOpen = [&](int cell) {
      return cell < 0 || cell >= work.Frame().cells ||
             std::ranges::any_of(
                 _shape.openings,
                 [&](const Opening& opening) {
                   return opening.side == Side::kFront && opening.Covers(cell, brick.course);
                 });
    };
    constexpr float kPointing = 0.026F;
    constexpr float kSetBack = (kBrickJoint + kPointing) / 2;
    const Vec3 foot = brick.Foot();
    const float half = static_cast<float>(brick.cells) * kCell / 2;
    const Vec3 low{foot.x - half + (isOpen(brick.cell - 1) ? kSetBack : 0), foot.y - kPointing, kPointing - kCell / 2};
    const Vec3 high{foot.x + half - (isOpen(brick.End()) ? kSetBack : 0), foot.y + kCourse - kPointing,
                    kCell / 2 - kPointing};
    MeshBuilder box;
    box.Span(low, high, kSetMortar);
    ShowMesh(space.AddChild("Box"), box.Build("Box"));
  }

  static float MortarArea(const Object& space) {
    float area = 0;
    for (const Ref<MeshRenderer>& renderer : space.FindAllInChildren<MeshRenderer>()) {
      const Mesh& mesh = *renderer->SharedMesh();
      if (mesh.vertices.front().color != kSetMortar) continue;
      const Mat4 toWall = renderer->GetObject().WorldMatrix();
      const auto at = [&](std::uint32_t index) { return Vec3(toWall * Vec4(mesh.vertices[index].position, 1)); };
      for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = at(mesh.indices[i]);
        area += glm::length(glm::cross(at(mesh.indices[i + 1]) - a, at(mesh.indices[i + 2]) - a)) / 2;
      }
    }
    return area;
  }

  const HouseShape _shape{
      .width = 10,
      .depth = 8,
      .openings =
          {{.kind = OpeningKind::kDoor, .side = Side::kFront, .cell = 2, .course = 0, .cells = 2, .courses = 6},
           {.kind = OpeningKind::kWindow, .side = Side::kFront, .cell = 5, .course = 2, .cells = 3, .courses = 3}},
  };
};

// Set bricks' mortar is left out where they cover it. Every look at the wall, from outside and inside, straight on,
// aslant, from high above and from low under a course, must still meet what it met when the mortar was a whole box
// behind each brick: a gap would show the wall's inside or the sky through a joint.
TEST_F(SetJointsTest, AWallOfSetBricksShowsTheSameJointsFromEveryViewAsWholeBoxesOfMortar) {
  const Brickwork work(_shape, Side::kFront);
  const int cells = work.Frame().cells;
  const Wall boxed(AddWall(work, Mortar::kBoxes), cells, kCourses);
  const Wall byCourse(AddWall(work, Mortar::kByCourse), cells, kCourses);
  const Wall byBrick(AddWall(work, Mortar::kByBrick), cells, kCourses);

  constexpr float kReach = kCell;
  // Under half a joint's width, and off the joints' own spacing, so that the rays fall anywhere across them and seldom
  // on a face's very edge.
  constexpr float kStep = 0.0193F;
  constexpr float kStart = 0.0031F;
  const Vec3 looks[] = {{0, 0, 1}, {1, -0.3F, 1}, {0.3F, -2, 1}, {0, 1.7F, 1}, {-1, 0.2F, -1}, {0.2F, -2, -1}};
  for (const Vec3 look : looks) {
    const Vec3 direction = glm::normalize(look);
    int mortar = 0;
    int courseDiffers = 0;
    int brickDiffers = 0;
    for (float x = kStart - kCell / 2; x < (static_cast<float>(cells) + 0.5F) * kCell; x += kStep) {
      for (float y = kStart - kCourse / 2; y < (kCourses + 0.5F) * kCourse; y += kStep) {
        // From where the ray crosses the wall's middle at (x, y), back out of the wall.
        const Ray ray{.origin = Vec3(x, y, 0) - direction * 2.0F, .direction = direction};
        const Seen seen = boxed.Look(ray, kReach);
        mortar += seen == Seen::kMortar ? 1 : 0;
        courseDiffers += byCourse.Look(ray, kReach) != seen ? 1 : 0;
        brickDiffers += byBrick.Look(ray, kReach) != seen ? 1 : 0;
      }
    }
    SCOPED_TRACE(testing::Message() << "looking along " << look.x << ", " << look.y << ", " << look.z);
    EXPECT_GT(mortar, 300);
    EXPECT_EQ(courseDiffers, 0);
    EXPECT_EQ(brickDiffers, 0);
  }
}

TEST_F(SetJointsTest, AWallsMortarCoversFarLessAreaThanWholeBoxes) {
  const Brickwork work(_shape, Side::kFront);
  const float boxes = MortarArea(AddWall(work, Mortar::kBoxes));
  EXPECT_LT(MortarArea(AddWall(work, Mortar::kByCourse)), 0.5F * boxes);
  // Each brick keeps whole the ends that meet a neighbour, which may not be laid yet.
  EXPECT_LT(MortarArea(AddWall(work, Mortar::kByBrick)), 0.6F * boxes);
}

}  // namespace
}  // namespace test
