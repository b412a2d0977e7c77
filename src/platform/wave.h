#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Sound as 16-bit samples, the channels interleaved.
struct Wave {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels); }

  /// Reads a WAV file of the plain kind that `Save` writes. Throws `FileError`.
  static Wave Load(const std::string& path);
  /// Throws `FileError`.
  void Save(const std::string& path) const;
};

}  // namespace platform
