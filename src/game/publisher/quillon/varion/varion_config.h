#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json_fwd.h"

namespace game {

/// One remote value. A conversion that fails gives false, the empty text or 0.
class ParameterVariant {
 public:
  explicit ParameterVariant(platform::Json value);

  const platform::Json& Value() const { return *_value; }
  bool BoolValue() const;
  /// An object or an array gives its JSON text.
  std::string StringValue() const;
  double DoubleValue() const;
  std::int64_t LongValue() const;

 private:
  std::shared_ptr<const platform::Json> _value;
};

/// The activated remote configuration. It never changes, and copies are cheap. Most readers want "remote_values.h".
class VarionConfig {
 public:
  using Values = std::map<std::string, ParameterVariant, std::less<>>;

  explicit VarionConfig(Values values = {});

  bool HasValue(std::string_view key) const;
  /// The integer 0 for a key that it does not hold.
  ParameterVariant GetValue(std::string_view key) const;

  /// A copy in which the members of a flat JSON object are added or take the place of those of the same key.
  VarionConfig With(const platform::Json& flat) const;
  VarionConfig Without(std::string_view key) const;

 private:
  std::shared_ptr<const Values> _parametersMap;
};

}  // namespace game
