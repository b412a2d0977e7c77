#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json_fwd.h"

namespace platform {

/// One line that names the file and the field: "content/houses/hut.json: walls[2].height: must be a number".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A place in a JSON description. Cheap to copy; keeps its file alive. Every failure throws `ContentError`.
///
/// Asking for a member that is not there gives an absent node: reading one gives the fallback if there is one and fails
/// otherwise. A value of the wrong type fails either way.
class ContentNode {
 public:
  /// An absent node.
  ContentNode() = default;

  /// Reads a resource, such as "content/houses/hut.json".
  static ContentNode Load(std::string_view resource);
  static ContentNode LoadFile(const std::string& path);
  /// `name` stands for the file in errors.
  static ContentNode Parse(std::string_view text, std::string name);

  ContentNode operator[](std::string_view member) const;
  ContentNode operator[](std::size_t index) const;

  bool Exists() const { return _value != nullptr; }
  bool Has(std::string_view member) const;
  bool IsArray() const;

  /// The items of an array; none for an absent node.
  std::vector<ContentNode> Items() const;
  /// The members of an object in file order; none for an absent node.
  std::vector<std::pair<std::string, ContentNode>> Members() const;

  std::string Text() const;
  std::string Text(std::string_view fallback) const { return Exists() ? Text() : std::string(fallback); }
  float Number() const;
  float Number(float fallback) const { return Exists() ? Number() : fallback; }
  int Integer() const;
  int Integer(int fallback) const { return Exists() ? Integer() : fallback; }
  bool Flag() const;
  bool Flag(bool fallback) const { return Exists() ? Flag() : fallback; }
  /// An array of exactly `count` numbers.
  std::vector<float> Numbers(std::size_t count) const;
  /// An array of texts; none for an absent node.
  std::vector<std::string> Texts() const;

  /// The value paired with this node's text: `node.Choice<Roof>({{"gable", Roof::kGable}, {"hip", Roof::kHip}})`.
  template <typename T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string text = Text();
    std::string names;
    for (const auto& [name, value] : choices) {
      if (name == text) return value;
      names.append(names.empty() ? "" : ", ").append(name);
    }
    Fail("must be one of " + names);
  }

  /// Fails at the first member that is not listed, so that a misspelt one is not silently ignored.
  void AllowOnly(const std::vector<std::string_view>& members) const;
  [[noreturn]] void Fail(std::string_view why) const;

 private:
  struct Document;

  ContentNode(std::shared_ptr<const Document> document, const Json* value, std::string path);
  ContentNode Member(std::string_view name, const Json* value) const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsObject() const;
  void Expect(bool matches, std::string_view kind) const;

  std::shared_ptr<const Document> _document;
  const Json* _value = nullptr;
  std::string _path;
};

}  // namespace platform
