#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

namespace benchmarks {

/// The least that a picture of the game could cost: boxes drawn instanced, with a sun's shadow map and four samples to
/// a pixel, at the size of the game's own picture, and nothing else. The game's drawing is measured against it, in the
/// same process and on the same context, so that the machine's speed and load cancel out.
/// A GL ES 3 context must be current for as long as it lives. It leaves no framebuffer, program or array bound.
class BareBoxes {
 public:
  BareBoxes(int width, int height);
  BareBoxes(const BareBoxes&) = delete;
  BareBoxes& operator=(const BareBoxes&) = delete;
  ~BareBoxes();

  /// Draws as many boxes, over a ground, as make about `triangles` triangles, and returns once GL has drawn them.
  void Draw(int triangles);
  /// The corners, in clip space and three to a triangle, of what `Draw` shows of its boxes and ground, for those who
  /// study what the picture costs. Every box's faces go counter-clockwise on the screen from the front.
  std::vector<glm::vec4> ClipCorners(int triangles) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace benchmarks
