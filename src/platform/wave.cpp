/*
 * Converts a `Wave` to and from a WAV file made of a fixed 44-byte header and the raw samples.
 * `HeaderOf` alone derives the header: `Save` writes its result, and `Load` accepts a file only if
 * the stored header equals the one derived from what was read.
 */
#include "platform/wave.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/files.h"

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied to and from memory as they are");

using Tag = std::array<char, 4>;
constexpr std::uint16_t kSampleBytes = sizeof(std::int16_t);

// The members stand in file order and fill 44 bytes without padding, so the struct is copied as
// raw bytes. Moving or resizing a member changes the file format.
struct Header {
  Tag riff{'R', 'I', 'F', 'F'};
  std::uint32_t riffBytes = 0;
  Tag wave{'W', 'A', 'V', 'E'};
  Tag format{'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t bytesPerFrame = 0;
  std::uint16_t bitsPerSample = 8 * kSampleBytes;
  Tag data{'d', 'a', 't', 'a'};
  std::uint32_t dataBytes = 0;

  bool operator==(const Header&) const = default;
};

// One second of stereo at 44100 Hz has 88200 samples, which gives 4 bytes per frame, 176400 for
// both `dataBytes` and `bytesPerSecond`, and 36 + 176400 = 176436 for `riffBytes`.
Header HeaderOf(const Wave& wave) {
  Header header{.channels = static_cast<std::uint16_t>(wave.channels),
                .sampleRate = static_cast<std::uint32_t>(wave.sampleRate),
                .bytesPerFrame = static_cast<std::uint16_t>(wave.channels * kSampleBytes),
                .dataBytes = static_cast<std::uint32_t>(wave.samples.size() * kSampleBytes)};
  header.bytesPerSecond = header.sampleRate * header.bytesPerFrame;
  header.riffBytes = sizeof(Header) - sizeof(header.riff) - sizeof(header.riffBytes) + header.dataBytes;
  return header;
}

}  // namespace

Wave Wave::Load(const std::string& path) {
  const std::string bytes = ReadFile(path);
  if (bytes.size() >= sizeof(Header) + kSampleBytes) {
    Header header;
    std::memcpy(&header, bytes.data(), sizeof(Header));
    Wave wave{.sampleRate = static_cast<int>(header.sampleRate), .channels = header.channels};
    // The count comes from the real file size and not from the header's claim, so the copy below
    // cannot read past `bytes`.
    wave.samples.resize((bytes.size() - sizeof(Header)) / kSampleBytes);
    // The comparison refuses other encodings, extra chunks and cut-off data. Rate and channels
    // were taken from this same header and always match, so they need their own range checks.
    if (header == HeaderOf(wave) && wave.sampleRate > 0 && (wave.channels == 1 || wave.channels == 2)) {
      std::memcpy(wave.samples.data(), &bytes[sizeof(Header)], header.dataBytes);
      return wave;
    }
  }
  throw FileError(path + ": not a whole 16-bit WAV file");
}

void Wave::Save(const std::string& path) const {
  const Header header = HeaderOf(*this);
  std::string bytes(sizeof(Header) + header.dataBytes, '\0');
  std::memcpy(bytes.data(), &header, sizeof(Header));
  // An empty vector may return a null `data`, which `memcpy` does not allow even for zero bytes.
  if (!samples.empty()) std::memcpy(&bytes[sizeof(Header)], samples.data(), header.dataBytes);
  WriteFile(path, bytes);
}

}  // namespace platform
