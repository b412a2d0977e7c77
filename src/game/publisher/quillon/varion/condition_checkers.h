#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace game {

class DeviceProps;
class UserProps;

/// The comparisons. An ordering looks at the first value only; an unknown operator is false.
class BaseConditionChecker {
 public:
  static bool TestNumeric(float propValue, std::string_view condition, const std::vector<float>& conditionValues);
  /// Blind to letter case.
  static bool TestString(const std::string& propValue, std::string_view condition,
                         const std::vector<std::string>& conditionValues);
  /// Throws `std::out_of_range` for a component that is too long for an int.
  static bool TestVersion(const std::string& propValue, std::string_view condition,
                          const std::vector<std::string>& conditionValues);
  /// The first version in the text, as three components: "v2.5-beta" gives "2.5.0".
  static std::string GetCorrectVersionString(std::string_view versionString);

 protected:
  BaseConditionChecker() = default;
};

/// A test of one property. A user property hides the device's of the same name.
class SegmentChecker : public BaseConditionChecker {
 public:
  explicit SegmentChecker(const platform::Json& data);

  bool IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const;

 private:
  /// False when the property or one of the values is not a number or a number's text.
  bool FitsAsNumber(const platform::Json& property) const;

  [[maybe_unused]] int _id;
  std::string _valueType;
  platform::Json _values;
  std::string _option;
  std::string _condition;
};

/// A test of how often an event was tracked.
class PerformedEventChecker : public BaseConditionChecker {
 public:
  explicit PerformedEventChecker(const platform::Json& data);

  bool IsFit(const UserProps& userProps) const;

 private:
  [[maybe_unused]] int _id;
  std::string _eventName;
  int _eventCountValue;
  std::string _condition;
};

/// Whom a condition or an experiment applies to: those who pass all of its tests.
class ConditionsChecker {
 public:
  /// From the "segments" and "performed_events" of a condition or an experiment.
  explicit ConditionsChecker(const platform::Json& data);

  void SetupSegmentsCheckers(const platform::Json& segmentsData);
  void SetupPerformedEventCheckers(const platform::Json& performedEventsData);
  bool IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const;

 private:
  std::vector<SegmentChecker> _segments;
  std::vector<PerformedEventChecker> _performedEvents;
};

}  // namespace game
