/*
 * Draws a field of instanced boxes with plain OpenGL ES: first depth from the sun into a shadow
 * map, then the lit scene into a multisampled framebuffer, then a resolve into a single-sampled
 * one. Arrange turns a triangle count into instances, camera and sun matrices. Draw and
 * ClipCorners both start from it and from MakeBox's geometry, so the corners describe the same
 * picture. The constructor makes the GL objects once, and each Draw refills only the instance
 * buffer.
 */
#include "benchmarks/bare/bare_boxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace benchmarks {
namespace {

constexpr int kSamples = 4;
constexpr int kShadowMapSize = 1536;  ///< As the game's.
// Six faces of two triangles, as MakeBox builds them. Arrange divides by this, so the two must
// agree.
constexpr int kTrianglesPerBox = 12;
constexpr float kSpacing = 1;
constexpr float kGroundSize = 400;
constexpr float kFieldOfView = 40;
constexpr GLuint kShadowUnit = 1;

// Lit as the game lights a plain surface: a sun with a shadow taken in four taps, sky and ground light, and haze.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat3x4 aToWorld;
layout(location = 5) in vec4 aTint;
uniform mat4 uViewProjection;
uniform mat4 uWorldToShadow;
out vec3 vPosition;
out vec3 vNormal;
out vec4 vColor;
out vec3 vShadowPoint;
void main() {
  vec3 position = vec4(aPosition, 1.0) * aToWorld;
  vNormal = normalize(vec4(aNormal, 0.0) * aToWorld);
  vPosition = position;
  vColor = aTint;
  vShadowPoint = (uWorldToShadow * vec4(position + vNormal * 0.02, 1.0)).xyz;
  gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

// The four taps are one offset turned by quarter turns, and each adds a quarter of the sunlight
// that gets through. Haze starts 30 units from the eye and is complete at 90, so at 60 a surface
// is half haze.
constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uToSun;
uniform vec3 uEye;
uniform float uShadowTexel;
in vec3 vPosition;
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadowPoint;
out vec4 oColor;
void main() {
  vec3 normal = normalize(vNormal);
  vec2 reach = vec2(1.15, 0.45) * uShadowTexel;
  float sun = 0.25 * (texture(uShadowMap, vShadowPoint + vec3(reach.x, reach.y, 0.0)) +
                      texture(uShadowMap, vShadowPoint + vec3(-reach.y, reach.x, 0.0)) +
                      texture(uShadowMap, vShadowPoint + vec3(-reach.x, -reach.y, 0.0)) +
                      texture(uShadowMap, vShadowPoint + vec3(reach.y, -reach.x, 0.0)));
  float facing = max(dot(normal, uToSun), 0.0);
  vec3 light = vec3(1.0, 0.95, 0.85) * facing * sun + mix(vec3(0.3, 0.25, 0.2), vec3(0.5, 0.6, 0.7), normal.y * 0.5 + 0.5);
  float haze = clamp((length(uEye - vPosition) - 30.0) / 60.0, 0.0, 1.0);
  oColor = vec4(mix(vColor.rgb * sqrt(light), vec3(0.66, 0.86, 0.96), haze), vColor.a);
}
)";

// The shared matrix yields coordinates from 0 to 1, ready for sampling. Doubling and subtracting 1
// brings them back to the clip range of -1 to 1, so one matrix serves both passes.
constexpr const char* kShadowVertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat3x4 aToWorld;
uniform mat4 uWorldToShadow;
void main() {
  vec3 position = vec4(aPosition, 1.0) * aToWorld;
  gl_Position = vec4((uWorldToShadow * vec4(position, 1.0)).xyz * 2.0 - 1.0, 1.0);
}
)";

// The shadow pass keeps only depth, which is written without any fragment output.
constexpr const char* kShadowFragmentSource = R"(#version 300 es
void main() {}
)";

/// The rows of an object's matrix, and its colour, as the game lays out an instance.
struct Instance {
  // The top three rows of the object-to-world matrix. The fourth is 0, 0, 0, 1 for a move and a
  // scale, so it is not stored, and ClipCorners puts it back.
  std::array<glm::vec4, 3> rows;
  glm::vec4 tint;
};

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// Returns a shader that the caller must delete. On failure it deletes the shader itself and throws
// with the start of the driver's log, cut to fit the array.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == 0) {
    std::array<char, 1024> words{};
    glGetShaderInfoLog(shader, words.size(), nullptr, words.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string("The bare boxes' shader does not compile: ") + words.data());
  }
  return shader;
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // A shader attached to a program is only marked for deletion here and goes when the program
  // does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == 0) throw std::runtime_error("The bare boxes' shaders do not link");
  return program;
}

