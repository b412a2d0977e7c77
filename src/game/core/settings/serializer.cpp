/*
 * Keeps each save as a JSON object with two members, the type's name and the value. The templates
 * in the header supply the type and convert the value, so the code here handles only files and
 * JSON. Reading and deleting log their failures, while a failed write reaches the caller.
 */
#include "game/core/settings/serializer.h"

#include <exception>
#include <string>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"

namespace game {

using namespace engine;
using platform::Json;

namespace {

constexpr const char* kTypeMember = "type";
constexpr const char* kValueMember = "value";

std::string FileOf(std::string_view filename) {
  return std::string(filename) + ".dat";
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

void Serializer::Read(std::string_view filename, const std::type_info& type,
                      const std::function<void(const Json&)>& take) {
  try {
    if (!IsFileExist(filename)) return;
    const Json save = platform::ParseJson(Device().Files().Read(FileOf(filename)));
    // The name comes from the compiler, so renaming a saved type makes its old files count as
    // another type. The callback runs inside the try, so a value that fails to convert is logged
    // too.
    if (save.at(kTypeMember) == type.name()) take(save.at(kValueMember));
  } catch (const std::exception& error) {
    platform::LogInfo(error.what());
  }
}

void Serializer::Write(std::string_view filename, const std::type_info& type, const Json& value) {
  Device().Files().Write(FileOf(filename), platform::DumpJson({{kTypeMember, type.name()}, {kValueMember, value}}));
}

}  // namespace game
