#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "platform/json.h"

namespace game {

/// Save files in the data folder; the save "Name" is the file "Name.dat". Each holds one value of any type that
/// converts to and from JSON: numbers, texts, containers, and records with a `to_json` and a `from_json`.
class Serializer {
 public:
  static bool IsFileExist(std::string_view filename);
  /// A failure is only logged.
  static void Delete(std::string_view filename);

  /// None when the file is missing or holds another type, and when it cannot be read, which is logged.
  template <class T>
  static std::optional<T> Load(std::string_view filename) {
    std::optional<T> data;
    Read(filename, typeid(T), [&](const platform::Json& value) { data = value.get<T>(); });
    return data;
  }

  /// Replaces the file whole or not at all. Throws `platform::FileError`.
  template <class T>
  static void Save(std::string_view filename, const T& data) {
    Write(filename, typeid(T), platform::Json(data));
  }

 private:
  static void Read(std::string_view filename, const std::type_info& type,
                   const std::function<void(const platform::Json&)>& take);
  static void Write(std::string_view filename, const std::type_info& type, const platform::Json& value);
};

}  // namespace game