/// A unit cube standing on its middle, with a normal to each face.
void MakeBox(std::vector<Vertex>& vertices, std::vector<GLushort>& indices) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0F, 1.0F}) {
      glm::vec3 normal(0);
      normal[axis] = side;
      // Gives the same positive axis for both sides, since side is multiplied in twice, while
      // along flips with the side. Across times along is then always the outward normal: for the
      // +x face, (0, 0, 1) crossed with (0, -1, 0) gives (1, 0, 0). That makes the corners below
      // run counter-clockwise from outside, which Draw's face culling needs.
      const glm::vec3 across = glm::vec3(normal.y, normal.z, normal.x) * side;
      const glm::vec3 along = glm::cross(normal, across);
      // Faces share no vertices, because each needs its own normal: 24 vertices and 36 indices in
      // all.
      const auto first = static_cast<GLushort>(vertices.size());
      for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        // The lift by half puts the base at y = 0 and the top at y = 1, so scaling a box makes it
        // grow upwards from where it stands.
        const glm::vec3 position = (normal + across * corner.x + along * corner.y) * 0.5F + glm::vec3(0, 0.5F, 0);
        vertices.push_back({position, normal});
      }
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
  }
}

Instance Placed(glm::vec3 at, glm::vec3 size, glm::vec4 tint) {
  const glm::mat4 toWorld = glm::scale(glm::translate(glm::mat4(1), at), size);
  // glm indexes a matrix by column, so after the transpose rows[0] is the first row, with the x
  // translation in its w.
  const glm::mat4 rows = glm::transpose(toWorld);
  return {{rows[0], rows[1], rows[2]}, tint};
}

}  // namespace

struct BareBoxes::State {
  int width;
  int height;
  GLuint program = 0;
  GLuint shadowProgram = 0;
  GLuint boxArray = 0;
  std::array<GLuint, 3> buffers{};  ///< Vertices, indices, instances.
  GLuint shadowMap = 0;
  std::array<GLuint, 3> framebuffers{};   ///< Shadow, sampled, resolved.
  std::array<GLuint, 3> renderbuffers{};  ///< Sampled colour and depth, resolved colour.
  GLsizei boxIndices = 0;
  // Kept between draws, so that refilling it can reuse its memory.
  std::vector<Instance> instances;
};

