#include "game/publisher/quillon/varion/conditions.h"

#include <algorithm>
#include <functional>

#include "game/publisher/quillon/core/json_members.h"
#include "game/publisher/quillon/core/quillon.h"

namespace game {

using platform::Json;

Condition::Condition(const Json& data)
    : Id(IntMember(data, "id")),
      Name(TextMember(data, "name")),
      Priority(IntMember(data, "priority")),
      _conditionsChecker(data) {}

ConditionsResolver::ConditionsResolver(const Json& conditionsData) : _conditions(ReadEach<Condition>(conditionsData)) {
  std::ranges::stable_sort(_conditions, std::greater(), &Condition::Priority);
}

void ConditionsResolver::ResolveConditions(std::vector<Parameter>& parameters) const {
  for (Parameter& parameter : parameters) {
    const auto chosen = std::ranges::find_if(_conditions, [&](const Condition& condition) {
      return parameter.ValuesByConditions.contains(condition.Id) &&
             condition.IsFit(Quillon::DeviceProps(), Quillon::UserProps());
    });
    if (chosen != _conditions.end()) parameter.SelectValueVariant(parameter.ValuesByConditions.at(chosen->Id).Value);
  }
}

}  // namespace game
