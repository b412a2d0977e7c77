/*
 * Paints one shot and counts what it took. Items are culled into those seen and those that cast
 * shadows, and the instances of both share one buffer. The shadow map is painted first, since the
 * view reads it; then come solids, outlines, sky, transparent surfaces and ghosts. The passes
 * build on the depths and GL state left by those before, so their order matters.
 */
#include "engine/render/gl/world_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/frustum.h"

namespace engine {
namespace {

constexpr GLuint kFirstInstanceAttribute = 4;  ///< As in instance.glsl.
constexpr float kAmbientStrength = 1.3F;       ///< Beside a sun of strength 1.
constexpr float kShadowOffsetInTexels = 1.9F;  ///< Keeps a face from shading itself.
constexpr float kSmallestCasterInTexels = 2;
constexpr float kLowestCaster = 0.03F;  ///< Above the ground; lawns and roads would shade nothing.
constexpr float kLowestSun = 0.1F;

/// Laid out like the block in frame.glsl.
struct FrameUniforms {
  Mat4 viewProjection;
  Mat4 worldToShadow;
  // From here on each Vec3 shares 16 bytes with the float after it; a member added alone would
  // shift the rest against the shader's block.
  Vec3 eye;
  float time;
  Vec3 toSun;
  float shadowTexel;
  Vec3 sunLight;
  float shadowOffset;
  Vec3 skyLight;
  float groundLevel;
  Vec3 groundLight;
  float aspect;
  Vec3 horizon;
  float hazeStart;
  Vec3 zenith;
  float hazeEnd;
};

Vec3 Channels(Color color) {
  return {color.r, color.g, color.b};
}

/// The shaders work with a gamma of 2.
Vec3 Linear(Color color) {
  return Channels(color) * Channels(color);
}

/// Brings the light that face_light.glsl and lighting.glsl put on sunlit ground to a luminance of 1.
float Exposure(const LightingSettings& lighting, Vec3 toSun) {
  constexpr Vec3 kLuminance{0.2126F, 0.7152F, 0.0722F};
  // The sun's factor is 1 overhead and 0.5 * 2.5 / 2 = 0.625 at a toSun.y of 0.5. In dim light the
  // floor below holds the exposure to at most 10.
  const Vec3 onGround =
      Linear(lighting.sun) * (toSun.y * (3 - toSun.y) / 2) + Linear(lighting.skyLight) * kAmbientStrength;
  return 1 / std::max(glm::dot(onGround, kLuminance), kLowestSun);
}

FrameUniforms UniformsOf(const Shot& shot, float aspect) {
  const LightingSettings& lighting = shot.lighting;
  const Vec3 toSun = Normalized(lighting.toSun);
  const float exposure = Exposure(lighting, toSun);
  const float farClip = shot.view.lens.farClip;
  const float focus = shot.hasSky ? FocusDistance(shot.view, lighting.groundLevel) : farClip;
  // With a sky the haze is complete by the far clip, so that nothing is cut off in plain sight: a
  // focus of 30 and a far clip of 100 give min(30 + 90, 100) = 100. Without one the default haze
  // begins beyond the far clip. The start stays at least 1 before the end.
  const float hazeEnd = shot.hasSky ? std::min(focus + lighting.hazeEnd, farClip) : focus + lighting.hazeEnd;
  const Mat4 clipToTexture = Compose(kOne * 0.5F, kNoRotation, kOne * 0.5F);
  return {.viewProjection = shot.view.ViewProjection(aspect),
          .worldToShadow = clipToTexture * shot.shadows.SunViewProjection(toSun),
          .eye = shot.view.position,
          .time = shot.time,
          .toSun = toSun,
          .shadowTexel = 1.0F / kShadowMapSize,
          .sunLight = Linear(lighting.sun) * exposure,
          .shadowOffset = shot.shadows.TexelSize() * kShadowOffsetInTexels,
          .skyLight = Linear(lighting.skyLight) * (kAmbientStrength * exposure),
          .groundLevel = lighting.groundLevel,
          .groundLight = Linear(lighting.groundLight) * (kAmbientStrength * exposure),
          .aspect = aspect,
          .horizon = Channels(lighting.horizon),
          .hazeStart = std::min(focus + lighting.hazeStart, hazeEnd - 1),
          .zenith = Channels(lighting.zenith),
          .hazeEnd = hazeEnd};
}

/// Sorts out what the eye sees, and what throws a shadow that it sees.
void Cull(const Shot& shot, const FrameUniforms& frame, Batches& seen, Batches& casters) {
  const Frustum view(frame.viewProjection);
  const Frustum sunView(shot.shadows.SunViewProjection(frame.toSun));
  // How far a shadow shifts for each unit of height. It drops by 1 for each, so that a caster 3
  // high reaches the ground; the floor keeps a low sun from stretching it without end.
  const Vec3 shadowPerHeight = -frame.toSun / std::max(frame.toSun.y, kLowestSun);
  const float smallestCaster = shot.shadows.TexelSize() * kSmallestCasterInTexels;
  for (const DrawItem& item : shot.items) {
    const Bounds box = item.mesh->bounds.Transformed(item.toWorld);
    const float size = glm::length(box.Size());
    if (!std::isnormal(size)) continue;  // Scaled to nothing, or lost to a division by zero.
    if (view.Touches(box)) seen.Add(item, DistanceForOrder(item, box, frame.eye));
    const float height = box.max.y - frame.groundLevel;
    // An object out of view can still throw a shadow into it, so its box is also followed down to
    // the ground.
    if (item.castsShadow && item.material->blending == Blending::kOpaque && height > kLowestCaster &&
        size > smallestCaster && sunView.Touches(box) && view.Touches(box, shadowPerHeight * height)) {
      casters.Add(item, -glm::dot(frame.toSun, box.Center()));
    }
  }
}

// A binary search, so the batches must be sorted by blending in the enum's order. A kind that is
// absent gives an empty span.
std::span<const Batch> Those(std::span<const Batch> batches, Blending blending) {
  return std::ranges::equal_range(batches, blending, {},
                                  [](const Batch& batch) { return batch.look->material->blending; });
}

/// Where every ray from the eye points below the horizon, the sky is the horizon's colour all over and needs no
/// drawing: the picture is cleared to that colour instead.
bool LooksOnlyDown(const Mat4& viewProjection, Vec3 eye) {
  const Mat4 toWorld = glm::inverse(viewProjection);
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    // The corner on the far plane, taken back to the world. Every ray of the picture lies between
    // the corner rays, so if none of these rises, none does.
    const Vec4 far = toWorld * Vec4(corner, 1, 1);
    if ((Vec3(far) / far.w - eye).y > 0) return false;
  }
  return true;
}

bool HasOutline(const DrawItem& item) {
  return ValueOrZero<float>(FindShaderValue(item, kOutlineExtrusion)) > 0;
}

void SetEnabled(GLenum capability, bool isEnabled) {
  (isEnabled ? glEnable : glDisable)(capability);
}

}  // namespace