BareBoxes::BareBoxes(int width, int height) : _state(std::make_unique<State>()) {
  State& state = *_state;
  state.width = width;
  state.height = height;
  state.program = Link(kVertexSource, kFragmentSource);
  state.shadowProgram = Link(kShadowVertexSource, kShadowFragmentSource);

  std::vector<Vertex> vertices;
  std::vector<GLushort> indices;
  MakeBox(vertices, indices);
  state.boxIndices = static_cast<GLsizei>(indices.size());
  glGenVertexArrays(1, &state.boxArray);
  glGenBuffers(3, state.buffers.data());
  // Bound before the rest, since the vertex array records the index buffer binding and the
  // attribute layout that follow.
  glBindVertexArray(state.boxArray);
  glBindBuffer(GL_ARRAY_BUFFER, state.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));  // NOLINT(*-reinterpret-cast)
  // An attribute pointer captures the array buffer bound at the time of the call, so the instance
  // buffer may be bound only after the position and normal are set up.
  glBindBuffer(GL_ARRAY_BUFFER, state.buffers[2]);
  // Locations 2 to 4 take the matrix rows and 5 the tint, 16 bytes apart. The divisor of 1 moves
  // them on once per box instead of once per vertex.
  for (GLuint part = 0; part < 4; ++part) {
    glEnableVertexAttribArray(2 + part);
    glVertexAttribPointer(2 + part, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(part * sizeof(glm::vec4)));  // NOLINT(*-reinterpret-cast)
    glVertexAttribDivisor(2 + part, 1);
  }
  glBindVertexArray(0);

  glGenTextures(1, &state.shadowMap);
  glBindTexture(GL_TEXTURE_2D, state.shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The fragment shader reads this map through sampler2DShadow, whose results are undefined
  // without a compare mode.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenFramebuffers(3, state.framebuffers.data());
  glGenRenderbuffers(3, state.renderbuffers.data());
  glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffers[0]);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, state.shadowMap, 0);
  const auto attach = [&state](int framebuffer, int renderbuffer, GLenum attachment, GLenum format, GLsizei samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffers[framebuffer]);
    glBindRenderbuffer(GL_RENDERBUFFER, state.renderbuffers[renderbuffer]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, state.width, state.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, state.renderbuffers[renderbuffer]);
  };
  attach(1, 0, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
  attach(1, 1, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
  // Zero samples make this a single-sampled target, as a resolve needs. Its colour format has to
  // match that of the sampled buffer.
  attach(2, 2, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

BareBoxes::~BareBoxes() {
  State& state = *_state;
  glDeleteProgram(state.program);
  glDeleteProgram(state.shadowProgram);
  glDeleteVertexArrays(1, &state.boxArray);
  glDeleteBuffers(3, state.buffers.data());
  glDeleteTextures(1, &state.shadowMap);
  glDeleteFramebuffers(3, state.framebuffers.data());
  glDeleteRenderbuffers(3, state.renderbuffers.data());
}

namespace {

/// A square field of boxes of varied heights, seen from above at an angle and filling the picture's width.
struct Layout {
  int boxes;
  glm::vec3 eye;
  glm::vec3 toSun;
  glm::mat4 viewProjection;
  glm::mat4 worldToShadow;
};

Layout Arrange(int triangles, int width, int height, std::vector<Instance>& instances) {
  Layout layout{};
  // One box's worth of triangles is set aside for the ground: 12000 triangles give 999 boxes and
  // the ground. Small, zero or negative counts still give one box.
  layout.boxes = std::max(triangles / kTrianglesPerBox - 1, 1);
  // The smallest square that holds them all. For 999 boxes the side is 32, and the last row holds
  // only 7.
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(layout.boxes))));
  const float extent = static_cast<float>(side) * kSpacing;
  instances.clear();
  for (int i = 0; i < layout.boxes; ++i) {
    const int row = i / side;
    const glm::vec3 at{static_cast<float>(i % side) * kSpacing - extent / 2, 0,
                       static_cast<float>(row) * kSpacing - extent / 2};
    // Heights repeat every five boxes: 0.4, 0.6, 0.8, 1.0 and 1.2.
    const float boxHeight = 0.4F + 0.2F * static_cast<float>(i % 5);
    instances.push_back(Placed(at, {0.6F, boxHeight, 0.6F}, {0.82F, 0.41F, 0.29F, 1}));
  }
  // Must stay last, because the shadow pass leaves it out by drawing one instance fewer. Its base
  // at -0.1 and height of 0.1 put its top at y = 0, where the boxes stand.
  instances.push_back(Placed({0, -0.1F, 0}, {kGroundSize, 0.1F, kGroundSize}, {0.56F, 0.8F, 0.42F, 1}));

  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // The field of view is vertical, so the half angle across the width follows from the aspect. At
  // 540 by 960 with an extent of 32, its tangent is about 0.205 and the distance 17 / 0.205, or
  // about 83.
  const float halfWidthAngle = std::atan(std::tan(glm::radians(kFieldOfView / 2)) * aspect);
  const float distance = (extent / 2 + 1) / std::tan(halfWidthAngle);
  // 0.7071 is one over the square root of 2, so the eye ends up at the full distance, 45 degrees
  // above the ground.
  layout.eye = glm::vec3(0, 1, -1) * (distance * 0.7071F);
  layout.viewProjection =
      glm::perspective(glm::radians(kFieldOfView), aspect, 0.3F, distance * 4) * glm::lookAt(layout.eye, {}, {0, 1, 0});
  layout.toSun = glm::normalize(glm::vec3(0.4F, 0.8F, -0.3F));
  // Half the diagonal of the square is about 0.707 of its side, so 0.75 and a margin of 2 keep the
  // corners inside the shadow map. The sun's eye sits at twice this reach, in the middle of a
  // depth range of four.
  const float reach = extent * 0.75F + 2;
  const glm::mat4 sunView = glm::ortho(-reach, reach, -reach, reach, 0.0F, reach * 4) *
                            glm::lookAt(layout.toSun * (reach * 2), {}, {0, 1, 0});
  // Halving and shifting by 0.5 takes clip coordinates from -1 to 1 into the 0 to 1 of texture
  // lookups and stored depth. The projection is orthographic, so no division by w is needed.
  layout.worldToShadow =
      glm::translate(glm::mat4(1), glm::vec3(0.5F)) * glm::scale(glm::mat4(1), glm::vec3(0.5F)) * sunView;
  return layout;
}

}  // namespace

