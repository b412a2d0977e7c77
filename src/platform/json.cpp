#include "platform/json.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace platform {
namespace {

std::string DescribePosition(std::string_view text, std::size_t bytesRead) {
  const std::string_view before = text.substr(0, bytesRead > 0 ? bytesRead - 1 : 0);
  const std::size_t lineStart = before.rfind('\n') + 1;
  return fmt::format("line {}, column {}", std::count(before.begin(), before.end(), '\n') + 1,
                     before.size() - lineStart + 1);
}

/// Builds the value as the library reads it. The library's own builder searches an object for every member that it
/// adds, which takes minutes for a few megabytes of members, and it has no limit on depth.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  explicit Builder(std::string_view text) : _text(text) {}

  Json TakeValue() { return std::move(_open.front().values.front()); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_array(std::size_t /*size*/) override { return Open(); }
  bool end_array() override { return Add(Close().values); }
  bool start_object(std::size_t /*size*/) override { return Open(); }

  bool key(string_t& name) override {
    _open.back().names.push_back(std::move(name));
    return true;
  }

  /// A name given twice keeps its first place and takes its last value.
  bool end_object() override {
    auto [names, values] = Close();
    Json::object_t members;
    members.reserve(names.size());
    std::unordered_map<std::string_view, Json*> places;
    for (std::size_t i = 0; i < names.size(); ++i) {
      Json*& place = places[names[i]];
      if (place == nullptr) place = &members.emplace_back(names[i], nullptr).second;
      *place = std::move(values[i]);
    }
    return Add(std::move(members));
  }

  bool parse_error(std::size_t position, const std::string& /*token*/, const Json::exception& /*error*/) override {
    throw JsonError("not valid JSON at " + DescribePosition(_text, position));
  }

 private:
  struct Container {
    std::vector<std::string> names;
    Json::array_t values;
  };

  bool Add(Json value) {
    _open.back().values.push_back(std::move(value));
    return true;
  }

  /// Copying, comparing and dumping a value recurse, so its depth is limited.
  bool Open() {
    if (_open.size() > kMaxJsonDepth) throw JsonError(fmt::format("JSON nested deeper than {} levels", kMaxJsonDepth));
    _open.emplace_back();
    return true;
  }

  Container Close() {
    Container closed = std::move(_open.back());
    _open.pop_back();
    return closed;
  }

  std::string_view _text;
  std::vector<Container> _open = std::vector<Container>(1);  ///< The first holds the whole value.
};

}  // namespace

Json ParseJson(std::string_view text) {
  Builder builder(text);
  Json::sax_parse(text, &builder);
  return builder.TakeValue();
}

std::string DumpJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
