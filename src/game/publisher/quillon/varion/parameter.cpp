/*
 * Turns one entry of the parameter list into an object whose selected value starts as the default
 * and whose conditional values are found by condition id.
 */
#include "game/publisher/quillon/varion/parameter.h"

#include "game/publisher/quillon/core/json_members.h"

namespace game {

using platform::Json;

ParameterValueByCondition::ParameterValueByCondition(const Json& data)
    : Value(OptionalMember(data, "value")), ConditionId(IntMember(data, "condition_id")) {}

// SelectedVariant copies DefaultValue, so DefaultValue has to stay declared before it.
Parameter::Parameter(const Json& data)
    : Id(IntMember(data, "id")),
      Key(TextMember(data, "key")),
      DefaultValue(OptionalMember(data, "value")),
      Description(TextMember(data, "description")),
      SelectedVariant(DefaultValue) {
  for (const auto& value : ReadEach<ParameterValueByCondition>(ArrayMember(data, "conditions"))) {
    // emplace refuses a repeated id, so list order does not silently decide which value holds.
    if (!ValuesByConditions.emplace(value.ConditionId, value).second) {
      throw platform::JsonError("a parameter has two values for one condition");
    }
  }
}

}  // namespace game