// Makes no GL calls. It yields 36 corners for each box and for the ground, which comes last: 36000
// for 12000 triangles.
std::vector<glm::vec4> BareBoxes::ClipCorners(int triangles) const {
  std::vector<Instance> instances;
  const Layout layout = Arrange(triangles, _state->width, _state->height, instances);
  std::vector<Vertex> vertices;
  std::vector<GLushort> indices;
  MakeBox(vertices, indices);
  std::vector<glm::vec4> corners;
  for (const Instance& instance : instances) {
    const glm::mat4 toWorld =
        glm::transpose(glm::mat4(instance.rows[0], instance.rows[1], instance.rows[2], {0, 0, 0, 1}));
    for (const GLushort index : indices) {
      corners.push_back(layout.viewProjection * toWorld * glm::vec4(vertices[index].position, 1));
    }
  }
  return corners;
}

void BareBoxes::Draw(int triangles) {
  State& state = *_state;
  const Layout layout = Arrange(triangles, state.width, state.height, state.instances);
  const int boxes = layout.boxes;
  const glm::vec3 eye = layout.eye;
  const glm::mat4& viewProjection = layout.viewProjection;
  const glm::vec3 toSun = layout.toSun;
  const glm::mat4& worldToShadow = layout.worldToShadow;

  glBindBuffer(GL_ARRAY_BUFFER, state.buffers[2]);
  // Gives the buffer new storage on each draw, so the driver need not wait for an earlier draw
  // that still reads the old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(state.instances.size() * sizeof(Instance)),
               state.instances.data(), GL_STREAM_DRAW);
  glBindVertexArray(state.boxArray);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);

  // The ground catches shadows but throws none, as in the game.
  glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffers[0]);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the sun, so that lit surfaces do not shade themselves
  // through rounding. The vertex shader's small shift along the normal serves the same end.
  glPolygonOffset(1, 2);
  glUseProgram(state.shadowProgram);
  glUniformMatrix4fv(glGetUniformLocation(state.shadowProgram, "uWorldToShadow"), 1, GL_FALSE,
                     glm::value_ptr(worldToShadow));
  glDrawElementsInstanced(GL_TRIANGLES, state.boxIndices, GL_UNSIGNED_SHORT, nullptr, boxes);
  glDisable(GL_POLYGON_OFFSET_FILL);

  glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffers[1]);
  glViewport(0, 0, state.width, state.height);
  // The same colour as the haze in the fragment shader, so that distant ground fades into the
  // background without an edge.
  glClearColor(0.66F, 0.86F, 0.96F, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, state.shadowMap);
  glUseProgram(state.program);
  glUniform1i(glGetUniformLocation(state.program, "uShadowMap"), kShadowUnit);
  glUniformMatrix4fv(glGetUniformLocation(state.program, "uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glUniformMatrix4fv(glGetUniformLocation(state.program, "uWorldToShadow"), 1, GL_FALSE, glm::value_ptr(worldToShadow));
  glUniform3fv(glGetUniformLocation(state.program, "uToSun"), 1, glm::value_ptr(toSun));
  glUniform3fv(glGetUniformLocation(state.program, "uEye"), 1, glm::value_ptr(eye));
  glUniform1f(glGetUniformLocation(state.program, "uShadowTexel"), 1.0F / kShadowMapSize);
  // One more instance than in the shadow pass brings in the ground.
  glDrawElementsInstanced(GL_TRIANGLES, state.boxIndices, GL_UNSIGNED_SHORT, nullptr, boxes + 1);

  glBindFramebuffer(GL_READ_FRAMEBUFFER, state.framebuffers[1]);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, state.framebuffers[2]);
  // Blitting from the sampled framebuffer to the single-sampled one averages the samples. Such a
  // blit needs source and target rectangles that are equal.
  glBlitFramebuffer(0, 0, state.width, state.height, 0, 0, state.width, state.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Waits until GL has finished, so that a time taken around Draw includes the rendering and not
  // just the submission of commands.
  glFinish();

  // Comes while the shadow map's unit is still active. After the switch to unit 0 it would leave
  // the map bound.
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

}  // namespace benchmarks
