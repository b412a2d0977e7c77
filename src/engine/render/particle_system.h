#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace engine {

/// How particles are born and how they fly. Lengths are in world units whatever the object's scale.
struct ParticleSettings {
  MeshPtr mesh;                        ///< About one unit across. Null is a small faceted ball.
  MaterialPtr material;                ///< Null is the default material. With a transparent one particles fade out.
  std::vector<Color> colors{Color{}};  ///< Each particle takes one of these.
  int burst = 0;                       ///< Born at once by `Play`.
  float rate = 0;                      ///< Born each second while playing.
  float duration = 0;                  ///< Seconds after which it stops playing by itself; 0 for never.
  Vec3 area = kZero;                   ///< Size of the box, around the object, in which they are born.
  Vec3 direction = kUp;                ///< In the object's space.
  float spread = 25;                   ///< Degrees by which they may stray from `direction`; 180 is everywhere.
  float speed = 2;
  float lifetime = 0.8F;
  float size = 0.08F;
  float growth = 1;      ///< Size at the end of life as a multiple of the first.
  float variety = 0.3F;  ///< Share by which speed, lifetime and size differ between particles.
  float gravity = 9.8F;
  float drag = 0;  ///< Share of its speed that a particle loses each second.
  float spin = 0;  ///< Degrees a second, about an axis of its own.
};

/// Starting points to adjust: the first three stream while playing, the last three are bursts.
ParticleSettings SplashParticles(Color color);
ParticleSettings DustParticles(Color color);
ParticleSettings ClippingParticles(Color color);
ParticleSettings PuffParticles(Color color);
ParticleSettings DebrisParticles(Color color);
ParticleSettings ConfettiParticles();

/// Throws out small meshes that fly on in world space. It has a random stream of its own, so effects never change a
/// run. Deactivating its object stops it and removes its particles.
class ParticleSystem : public Drawable {
 public:
  // Set by the scene.
  ParticleSettings _settings;
  bool _playOnEnable = false;

  /// Starts from the beginning, burst included; particles in the air fly on.
  void Play();
  /// No more are born; those in the air fly on.
  void Stop();
  /// Removes the particles in the air.
  void Clear();
  /// Throws out `count` particles now, playing or not.
  void Emit(int count);
  /// The same from another place in the world, so that one system can serve many bricks.
  void EmitAt(Vec3 position, int count);

  /// True from `Play` until `Stop` or the end of the duration; a burst alone plays until its last particle has gone.
  bool IsPlaying() const { return _isPlaying; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void AddTo(DrawList& list) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 spinAxis;
    Color color;
    float size;
    float lifetime;
    float age = 0;
  };

  void Fly();
  void Stream();
  float Varied(float value);
  Vec3 DirectionWithin(float degrees, Vec3 around);

  std::vector<Particle> _particles;
  bool _isPlaying = false;
  float _playTime = 0;
  float _owed = 0;  ///< The part of a particle that the rate has earned so far.
  RandomStream _random;
};

}  // namespace engine
