/*
 * Turns a mangled type name into readable C++, or returns it unchanged when demangling fails.
 */
#include "game/core/util/extensions.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace game {

std::string Extensions::FullTypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, so it must be released with free.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return readable ? readable.get() : type.name();
}

}  // namespace game
