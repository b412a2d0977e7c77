/*
 * Paints the canvases into batches of vertices and draws them over the frame with OpenGL. A frame
 * may first be prepared to learn which rows opaque rectangles cover; that painting is kept and
 * used up by the next draw, which otherwise paints for itself. Batches without a texture of their
 * own sample one atlas, which is filled while painting, so its new patches are uploaded after
 * painting and before the first batch is drawn.
 */
#include "engine/ui/draw/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/gpu_textures.h"
#include "engine/ui/draw/paint_canvases.h"

namespace engine {
namespace {

/// The rows whose every pixel's middle lies in one of the rectangles that reach across the picture from an edge.
CoveredRows CoveredRowsOf(const std::vector<Rect>& opaque, int width, int height) {
  CoveredRows rows;
  for (const Rect& rect : opaque) {
    // A rectangle that leaves a gap at either side fills no row completely.
    if (rect.min.x > 0 || rect.max.x < static_cast<float>(width)) continue;
    if (rect.min.y <= 0) rows.bottom = std::max(rows.bottom, static_cast<int>(std::floor(rect.max.y - 0.5F)));
    if (rect.max.y >= static_cast<float>(height)) {
      rows.top = std::max(rows.top, height - static_cast<int>(std::ceil(rect.min.y + 0.5F)));
    }
  }
  // A rectangle may reach beyond the picture, so the counts are held to its height. One that
  // covers the whole picture counts from both edges, so the two counts may overlap.
  return {std::clamp(rows.bottom, 0, height), std::clamp(rows.top, 0, height)};
}

class UiPass : public OverlayPass {
 public:
  UiPass() {
    glBindTexture(GL_TEXTURE_2D, _atlasTexture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::kSize, Atlas::kSize);
    // The texture has a single level, while GL's default minifying filter is one that chooses
    // among mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    glBindVertexArray(_vertexArray.Id());
    // Vertex attributes remember the array buffer that is bound when they are set, so it has to be
    // bound first. The attribute numbers must agree with the inputs of both shader programs.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    SetVertexAttribute(0, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, coordinates));
    SetVertexAttribute(2, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, shape));
    SetVertexAttribute(3, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, effects));
    SetVertexAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
    SetVertexAttribute(5, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, borderColor));
    glBindVertexArray(0);
  }

  CoveredRows Prepare(const OverlayFrame& frame) override {
    // Replaces a painting left by an earlier call that no draw followed.
    _prepared.emplace(Paint(frame.pixelHeight));
    return CoveredRowsOf(_prepared->OpaqueRects(), frame.pixelWidth, frame.pixelHeight);
  }

  void Draw(const OverlayFrame& frame) override {
    // Taking the painting out empties the slot, so a second draw without preparation paints afresh
    // and does not repeat an old picture.
    const Painter painter = _prepared ? *std::exchange(_prepared, std::nullopt) : Paint(frame.pixelHeight);
    Upload(painter.Vertices());
    glEnable(GL_BLEND);
    // The source factor is one because the colours are already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const UiBatch& batch : painter.Batches()) DrawBatch(batch, frame);
  }

 private:
  Painter Paint(int pixelHeight) {
    Painter painter = PaintCanvases(_atlas, pixelHeight);
    if (!_atlas.Overflowed()) return painter;
    // Clearing gives up the places that the first painter's vertices point to, so that painter is
    // dropped and everything is painted again. This happens once: if the canvases overflow even an
    // empty atlas, the second result is used as it is.
    _atlas.Clear();
    return PaintCanvases(_atlas, pixelHeight);
  }

  void Upload(const std::vector<UiVertex>& vertices) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture.Id());
    for (const auto& [x, y, bitmap] : _atlas.TakePatches()) {
      // Four bytes a pixel keep each row a multiple of GL's default unpack alignment of 4,
      // whatever the patch's width.
      glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      bitmap.pixels.data());
    }
    glBindVertexArray(_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
  }

  void DrawBatch(const UiBatch& batch, const OverlayFrame& frame) const {
    const GlProgram& program = batch.flat ? _flatProgram : _program;
    program.Use();
    glUniform2f(program.Location("uPixels"), static_cast<float>(frame.pixelWidth),
                static_cast<float>(frame.pixelHeight));
    // The atlas holds premultiplied pixels; a batch's own texture is flagged so that the shader
    // can treat its alpha differently.
    glUniform1i(program.Location("uStraightAlpha"), batch.texture ? 1 : 0);
    // Binds to unit 0, which the upload has made active.
    glBindTexture(GL_TEXTURE_2D, batch.texture ? frame.textures.Bind(batch.texture) : _atlasTexture.Id());
    const glm::ivec2 corner(batch.clip.min);
    const glm::ivec2 size(batch.clip.Size());
    // GL counts the scissor from the bottom left, so a clip with y up needs no flipping.
    glScissor(corner.x, corner.y, size.x, size.y);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }

  Atlas _atlas;
  std::optional<Painter> _prepared;
  GlTexture _atlasTexture;
  GlBuffer _vertexBuffer;
  GlVertexArray _vertexArray;
  GlProgram _program{"ui"};
  GlProgram _flatProgram{"ui_flat"};
};

}  // namespace

std::unique_ptr<OverlayPass> MakeUiPass() {
  return std::make_unique<UiPass>();
}

}  // namespace engine
