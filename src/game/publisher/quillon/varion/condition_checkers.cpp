#include "game/publisher/quillon/varion/condition_checkers.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <fmt/core.h>

#include "game/publisher/quillon/core/device_props.h"
#include "game/publisher/quillon/core/json_members.h"
#include "game/publisher/quillon/core/json_values.h"
#include "game/publisher/quillon/core/user_props.h"

namespace game {
namespace {

using platform::Json;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNotSet = "not_set";

template <class T>
bool Compare(const T& property, std::string_view condition, const std::vector<T>& values) {
  if (values.empty()) return false;
  if (condition == "<") return property < values.front();
  if (condition == "<=") return property <= values.front();
  if (condition == ">") return property > values.front();
  if (condition == ">=") return property >= values.front();
  const bool listed = std::ranges::find(values, property) != values.end();
  return (condition == "=" && listed) || (condition == "!=" && !listed);
}

std::array<std::string_view, 3> VersionComponents(std::string_view text) {
  std::array<std::string_view, 3> components{"0", "0", "0"};
  text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
  for (std::string_view& component : components) {
    const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
    if (digits.empty()) break;
    component = digits;
    text.remove_prefix(digits.size());
    if (!text.starts_with('.')) break;
    text.remove_prefix(1);
  }
  return components;
}

std::array<int, 3> ReadVersion(const std::string& text) {
  std::array<int, 3> version{};
  std::ranges::transform(VersionComponents(text), version.begin(),
                         [](std::string_view digits) { return std::stoi(std::string(digits)); });
  return version;
}

}  // namespace

bool BaseConditionChecker::TestNumeric(float propValue, std::string_view condition,
                                       const std::vector<float>& conditionValues) {
  return Compare(propValue, condition, conditionValues);
}

bool BaseConditionChecker::TestString(const std::string& propValue, std::string_view condition,
                                      const std::vector<std::string>& conditionValues) {
  const std::string property = ToLower(propValue);
  const auto equals = [&](const std::string& value) { return property == ToLower(value); };
  const auto contains = [&](const std::string& value) { return property.find(ToLower(value)) != std::string::npos; };
  if (condition == "=") return std::ranges::any_of(conditionValues, equals);
  if (condition == "!=") return std::ranges::none_of(conditionValues, equals);
  if (condition == "contains") return std::ranges::any_of(conditionValues, contains);
  return condition == "not_contains" && std::ranges::none_of(conditionValues, contains);
}

bool BaseConditionChecker::TestVersion(const std::string& propValue, std::string_view condition,
                                       const std::vector<std::string>& conditionValues) {
  std::vector<std::array<int, 3>> versions;
  std::ranges::transform(conditionValues, std::back_inserter(versions), ReadVersion);
  return Compare(ReadVersion(propValue), condition, versions);
}

std::string BaseConditionChecker::GetCorrectVersionString(std::string_view versionString) {
  const auto [major, minor, build] = VersionComponents(versionString);
  return fmt::format("{}.{}.{}", major, minor, build);
}

SegmentChecker::SegmentChecker(const Json& data)
    : _id(IntMember(data, "id")),
      _valueType(TextMember(data, "type")),
      _values(Member(data, "value").is_null() ? Json() : ArrayMember(data, "value")),
      _option(TextMember(data, "option")),
      _condition(TextMember(data, "condition")) {}

bool SegmentChecker::IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const {
  const Json device = deviceProps.GetPropsDictionary();
  const Json& properties = userProps.UserProperties().contains(_option) ? userProps.UserProperties() : device;
  if (_condition == "set") return properties.contains(_option);
  if (_condition == kNotSet) return !properties.contains(_option);

  const Json property = OptionalMember(properties, _option);
  if (_condition.empty() || _values.empty() || property.is_null()) return false;
  if (_valueType == "numeric") return FitsAsNumber(property);

  std::vector<std::string> texts;
  for (const Json& value : _values) texts.push_back(ToText(value));
  if (_valueType == "string") return TestString(ToText(property), _condition, texts);
  return _valueType == "version" && TestVersion(ToText(property), _condition, texts);
}

bool SegmentChecker::FitsAsNumber(const Json& property) const {
  std::vector<float> numbers;
  for (const Json& value : _values) {
    const auto number = ToFloat(value);
    if (!number) return false;
    numbers.push_back(*number);
  }
  const auto number = ToFloat(property);
  return number && TestNumeric(*number, _condition, numbers);
}

PerformedEventChecker::PerformedEventChecker(const Json& data)
    : _id(IntMember(data, "id")),
      _eventName(TextMember(data, "name")),
      _eventCountValue(IntMember(data, "count")),
      _condition(TextMember(data, "condition")) {}

bool PerformedEventChecker::IsFit(const UserProps& userProps) const {
  const auto count = ToFloat(OptionalMember(userProps.EventCounters(), _eventName));
  if (_condition == kNotSet) return !count;
  return count && TestNumeric(*count, _condition, {static_cast<float>(_eventCountValue)});
}

ConditionsChecker::ConditionsChecker(const Json& data) {
  SetupSegmentsCheckers(ArrayMember(data, "segments"));
  SetupPerformedEventCheckers(ArrayMember(data, "performed_events"));
}

void ConditionsChecker::SetupSegmentsCheckers(const Json& segmentsData) {
  for (const Json& segment : segmentsData) _segments.emplace_back(segment);
}

void ConditionsChecker::SetupPerformedEventCheckers(const Json& performedEventsData) {
  for (const Json& event : performedEventsData) _performedEvents.emplace_back(event);
}

bool ConditionsChecker::IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const {
  return std::ranges::all_of(_segments, [&](const auto& segment) { return segment.IsFit(deviceProps, userProps); }) &&
         std::ranges::all_of(_performedEvents, [&](const auto& event) { return event.IsFit(userProps); });
}

}  // namespace game
