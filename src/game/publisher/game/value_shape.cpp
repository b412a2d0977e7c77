/*
 * Checks a remote JSON value against a tree of shapes and describes the first mismatch. `FaultIn`
 * is the way in; `Check` picks the test by kind, and lists and records call `Check` again for
 * their parts. An empty `Fault` means that the value fits. Each level puts its own step in front
 * of the message from below, so the result reads as a path from the outermost value.
 */
#include "game/publisher/game/value_shape.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/json.h"
#include "game/publisher/quillon/core/json_values.h"

namespace game {
namespace {

using platform::Json;
using Fault = std::optional<std::string>;
using enum ValueShape::Kind;

// In bytes, and a `double` because it goes into `max`, which number ranges and lengths share.
constexpr double kLongestText = 500;

Fault Check(const ValueShape& shape, const Json& value);

Fault CheckNumber(const ValueShape& shape, const Json& value) {
  // For a whole number `ToLong` serves only as a test; the range is then checked on the `double`.
  const std::optional<double> number = shape.kind == kInteger && !ToLong(value) ? std::nullopt : ToDouble(value);
  // The zero exception lies outside the range: with `Tuning(5, 10)`, 0 and 7 fit but 3 does not.
  if (number && ((*number >= shape.min && *number <= shape.max) || (*number == 0 && shape.allowsZero))) return {};
  return fmt::format(" is not a {}number from {} to {}", shape.kind == kInteger ? "whole " : "", shape.min, shape.max);
}

Fault CheckText(const ValueShape& shape, const Json& value) {
  if (value.is_structured() || value.is_null()) return " is not a text";
  // Numbers and flags are accepted too, and judged by the text they convert to.
  const std::string text = ToText(value);
  if (static_cast<double>(text.size()) > shape.max) return fmt::format(" is longer than {} bytes", shape.max);
  // Without words any text within the length fits; with them the match is exact, including case.
  if (shape.words.empty() || std::ranges::count(shape.words, text) > 0) return {};
  return fmt::format(" is none of {}", fmt::join(shape.words, ", "));
}

Fault CheckList(const ValueShape& shape, const Json& list) {
  if (!list.is_array()) return " is not a list";
  if (static_cast<double>(list.size()) > shape.max) return fmt::format(" has more than {} items", shape.max);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A list shape must have one part, which `List` supplies. For a bad Cost in the third item,
    // `CheckRecord` returns ".Cost is not ..." and this line makes it "[2].Cost is not ...".
    if (const Fault fault = Check(shape.parts.front().shape, list[i])) return fmt::format("[{}]{}", i, *fault);
  }
  return {};
}

Fault CheckRecord(const ValueShape& shape, const Json& record) {
  if (!record.is_object()) return " is not a record";
  for (const auto& [name, memberShape] : shape.parts) {
    const auto member = record.find(name);
    // A shape therefore cannot demand a member, and members that it does not name are never looked
    // at.
    if (member == record.end() || member->is_null()) continue;
    if (const Fault fault = Check(memberShape, *member)) return fmt::format(".{}{}", name, *fault);
  }
  return {};
}

Fault Check(const ValueShape& shape, const Json& value) {
  switch (shape.kind) {
    case kFlag: return ToBool(value) ? Fault() : " is not true or false";
    case kInteger:
    case kNumber: return CheckNumber(shape, value);
    case kText: return CheckText(shape, value);
    case kList: return CheckList(shape, value);
    case kRecord: return CheckRecord(shape, value);
  }
  return {};
}

}  // namespace

ValueShape ValueShape::Flag() {
  return {.kind = kFlag};
}

ValueShape ValueShape::Integer(double min, double max) {
  return {.kind = kInteger, .min = min, .max = max};
}

ValueShape ValueShape::Number(double min, double max) {
  return {.kind = kNumber, .min = min, .max = max};
}

ValueShape ValueShape::Tuning(double min, double max) {
  return {.kind = kNumber, .min = min, .max = max, .allowsZero = true};
}

ValueShape ValueShape::Text() {
  return OneOf({});
}

ValueShape ValueShape::OneOf(std::vector<std::string_view> words) {
  return {.kind = kText, .max = kLongestText, .words = std::move(words)};
}

ValueShape ValueShape::List(ValueShape item, std::size_t longest) {
  return {.kind = kList, .max = static_cast<double>(longest), .parts = {{"", std::move(item)}}};
}

ValueShape ValueShape::Record(std::vector<NamedShape> members) {
  return {.kind = kRecord, .parts = std::move(members)};
}

Fault ValueShape::FaultIn(const Json& value) const {
  // Flags, numbers and texts have no parts, so a string meant for them is checked as it stands.
  // Only the outermost value is unpacked from text: a list inside a record has to be a real JSON
  // array.
  if (!value.is_string() || parts.empty()) return Check(*this, value);
  try {
    return Check(*this, platform::ParseJson(value.get_ref<const std::string&>()));
  } catch (const platform::JsonError& error) {
    // Text that does not parse becomes a fault like any other, so the parser's exception does not
    // reach the caller.
    return fmt::format(" is {}", error.what());
  }
}

}  // namespace game
