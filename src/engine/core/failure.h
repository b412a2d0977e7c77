#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name with its namespaces, as the compiler would spell it in code.
std::string TypeName(const std::type_info& type);
/// A class's name without its namespace.
std::string ShortTypeName(const std::type_info& type);

/// Inside a `catch` block: writes what was caught to the error log, naming `where` when given. A bad content
/// file also quits the game, which could only get stuck without what the file describes.
void LogCaught(const std::type_info* where = nullptr);

/// Runs `work`; an exception that leaves it is logged and the frame goes on.
template <class Work>
void Guarded(Work&& work, const std::type_info* where = nullptr) {
  try {
    work();
  } catch (...) {
    LogCaught(where);
  }
}

}  // namespace engine
