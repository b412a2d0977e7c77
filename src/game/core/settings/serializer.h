#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace game {

/// Save files in the data folder, each holding one plain record. The save "Name" is the file "Name.dat".
class Serializer {
 public:
  static bool IsFileExist(std::string_view filename);
  /// A failure is only logged.
  static void Delete(std::string_view filename);

  /// None when the file is missing, cannot be read or holds something else.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  static std::optional<T> Load(std::string_view filename) {
    T data{};
    if (!Read(filename, typeid(T), std::as_writable_bytes(std::span(&data, 1)))) return std::nullopt;
    return data;
  }

  /// Replaces the file whole or not at all. Throws `platform::FileError`.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  static void Save(std::string_view filename, const T& data) {
    Write(filename, typeid(T), std::as_bytes(std::span(&data, 1)));
  }

 private:
  static bool Read(std::string_view filename, const std::type_info& type, std::span<std::byte> record);
  static void Write(std::string_view filename, const std::type_info& type, std::span<const std::byte> record);
};

}  // namespace game
