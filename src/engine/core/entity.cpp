#include "engine/core/entity.h"

#include <stdexcept>
#include <vector>

#include "engine/core/failure.h"

namespace engine {
namespace {

/// Shared by every runtime of the process, so that a reference left over from an earlier launch is simply dead.
struct HandleTable {
  std::vector<std::uint32_t> generations;  ///< 0 marks a free place.
  std::vector<std::uint32_t> freeIndices;
  std::uint32_t lastGeneration = 0;
};

constinit HandleTable table;

}  // namespace

bool Handle::IsAlive() const {
  return generation != 0 && table.generations[index] == generation;
}

Entity::Entity() {
  if (table.freeIndices.empty()) {
    table.freeIndices.push_back(static_cast<std::uint32_t>(table.generations.size()));
    table.generations.push_back(0);
  }
  _handle = {table.freeIndices.back(), ++table.lastGeneration};
  table.freeIndices.pop_back();
  table.generations[_handle.index] = _handle.generation;
}

Entity::~Entity() {
  Retire();
}

void Entity::Retire() {
  if (!_handle.IsAlive()) return;
  table.generations[_handle.index] = 0;
  table.freeIndices.push_back(_handle.index);
}

void ThrowDeadReference(const std::type_info& type) {
  throw std::logic_error("Used an unset or destroyed reference: " + ShortTypeName(type));
}

}  // namespace engine