void ResetGlState() {
  for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL, GL_SCISSOR_TEST}) {
    glDisable(capability);
  }
  // The masks hold for clears too: one left off would keep its buffer from being cleared.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

RenderStatistics WorldPainter::Paint(const Shot& shot, const RenderTarget& target, CoveredRows covered) {
  const FrameUniforms frame = UniformsOf(shot, target.Aspect());
  Batches seen;
  Batches casters;
  Cull(shot, frame, seen, casters);
  _instances.clear();
  // Both calls fill the same vector, so firstInstance counts from the start of the shared buffer.
  const std::vector<Batch> seenBatches = seen.Build(_instances);
  const std::vector<Batch> casterBatches = casters.Build(_instances);

  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, _frameValues.Id());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(frame), &frame, GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceValues.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)), _instances.data(),
               GL_STREAM_DRAW);

  ResetGlState();
  glEnable(GL_DEPTH_TEST);
  // Equal depths must pass, or the second ghost pass would be rejected by the depths of the first.
  glDepthFunc(GL_LEQUAL);
  _statistics = {};
  _lastProgram = nullptr;
  PaintShadows(casterBatches);
  const bool skyIsHorizon = shot.hasSky && LooksOnlyDown(frame.viewProjection, frame.eye);
  target.Begin(skyIsHorizon ? Color{frame.horizon.x, frame.horizon.y, frame.horizon.z, 1} : Color{0, 0, 0, 0});
  // Set after the clear, so that covered rows keep its colour. Of 1080 rows with 100 covered below
  // and 60 above, 920 are left from row 100 up; a negative height would be a GL error.
  if (covered.bottom > 0 || covered.top > 0) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, covered.bottom, target.Width(), std::max(target.Height() - covered.bottom - covered.top, 0));
  }
  PaintView(seenBatches, shot.hasSky && !skyIsHorizon);
  ResetGlState();
  target.Resolve();
  return _statistics;
}

