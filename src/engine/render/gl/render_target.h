#pragma once

#include "engine/render/gl/gl_objects.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture that is drawn with several samples to a pixel and then resolved into a plain one.
class RenderTarget {
 public:
  RenderTarget(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  float Aspect() const { return static_cast<float>(_width) / static_cast<float>(_height); }

  /// Binds the multisampled buffers, cleared to nothing or to a colour.
  void Begin(Color clear = {0, 0, 0, 0}) const;
  /// Averages the samples into the plain picture and binds that.
  void Resolve() const;

  void CopyToWindow() const;
  Texture ReadPixels() const;

 private:
  void Copy(GLuint from, GLuint to) const;

  int _width;
  int _height;
  GlRenderbuffer _sampledColor;
  GlRenderbuffer _sampledDepth;
  GlFramebuffer _sampled;
  GlRenderbuffer _plainColor;
  GlFramebuffer _plain;
};

/// The depths of what the sun sees.
class ShadowMap {
 public:
  ShadowMap();

  /// Binds it, cleared, to be drawn into.
  void Begin() const;
  /// Binds it to the active texture unit.
  void BindForReading() const { glBindTexture(GL_TEXTURE_2D, _depths.Id()); }

 private:
  GlTexture _depths;
  GlFramebuffer _framebuffer;
};

}  // namespace engine
