#pragma once

#include <string>

namespace game {

/// A designer's scratch value.
struct FakeConfig {
  std::string Value;
};

}  // namespace game