void WorldPainter::ForgetUnused() {
  _meshes.ForgetUnused();
  _textures.ForgetUnused();
}

void WorldPainter::PaintShadows(std::span<const Batch> casters) {
  _shadowMap.Begin();
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes casters away from the sun, further where they are steep to it.
  glPolygonOffset(1, 2);
  Draw(casters, SurfacePass::kShadow);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  _shadowMap.BindForReading();
}

void WorldPainter::PaintView(std::span<const Batch> seen, bool hasSky) {
  Draw(Those(seen, Blending::kOpaque), SurfacePass::kColor);
  for (const Batch& batch : seen) {
    if (HasOutline(*batch.look)) Draw(batch, SurfacePass::kOutline);
  }
  // After the solids, whose depths keep it off them, and before everything that is blended over
  // it.
  if (hasSky) PaintSky();

  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour's
  // factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  Draw(Those(seen, Blending::kTransparent), SurfacePass::kColor);

  // Ghosts first leave only their depths, so that just the nearest face is blended. They are pushed back a hair: a
  // solid that takes a ghost's very place then wins cleanly.
  const std::span<const Batch> ghosts = Those(seen, Blending::kGhost);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0, 4);
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // A ghost's triangles are counted once though it is drawn twice; its draw calls count both
  // times.
  const RenderStatistics counted = _statistics;
  Draw(ghosts, SurfacePass::kColor);
  _statistics.triangles = counted.triangles;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  Draw(ghosts, SurfacePass::kColor);
}

void WorldPainter::PaintSky() {
  glDisable(GL_CULL_FACE);
  _programs.Sky().Use();
  glBindVertexArray(_noVertices.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void WorldPainter::Draw(std::span<const Batch> batches, SurfacePass pass) {
  for (const Batch& batch : batches) {
    Draw(batch, pass);
  }
}

void WorldPainter::Draw(const Batch& batch, SurfacePass pass) {
  const DrawItem& look = *batch.look;
  const bool isOutline = pass == SurfacePass::kOutline;
  const SurfaceProgram& program = _programs.For(look, pass);
  program.Use(look, _textures);
  if (&program != std::exchange(_lastProgram, &program)) ++_statistics.programChanges;
  // An outline is the inside of a swollen hull.
  SetEnabled(GL_CULL_FACE, isOutline || !look.material->isDoubleSided);
  // Fronts are clockwise. Mirroring turns the winding round, and so does an outline, to show its
  // backs; for the outline of a mirrored instance the two cancel out.
  glFrontFace(batch.isMirrored == isOutline ? GL_CW : GL_CCW);

  _meshes.Bind(isOutline ? _meshes.Hull(look.mesh) : look.mesh);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceValues.Id());
  // The instanced call takes no first instance, so the attributes are pointed at each batch anew:
  // a firstInstance of 10 starts 10 * sizeof(Instance) bytes in.
  for (GLuint part = 0; part < sizeof(Instance) / sizeof(Vec4); ++part) {
    SetVertexAttribute(kFirstInstanceAttribute + part, 4, GL_FLOAT, sizeof(Instance),
                       batch.firstInstance * sizeof(Instance) + part * sizeof(Vec4));
    glVertexAttribDivisor(kFirstInstanceAttribute + part, 1);
  }
  // The hull is drawn with the index count of the mesh itself, so the two must match.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(look.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                          batch.count);
  const int triangles = look.mesh->TriangleCount() * batch.count;
  if (pass == SurfacePass::kShadow) {
    _statistics.shadowTriangles += triangles;
    ++_statistics.shadowDrawCalls;
  } else {
    _statistics.triangles += triangles;
    ++_statistics.drawCalls;
  }
}

}  // namespace engine
