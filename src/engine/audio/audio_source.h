#pragma once

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. It keeps game time with or without a sound device.
/// A loop ends when its source is switched off or destroyed; any other sound rings out.
class AudioSource : public Component {
 public:
  const AudioClipPtr& Clip() const { return _clip; }
  /// Takes effect at the next `Play`.
  void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  /// Goes on with a paused clip; otherwise starts the clip from its beginning.
  void Play();
  /// Plays once, at the pitch that the source has now.
  void PlayOneShot(AudioClipPtr clip);
  void Pause();
  /// Ends the clip and the one-shots.
  void Stop();
  /// Whether the clip or a one-shot is sounding.
  bool IsPlaying() const;

 private:
  AudioClipPtr _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
};

}  // namespace engine
