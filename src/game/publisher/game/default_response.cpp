#include "game/publisher/game/default_response.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "platform/content_node.h"
#include "platform/json.h"
#include "platform/resources.h"
#include "engine/core/runtime.h"

namespace game {
namespace {

using namespace engine;
using platform::ContentError;
using platform::Json;

struct LaunchValues {
  Json added = Json::object();
  Json overrides = Json::object();
};

void MergeFile(const std::string& file, Json& values) {
  try {
    const Json flat = platform::ParseJson(platform::ReadResource(file));
    if (!flat.is_object()) throw platform::JsonError("not a JSON object");
    for (const auto& [key, value] : flat.items()) {
      if (values.contains(key)) throw platform::JsonError(fmt::format("\"{}\" is given twice", key));
      values[key] = value;
    }
  } catch (const platform::JsonError& failure) {
    throw ContentError(fmt::format("{}: {}", file, failure.what()));
  }
}

Json ToDocument(const Json& values) {
  Json parameters = Json::array();
  for (const auto& [key, value] : values.items()) {
    parameters.push_back({{"id", parameters.size() + 1},
                          {"key", key},
                          {"value", value},
                          {"description", nullptr},
                          {"conditions", Json::array()}});
  }
  return {{"remote_config", {{"parameters", std::move(parameters)}, {"conditions", Json::array()}}},
          {"experiments", Json::array()}};
}

}  // namespace

void DefaultResponse::AddValues(const Json& flat) {
  Slot<LaunchValues>().added.update(flat);
}

void DefaultResponse::Override(const Json& flat) {
  if (!flat.is_object()) throw platform::JsonError("remote values must be a JSON object");
  Slot<LaunchValues>().overrides.update(flat);
}

const Json& DefaultResponse::Overrides() {
  return Slot<LaunchValues>().overrides;
}

Json DefaultResponse::Read() {
  Json values = Slot<LaunchValues>().added;
  for (const std::string& file : platform::ListResources("content/remote")) {
    if (file.ends_with(".json")) MergeFile(file, values);
  }
  return values.empty() ? Json() : ToDocument(values);
}

}  // namespace game
