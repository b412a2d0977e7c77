/*
 * Rasterises triangles on the processor and tallies, for each kind, what they touch and what
 * passes the depth test. `AddShot` turns a shot's visible batches into clip-space corners, `Add`
 * clips these and brings them to the screen, and `AddTriangle` tests the samples block by block.
 * All of them share one depth buffer that is never reset, so the order of calls decides what is
 * shaded, and a new picture needs a new counter.
 */
#include "playtest/block_count.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/batches.h"
#include "engine/render/frustum.h"
#include "engine/render/shot.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kBlock = 4;
constexpr int kSampleCount = 4;
/// Where the samples of a pixel lie.
constexpr std::array<Vec2, kSampleCount> kSamples{Vec2(0.375F, 0.125F), Vec2(0.875F, 0.375F), Vec2(0.125F, 0.625F),
                                                  Vec2(0.625F, 0.875F)};
// The least w to divide by, as a corner on the near plane can come close to 0.
constexpr float kNearest = 1e-6F;

/// The polygon that is left of a triangle in front of the near plane.
std::vector<Vec4> ClippedToNear(const Vec4& a, const Vec4& b, const Vec4& c) {
  // A corner is in front when z + w is at least 0. With one corner behind, four are left; with two
  // behind, three; with all behind, none.
  std::vector<Vec4> kept;
  const std::array<Vec4, 3> corners{a, b, c};
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec4& from = corners[i];
    const Vec4& to = corners[(i + 1) % 3];
    const float fromSide = from.z + from.w;
    const float toSide = to.z + to.w;
    if (fromSide >= 0) kept.push_back(from);
    // The edge crosses the plane, so the crossing is added. Sides of 1 and -3 put it 1 / (1 + 3),
    // a quarter of the way along.
    if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
  }
  return kept;
}

}  // namespace

void BlockCount::Tally::Add(const Tally& other) {
  triangles += other.triangles;
  blocks += other.blocks;
  pixels += other.pixels;
  shadedBlocks += other.shadedBlocks;
  shadedStrips += other.shadedStrips;
  shadedPixels += other.shadedPixels;
}

// Each sample starts at 1, the far end of the depth range.
BlockCount::BlockCount(int width, int height)
    : _width(width), _height(height), _depths(static_cast<std::size_t>(width * height * kSampleCount), 1) {}

void BlockCount::Add(const std::string& kind, std::span<const Vec4> corners, DrawnFaces drawn, bool writesDepth) {
  // Makes the entry even when nothing gets counted, so such a kind shows up with zeros.
  Tally& tally = _kinds[kind];
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const std::vector<Vec4> polygon = ClippedToNear(corners[i], corners[i + 1], corners[i + 2]);
    if (polygon.size() < 3) continue;
    std::vector<Corner> screen;
    for (const Vec4& corner : polygon) {
      const double w = std::max(corner.w, kNearest);
      // Maps -1..1 to pixels and depth to 0..1: at a width of 800, x / w = 0.5 lands on 0.75 * 800
      // = 600.
      screen.push_back(
          {(corner.x / w * 0.5 + 0.5) * _width, (corner.y / w * 0.5 + 0.5) * _height, corner.z / w * 0.5 + 0.5});
    }
    // Splits the polygon into a fan around its first corner; four corners give 0-1-2 and 0-2-3.
    for (std::size_t k = 1; k + 1 < screen.size(); ++k) {
      const Corner triangle[3] = {screen[0], screen[k], screen[k + 1]};
      AddTriangle(tally, triangle, drawn, writesDepth);
    }
  }
}

