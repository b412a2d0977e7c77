#include "game/core/settings/serializer.h"

#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/failure.h"
#include "engine/core/runtime.h"

namespace game {

using namespace engine;

namespace {

std::string FileOf(std::string_view filename) {
  return std::string(filename) + ".dat";
}

std::string HeaderOf(const std::type_info& type) {
  return ShortTypeName(type) + '\n';
}

}  // namespace

bool Serializer::IsFileExist(std::string_view filename) {
  return Device().Files().Exists(FileOf(filename));
}

void Serializer::Delete(std::string_view filename) {
  try {
    Device().Files().Delete(FileOf(filename));
  } catch (const platform::FileError& error) {
    platform::LogInfo(error.what());
  }
}

bool Serializer::Read(std::string_view filename, const std::type_info& type, std::span<std::byte> record) {
  try {
    if (!IsFileExist(filename)) return false;
    const std::string bytes = Device().Files().Read(FileOf(filename));
    const std::string header = HeaderOf(type);
    if (!bytes.starts_with(header) || bytes.size() != header.size() + record.size()) return false;
    std::memcpy(record.data(), &bytes[header.size()], record.size());
    return true;
  } catch (const platform::FileError& error) {
    platform::LogInfo(error.what());
    return false;
  }
}

void Serializer::Write(std::string_view filename, const std::type_info& type, std::span<const std::byte> record) {
  std::string bytes = HeaderOf(type);
  for (const std::byte byte : record) bytes += static_cast<char>(byte);
  Device().Files().Write(FileOf(filename), bytes);
}

}  // namespace game
