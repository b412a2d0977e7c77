/*
 * Compiles and links shader programs, and describes vertex layouts to GL. Compiler messages are
 * collected per stage but reported only if linking fails, which it does when either stage did not
 * compile.
 */
#include "engine/render/gl/gl_objects.h"

#include <array>
#include <stdexcept>

#include "platform/resources.h"

namespace engine {
namespace {

// GLSL wants the version before everything else, so sources must not bring their own.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr GLsizei kLongestLog = 4096;

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view body) {
  const std::string source = std::string(kPreamble).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  // Zero-filled, so that an empty log yields an empty string.
  std::array<char, kLongestLog> log{};
  glGetShaderInfoLog(shader, kLongestLog, nullptr, log.data());
  glAttachShader(program, shader);
  // GL only marks the shader here; it lives on while it is attached to the program.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

std::string ShaderPath(std::string_view file) {
  return std::string("content/shaders/").append(file);
}

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : _id(glCreateProgram()) {
  std::string complaints = Attach(_id, GL_VERTEX_SHADER, vertexSource);
  complaints += Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_id);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_FALSE) {
    std::array<char, kLongestLog> log{};
    glGetProgramInfoLog(_id, kLongestLog, nullptr, log.data());
    // The destructor does not run when the constructor throws, so the program is deleted here.
    glDeleteProgram(_id);
    throw std::runtime_error("Shader '" + std::string(name) + "' does not compile: " + complaints + log.data());
  }
}

GlProgram::GlProgram(const std::string& name)
    : GlProgram(name, platform::ReadResource(ShaderPath(name + ".vert")),
                platform::ReadResource(ShaderPath(name + ".frag"))) {}

GlProgram::~GlProgram() {
  glDeleteProgram(_id);
}

// The layout is stored in the bound vertex array, so that must be bound as well. An unsigned byte
// of 255 reaches the shader as 1.0, while floats pass unchanged.
void SetVertexAttribute(GLuint location, GLint size, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer in the guise of a pointer.
  glVertexAttribPointer(location, size, type, GL_TRUE, static_cast<GLsizei>(stride), reinterpret_cast<void*>(offset));
}

}  // namespace engine
