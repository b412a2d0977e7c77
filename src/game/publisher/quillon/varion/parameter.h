#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/json.h"
#include "game/publisher/quillon/varion/varion_config.h"

namespace game {

struct ParameterValueByCondition {
  explicit ParameterValueByCondition(const platform::Json& data);

  platform::Json Value;
  int ConditionId;
};

/// One remote key while its value is being resolved. Like every part of the document, it throws `JsonError` when it is
/// made from data that lacks a member or has an unusable one.
struct Parameter {
  explicit Parameter(const platform::Json& data);

  void SelectValueVariant(platform::Json value) { SelectedVariant = ParameterVariant(std::move(value)); }

  int Id;
  std::string Key;
  platform::Json DefaultValue;
  std::string Description;
  std::map<int, ParameterValueByCondition> ValuesByConditions;
  ParameterVariant SelectedVariant;
};

}  // namespace game
