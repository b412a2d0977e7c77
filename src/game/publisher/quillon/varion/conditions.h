#pragma once

#include <string>
#include <vector>

#include "game/publisher/quillon/varion/condition_checkers.h"
#include "game/publisher/quillon/varion/parameter.h"

namespace game {

class Condition {
 public:
  explicit Condition(const platform::Json& data);

  bool IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const {
    return _conditionsChecker.IsFit(deviceProps, userProps);
  }

  int Id;
  std::string Name;
  int Priority;

 private:
  ConditionsChecker _conditionsChecker;
};

class ConditionsResolver {
 public:
  explicit ConditionsResolver(const platform::Json& conditionsData);

  /// Gives each parameter its value for the fitting condition of highest priority; of equals, the document's first.
  void ResolveConditions(std::vector<Parameter>& parameters) const;

 private:
  std::vector<Condition> _conditions;
};

}  // namespace game
