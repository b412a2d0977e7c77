#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_objects.h"

namespace engine {

class GpuTextures;

/// Where every world shader finds the values of frame.glsl and the shadow map.
inline constexpr GLuint kFrameBinding = 0;
inline constexpr GLint kShadowMapUnit = 0;

/// The object's own value, else its material's, else the global one; null if there is none.
const ShaderValues::Value* FindShaderValue(const DrawItem& item, ShaderProperty property);

/// A shader of the world: it sees frame.glsl, and its other uniforms are shader values.
class SurfaceProgram {
 public:
  SurfaceProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);

  void Use() const { _program.Use(); }
  /// Uses the program with the item's colour and shader values.
  void Use(const DrawItem& item, GpuTextures& textures) const;

 private:
  struct Uniform {
    std::string name;
    GLenum type;
    GLint location;
  };

  GlProgram _program;
  GLint _colorLocation;
  std::vector<Uniform> _uniforms;
};

enum class SurfacePass : std::uint8_t { kColor, kShadow, kOutline };

/// Puts surfaces from content/shaders/ together into programs when they are first needed.
class SurfacePrograms {
 public:
  SurfacePrograms();

  /// A surface that is missing or does not compile is logged, not every frame, and drawn as the plain lit one.
  const SurfaceProgram& For(const DrawItem& item, SurfacePass pass);
  const SurfaceProgram& Sky() const { return _sky; }

 private:
  using Key = std::tuple<std::string, SurfacePass, bool>;

  std::map<Key, std::unique_ptr<SurfaceProgram>> _programs;
  SurfaceProgram _sky;
};

}  // namespace engine
