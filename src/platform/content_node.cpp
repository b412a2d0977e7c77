/*
 * Wraps a parsed JSON tree in nodes that know their own path, so that a failure can name the file
 * and the field. `Load`, `LoadFile` and `Parse` give the root, and indexing walks down from it,
 * passing on the shared document and a longer path. A step to something missing yields an absent
 * node and does not throw; the readers then check through `Expect`, which ends in `Fail`.
 */
#include "platform/content_node.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/resources.h"

namespace platform {
namespace {

// Turns a file failure into the one error type that callers of `ContentNode` handle.
std::string ReadContent(const std::string& path) {
  try {
    return ReadFile(path);
  } catch (const FileError& failure) {
    throw ContentError(failure.what());
  }
}

// Compares as a double before narrowing, because converting a number out of range is undefined:
// 3000000000 fits a float but not an int. `lowest` is needed since `min` of a float is its
// smallest positive value.
template <typename T>
bool Fits(const Json& number) {
  const auto value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

// Nodes hold bare pointers into `root`, so it must not change once `Parse` has returned.
struct ContentNode::Document {
  std::string name;
  Json root;
};

ContentNode::ContentNode(std::shared_ptr<const Document> document, const Json* value, std::string path)
    : _document(std::move(document)), _value(value), _path(std::move(path)) {}

ContentNode ContentNode::Load(std::string_view resource) {
  return Parse(ReadContent(ResourcePath(resource)), std::string(resource));
}

ContentNode ContentNode::LoadFile(const std::string& path) {
  return Parse(ReadContent(path), path);
}

ContentNode ContentNode::Parse(std::string_view text, std::string name) {
  const auto document = std::make_shared<Document>();
  document->name = std::move(name);
  try {
    document->root = ParseJson(text);
  } catch (const JsonError& failure) {
    throw ContentError(fmt::format("{}: {}", document->name, failure.what()));
  }
  // The document is already at its final address on the heap, so the pointer to its root stays
  // good for as long as a node shares it.
  return {document, &document->root, ""};
}

ContentNode ContentNode::operator[](std::string_view member) const {
  // An absent node has absent members, so a whole chain can be followed and given a fallback at
  // its end. The path still grows, and the error names the full chain.
  if (!Exists()) return Member(member, nullptr);
  Expect(IsObject(), "an object");
  const auto found = _value->find(member);
  return Member(member, found == _value->end() ? nullptr : &*found);
}

ContentNode ContentNode::operator[](std::size_t index) const {
  if (Exists()) Expect(IsArray(), "an array");
  // An index past the end gives an absent node, as a missing member does.
  const Json* item = Exists() && index < _value->size() ? &(*_value)[index] : nullptr;
  return {_document, item, fmt::format("{}[{}]", _path, index)};
}

bool ContentNode::Has(std::string_view member) const {
  return IsObject() && _value->contains(member);
}

bool ContentNode::IsText() const {
  return Exists() && _value->is_string();
}

bool ContentNode::IsNumber() const {
  return Exists() && _value->is_number();
}

bool ContentNode::IsArray() const {
  return Exists() && _value->is_array();
}

bool ContentNode::IsObject() const {
  return Exists() && _value->is_object();
}

std::vector<ContentNode> ContentNode::Items() const {
  std::vector<ContentNode> items;
  if (!Exists()) return items;
  Expect(IsArray(), "an array");
  items.reserve(_value->size());
  for (std::size_t i = 0; i < _value->size(); ++i) items.push_back((*this)[i]);
  return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
  std::vector<std::pair<std::string, ContentNode>> members;
  if (!Exists()) return members;
  Expect(IsObject(), "an object");
  // `get_ref` gives the document's own object, not a copy, so the address of each value outlives
  // this loop.
  for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
    members.emplace_back(name, Member(name, &value));
  }
  return members;
}

std::string ContentNode::Text() const {
  Expect(IsText(), "a text");
  return _value->get<std::string>();
}

float ContentNode::Number() const {
  // `IsNumber` must come first: it is false for an absent node, whose null `_value` `Fits` would
  // follow.
  Expect(IsNumber() && Fits<float>(*_value), "a number");
  return _value->get<float>();
}

int ContentNode::Integer() const {
  // A number written as 3.0 is refused too, since the parser stores it as floating point.
  Expect(IsNumber() && _value->is_number_integer() && Fits<int>(*_value), "a whole number");
  return _value->get<int>();
}

bool ContentNode::Flag() const {
  Expect(Exists() && _value->is_boolean(), "true or false");
  return _value->get<bool>();
}

std::vector<float> ContentNode::Numbers(std::size_t count) const {
  // An absent node fails here, whereas `Items` and `Texts` take it as empty.
  Expect(IsArray() && _value->size() == count, fmt::format("an array of {} numbers", count));
  std::vector<float> numbers;
  numbers.reserve(count);
  for (const ContentNode& item : Items()) numbers.push_back(item.Number());
  return numbers;
}

std::vector<std::string> ContentNode::Texts() const {
  std::vector<std::string> texts;
  for (const ContentNode& item : Items()) texts.push_back(item.Text());
  return texts;
}

void ContentNode::AllowOnly(const std::vector<std::string_view>& members) const {
  for (const auto& [name, member] : Members()) {
    // Fails on the member, not on this node, so that the message carries the path of the unknown
    // field.
    if (std::find(members.begin(), members.end(), name) == members.end()) member.Fail("is not a known field");
  }
}

void ContentNode::Fail(std::string_view why) const {
  // A default-constructed node has no document to name.
  std::string message = _document ? _document->name + ": " : "";
  if (!_path.empty()) message += _path + ": ";
  throw ContentError(message.append(why));
}

ContentNode ContentNode::Member(std::string_view name, const Json* value) const {
  // The root's path is empty and takes no dot: "walls" comes first, and "height" under "walls[2]"
  // gives "walls[2].height".
  return {_document, value, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", name)};
}

// Absence is reported before a wrong type. `matches` is worked out before this call, so the
// caller's condition must itself cope with an absent node.
void ContentNode::Expect(bool matches, std::string_view kind) const {
  if (!Exists()) Fail("is missing");
  if (!matches) Fail(fmt::format("must be {}", kind));
}

}  // namespace platform
