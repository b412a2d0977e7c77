/*
 * Makes type names readable and turns the exception being handled into a line in the error log.
 */
#include "engine/core/failure.h"

#include <cstdlib>
#include <exception>
#include <memory>

#include <cxxabi.h>

#include "platform/content_node.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free, and returns null on failure, when the
  // raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return readable ? readable.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = TypeName(type);
  if (name.ends_with('*')) name.pop_back();
  // The search stops at the first '<', so engine::Ref<engine::Object> becomes Ref<engine::Object>.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void LogCaught(const std::type_info* where) {
  const std::string prefix = where != nullptr ? ShortTypeName(*where) + ": " : "";
  try {
    // Rethrows the current exception to sort it by type; with none being handled this would
    // terminate the program.
    throw;
  } catch (const platform::ContentError& error) {
    platform::LogError(error.what());
    Device().Quit(EXIT_FAILURE);
  } catch (const std::exception& error) {
    platform::LogError(prefix + error.what());
  } catch (...) {
    platform::LogError(prefix + "unknown exception");
  }
}

}  // namespace engine
