#pragma once

#include <cstddef>
#include <string>

#include "platform/files.h"

namespace platform {

struct ScreenFacts {
  int width = 1080;  ///< In pixels.
  int height = 1920;
  float dpi = 400;
};

struct DeviceFacts {
  std::string appVersion;
  std::string manufacturer;
  std::string osRelease;
  int androidSdkLevel = 0;  ///< 0 on any other system.
  std::string language;     ///< Of the configured locale, such as "en".
  std::string country;      ///< Such as "GB"; empty if the locale names none.
  std::string uniqueId;
  ScreenFacts screen;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual DeviceFacts Facts() = 0;
  /// Empty where the system has none. May throw.
  virtual std::string AdvertisingId() = 0;
};

/// This computer. Its unique identifier is drawn at random and kept in the data folder, so it gives nothing away.
class SystemDevice final : public Device {
 public:
  explicit SystemDevice(DataFolder folder, ScreenFacts screen = {});

  DeviceFacts Facts() override;
  std::string AdvertisingId() override { return {}; }

 private:
  DataFolder _folder;
  ScreenFacts _screen;
  std::string _uniqueId;
};

/// Bytes of memory that the process holds now.
std::size_t ResidentMemoryBytes();
/// Hands the memory that the process has freed back to the system.
void ReturnFreeMemory();

}  // namespace platform