void BlockCount::AddTriangle(Tally& tally, const Corner (&c)[3], DrawnFaces drawn, bool writesDepth) {
  // Twice the signed area of a, b and the point: positive when the point lies to the left of the
  // way from a to b.
  const auto edge = [](const Corner& a, const Corner& b, double x, double y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
  };
  const double area = edge(c[0], c[1], c[2].x, c[2].y);
  // The weights below are divided by the area, so flat triangles and those with broken corners
  // stop here.
  if (area == 0 || !std::isfinite(area)) return;
  // A positive area goes counter-clockwise on a screen whose y grows upwards.
  if ((drawn == DrawnFaces::kClockwise && area > 0) || (drawn == DrawnFaces::kCounterClockwise && area < 0)) return;
  const double low[2] = {std::min({c[0].x, c[1].x, c[2].x}), std::min({c[0].y, c[1].y, c[2].y})};
  const double high[2] = {std::max({c[0].x, c[1].x, c[2].x}), std::max({c[0].y, c[1].y, c[2].y})};
  // Rounded down to a multiple of 4, so that all triangles share one grid of blocks: 13 becomes
  // 12.
  const int left = std::clamp(static_cast<int>(std::floor(low[0])), 0, _width) / kBlock * kBlock;
  const int bottom = std::clamp(static_cast<int>(std::floor(low[1])), 0, _height) / kBlock * kBlock;
  const int right = std::clamp(static_cast<int>(std::ceil(high[0])), 0, _width);
  const int top = std::clamp(static_cast<int>(std::ceil(high[1])), 0, _height);
  bool any = false;
  for (int blockY = bottom; blockY < top; blockY += kBlock) {
    for (int blockX = left; blockX < right; blockX += kBlock) {
      int covered = 0;
      int shaded = 0;
      std::array<bool, 2> strips{};
      for (int y = blockY; y < std::min(blockY + kBlock, _height); ++y) {
        for (int x = blockX; x < std::min(blockX + kBlock, _width); ++x) {
          bool isCovered = false;
          bool isShaded = false;
          for (int s = 0; s < kSampleCount; ++s) {
            const double px = x + kSamples[s].x;
            const double py = y + kSamples[s].y;
            // Dividing by the signed area makes the three weights positive inside the triangle
            // whichever way round it goes, and they add up to 1. A sample exactly on an edge is
            // not covered.
            const double w0 = edge(c[1], c[2], px, py) / area;
            const double w1 = edge(c[2], c[0], px, py) / area;
            const double w2 = edge(c[0], c[1], px, py) / area;
            if (w0 <= 0 || w1 <= 0 || w2 <= 0) continue;
            isCovered = true;
            const auto depth = static_cast<float>(w0 * c[0].z + w1 * c[1].z + w2 * c[2].z);
            float& stored = _depths[static_cast<std::size_t>((y * _width + x) * kSampleCount + s)];
            // Equal depth passes, so a later triangle in the same plane is shaded again. Depth
            // beyond 1 fails too, since no stored value is above 1.
            if (depth < 0 || depth > stored) continue;
            isShaded = true;
            if (writesDepth) stored = depth;
          }
          covered += isCovered ? 1 : 0;
          shaded += isShaded ? 1 : 0;
          // Rows 0 and 1 of the block are its first strip, rows 2 and 3 its second.
          if (isShaded) strips[(y - blockY) / 2] = true;
        }
      }
      if (covered == 0) continue;
      any = true;
      tally.blocks += 1;
      tally.pixels += covered;
      // A block whose samples are all hidden counts as touched but not as shaded.
      if (shaded == 0) continue;
      tally.shadedBlocks += 1;
      tally.shadedStrips += static_cast<double>(std::ranges::count(strips, true));
      tally.shadedPixels += shaded;
    }
  }
  if (any) ++tally.triangles;
}

void BlockCount::AddShot(const Shot& shot) {
  const Mat4 viewProjection = shot.view.ViewProjection(static_cast<float>(_width) / static_cast<float>(_height));
  const Frustum view(viewProjection);
  Batches seen;
  for (const DrawItem& item : shot.items) {
    const Bounds box = item.mesh->bounds.Transformed(item.toWorld);
    // `isnormal` turns away boxes whose size is zero, infinite or not a number.
    if (std::isnormal(glm::length(box.Size())) && view.Touches(box) && item.material->blending != Blending::kGhost) {
      seen.Add(item, DistanceForOrder(item, box, shot.view.position));
    }
  }
  std::vector<Instance> instances;
  std::vector<Vec4> corners;
  // Each batch names a range of `instances`, which `Build` fills. The batches are counted in the
  // order returned, as the depth test depends on it.
  for (const Batch& batch : seen.Build(instances)) {
    const DrawItem& look = *batch.look;
    const bool isOpaque = look.material->blending == Blending::kOpaque;
    // Seen from the front, a triangle goes clockwise, unless its object is mirrored.
    const DrawnFaces drawn = look.material->isDoubleSided ? DrawnFaces::kBoth
                             : batch.isMirrored           ? DrawnFaces::kCounterClockwise
                                                          : DrawnFaces::kClockwise;
    for (std::size_t i = batch.firstInstance; i < batch.firstInstance + static_cast<std::size_t>(batch.count); ++i) {
      const std::array<Vec4, 3>& rows = instances[i].rows;
      // An instance holds the three upper rows of its matrix, while `Mat4` is built from columns,
      // hence the transpose.
      const Mat4 toClip = viewProjection * glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
      corners.clear();
      for (const std::uint32_t index : look.mesh->indices) {
        corners.push_back(toClip * Vec4(look.mesh->vertices[index].position, 1));
      }
      // Only opaque materials write depth, so blended ones hide nothing that comes after them.
      Add(look.mesh->name.empty() ? "(unnamed)" : look.mesh->name, corners, drawn, isOpaque);
    }
  }
}

// A block shaded by several triangles or kinds is counted once for each, so the sum can exceed the
// blocks on the screen.
BlockCount::Tally BlockCount::Total() const {
  Tally total;
  for (const auto& [kind, tally] : _kinds) total.Add(tally);
  return total;
}

}  // namespace playtest
