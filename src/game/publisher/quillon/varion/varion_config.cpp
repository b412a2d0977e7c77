/*
 * Keeps values behind shared pointers to constant data, so copies share them, and With and Without
 * build a new map while other holders keep theirs.
 */
#include "game/publisher/quillon/varion/varion_config.h"

#include <utility>

#include "platform/json.h"
#include "game/publisher/quillon/core/json_values.h"

namespace game {

using platform::Json;

ParameterVariant::ParameterVariant(Json value) : _value(std::make_shared<const Json>(std::move(value))) {}

bool ParameterVariant::BoolValue() const {
  return ToBool(*_value).value_or(false);
}

std::string ParameterVariant::StringValue() const {
  return ToText(*_value);
}

double ParameterVariant::DoubleValue() const {
  return ToDouble(*_value).value_or(0);
}

std::int64_t ParameterVariant::LongValue() const {
  return ToLong(*_value).value_or(0);
}

VarionConfig::VarionConfig(Values values) : _parametersMap(std::make_shared<const Values>(std::move(values))) {}

bool VarionConfig::HasValue(std::string_view key) const {
  return _parametersMap->contains(key);
}

ParameterVariant VarionConfig::GetValue(std::string_view key) const {
  const auto found = _parametersMap->find(key);
  // The caller can convert the result without a test, but only HasValue tells a missing key from a
  // stored 0.
  return found != _parametersMap->end() ? found->second : ParameterVariant(0);
}

VarionConfig VarionConfig::With(const Json& flat) const {
  Values values = *_parametersMap;
  // Holding a = 1, a flat object with a = 2 and b = 3 gives a = 2 and b = 3.
  for (const auto& [key, value] : flat.items()) values.insert_or_assign(key, ParameterVariant(value));
  return VarionConfig(std::move(values));
}

VarionConfig VarionConfig::Without(std::string_view key) const {
  Values values = *_parametersMap;
  // Erasing by a string_view needs C++23, hence the string.
  values.erase(std::string(key));
  return VarionConfig(std::move(values));
}

}  // namespace game
