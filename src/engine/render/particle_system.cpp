/*
 * Emits, moves and draws small tumbling meshes, and offers ready-made settings for common effects.
 * Play sends out the burst; after that each late update first moves the living particles and then,
 * while playing, streams new ones. Particles are kept in world space, so they do not follow the
 * object once emitted. Stop ends only the emission, and what is in the air flies on until its
 * lifetime is over or Clear removes it.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Counted for one system, not for the whole scene.
constexpr int kMostParticles = 300;
constexpr float kAppearingShare = 0.08F;  ///< Of a particle's life.
constexpr float kVanishingShare = 0.4F;

/// Shared, so that all effects of a kind are drawn in one call.
struct ParticleLooks {
  // A radius of 0.5 makes the ball 1 wide, so a particle's size is its width in world units.
  MeshPtr ball = MeshBuilder().Blob(0.5F, {}).Build("Particle ball");
  MeshPtr drop = MeshBuilder().Blob(0.5F, {}).Smooth().Build("Particle drop");
  MeshPtr chip = MeshBuilder().Box({1, 0.6F, 0.75F}, {}).Build("Particle chip");
  // Two-sided because a tumbling sheet also shows its back.
  MeshPtr shred = MeshBuilder().Quad({0.3F, 1}, {}).TwoSided().Build("Particle shred");
  MeshPtr paper = MeshBuilder().Quad({0.65F, 1}, {}).TwoSided().Build("Particle paper");
  MaterialPtr soft = MakeMaterial("soft", {}, Blending::kTransparent);
};

std::vector<Color> ShadesOf(Color color) {
  // The third shade mixes in a quarter of the default colour, given the same alpha so that the mix
  // keeps its transparency.
  return {color, color.Shaded(0.9F), Lerp(color, Color{}.WithAlpha(color.a), 0.25F)};
}

}  // namespace

ParticleSettings SplashParticles(Color color) {
  return {.mesh = Slot<ParticleLooks>().drop, .colors = ShadesOf(color), .rate = 60, .lifetime = 0.5F, .size = 0.07F};
}

ParticleSettings DustParticles(Color color) {
  const auto& looks = Slot<ParticleLooks>();
  // The negative gravity lets dust drift upward, as Fly subtracts it.
  return {.mesh = looks.drop,
          .material = looks.soft,
          .colors = ShadesOf(color),
          .rate = 22,
          .spread = 60,
          .speed = 0.7F,
          .lifetime = 0.9F,
          .size = 0.16F,
          .growth = 2.6F,
          .gravity = -0.2F,
          .drag = 1.5F};
}

ParticleSettings ClippingParticles(Color color) {
  return {.mesh = Slot<ParticleLooks>().shred,
          .colors = ShadesOf(color),
          .rate = 70,
          .spread = 45,
          .speed = 2.8F,
          .lifetime = 0.7F,
          .size = 0.14F,
          .gravity = 7,
          .drag = 1,
          .spin = 600};
}

// Keeps the look, size and growth of dust but comes in one burst. With a rate of 0, Stream stops
// the system once the last particle is gone.
ParticleSettings PuffParticles(Color color) {
  ParticleSettings puff = DustParticles(color);
  puff.burst = 10;
  puff.rate = 0;
  puff.spread = 90;
  puff.speed = 1.6F;
  puff.lifetime = 0.55F;
  puff.drag = 4;
  return puff;
}

ParticleSettings DebrisParticles(Color color) {
  return {.mesh = Slot<ParticleLooks>().chip,
          .colors = ShadesOf(color),
          .burst = 14,
          .spread = 60,
          .speed = 3.2F,
          .size = 0.1F,
          .variety = 0.5F,
          .spin = 500};
}

ParticleSettings ConfettiParticles() {
  return {.mesh = Slot<ParticleLooks>().paper,
          .colors = {Color::Hex(0xFFB637), Color::Hex(0xFF6F7D), Color::Hex(0x58C7F3), Color::Hex(0x7FDB6A),
                     Color::Hex(0xB98CF5), Color::Hex(0xFFF6DF)},
          .burst = 140,
          .spread = 40,
          .speed = 12,
          .lifetime = 2.8F,
          .size = 0.22F,
          .variety = 0.45F,
          .gravity = 4.5F,
          .drag = 2.2F,
          .spin = 420};
}

void ParticleSystem::Play() {
  if (!IsLive()) return;
  _isPlaying = true;
  _playTime = 0;
  Emit(_settings.burst);
}

void ParticleSystem::Stop() {
  _isPlaying = false;
}

void ParticleSystem::Clear() {
  _particles.clear();
}

void ParticleSystem::Emit(int count) {
  EmitAt(GetObject().Position(), count);
}

void ParticleSystem::EmitAt(Vec3 position, int count) {
  // Without colours there is nothing to pick from below.
  if (!IsLive() || _settings.colors.empty()) return;
  const Quat rotation = GetObject().Rotation();
  // Requests beyond the limit are dropped: with 250 particles in the air, a burst of 140 adds 50.
  for (int left = std::min(count, kMostParticles - ParticleCount()); left > 0; --left) {
    const Vec3 inArea{_random.Range(-0.5F, 0.5F), _random.Range(-0.5F, 0.5F), _random.Range(-0.5F, 0.5F)};
    const Vec3 direction = DirectionWithin(_settings.spread, rotation * _settings.direction);
    const int color = _random.Integer(0, static_cast<int>(_settings.colors.size()));
    // The area is a box centred on `position` that turns with the object.
    _particles.push_back({.position = position + rotation * (inArea * _settings.area),
                          .velocity = direction * Varied(_settings.speed),
                          .spinAxis = DirectionWithin(180, kUp),
                          .color = _settings.colors[static_cast<std::size_t>(color)],
                          .size = Varied(_settings.size),
                          .lifetime = Varied(_settings.lifetime)});
  }
}

void ParticleSystem::AddTo(DrawList& list) const {
  const MeshPtr& mesh = _settings.mesh ? _settings.mesh : Slot<ParticleLooks>().ball;
  const MaterialPtr& material = _settings.material ? _settings.material : DefaultMaterial();
  const bool fades = material->blending != Blending::kOpaque;
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    // Stays at 1 for the first 60 percent of the life and then falls to 0; at a life of 0.8 it is
    // 0.5.
    const float presence = Clamp01((1 - life) / kVanishingShare);
    // A particle starts at half its size and reaches the full size after 8 percent of its life,
    // while `growth` is the factor it approaches at the end.
    const float size = particle.size * Lerp(1.0F, _settings.growth, life) * Lerp(0.5F, 1.0F, life / kAppearingShare);
    // Adding the lifetime, which varies between particles, gives them different starting angles.
    const Quat rotation = AngleAxis(_settings.spin * (particle.age + particle.lifetime), particle.spinAxis);
    list.push_back({.mesh = mesh,
                    .material = material,
                    .toWorld = Compose(particle.position, rotation, Vec3(fades ? size : size * presence)),
                    .tint = particle.color.WithAlpha(particle.color.a * presence),
                    .castsShadow = false});
  }
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::OnLateUpdate() {
  // Flying comes first, so new particles are drawn once at their starting point, and Stream sees
  // whether any are left.
  Fly();
  if (_isPlaying) Stream();
}

void ParticleSystem::Fly() {
  for (Particle& particle : _particles) {
    particle.velocity.y -= _settings.gravity * kFrameTime;
    // The clamp lets a very strong drag stop a particle but never reverse it.
    particle.velocity *= 1 - Clamp01(_settings.drag * kFrameTime);
    particle.position += particle.velocity * kFrameTime;
    particle.age += kFrameTime;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Stream() {
  // Carries the fraction over between frames. At 0.4 particles a frame, the third frame reaches
  // 1.2, emits one and keeps 0.2.
  _owed += _settings.rate * kFrameTime;
  const float due = std::floor(_owed);
  _owed -= due;
  Emit(static_cast<int>(due));

  _playTime += kFrameTime;
  // A duration of 0 or less sets no time limit.
  const bool isTimeUp = _settings.duration > 0 && _playTime >= _settings.duration;
  const bool isBurstOver = _settings.rate <= 0 && _particles.empty();
  if (isTimeUp || isBurstOver) Stop();
}

float ParticleSystem::Varied(float value) {
  // A variety of 0.5 gives between 0.5 and 1.5 times the value; it should stay below 1 so that
  // sizes and lifetimes remain positive.
  return value * (1 + _random.Range(-_settings.variety, _settings.variety));
}

Vec3 ParticleSystem::DirectionWithin(float degrees, Vec3 around) {
  // Picks the cosine evenly, not the angle, which spreads directions evenly over the cap instead
  // of crowding them round its middle. At 180 degrees the range is -1 to 1, the whole sphere.
  const float ahead = _random.Range(std::cos(glm::radians(degrees)), 1);
  // Rounding could push the difference just below 0, where the root is not a number.
  const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0F));
  const float turn = _random.Range(0, 2 * kPi);
  // The direction is built around up and then turned so that up falls on `around`.
  return FromToRotation(kUp, around) * Vec3(aside * std::cos(turn), ahead, aside * std::sin(turn));
}

}  // namespace engine
