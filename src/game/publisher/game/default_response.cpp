/*
 * Builds the default remote configuration and repairs the one that was activated. The state of the
 * launch sits in one `LaunchValues` slot: worked-out values and overrides are put there first,
 * `Read` merges the resource files into a copy of the former and keeps the result as the defaults,
 * and `Amend` draws on those defaults. `Read` therefore has to run before `Amend`, or a misshapen
 * value has nothing to fall back on.
 */
#include "game/publisher/game/default_response.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "platform/content_node.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "engine/core/runtime.h"
#include "game/publisher/game/remote_keys.h"

namespace game {
namespace {

using namespace engine;
using platform::ContentError;
using platform::Json;

struct LaunchValues {
  Json added = Json::object();
  Json defaults = Json::object();
  Json overrides = Json::object();
};

void MergeFile(const std::string& file, Json& values) {
  try {
    const Json flat = platform::ParseJson(platform::ReadResource(file));
    if (!flat.is_object()) throw platform::JsonError("not a JSON object");
    for (const auto& [key, value] : flat.items()) {
      // `values` already holds the added values and those of earlier files, so a clash with either
      // stops the read.
      if (values.contains(key)) throw platform::JsonError(fmt::format("\"{}\" is given twice", key));
      values[key] = value;
    }
  } catch (const platform::JsonError& failure) {
    throw ContentError(fmt::format("{}: {}", file, failure.what()));
  }
}

/// How a service says that it has no value for a key.
bool IsBlank(const Json& value, const ValueShape& shape) {
  return value.is_null() || (value == "" && shape.kind != ValueShape::Kind::kText);
}

Json ToDocument(const Json& values) {
  Json parameters = Json::array();
  for (const auto& [key, value] : values.items()) {
    // The size is taken before the push, so ids run from 1.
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

Json DefaultResponse::Read() {
  Json values = Slot<LaunchValues>().added;
  for (const std::string& file : platform::ListResources("content/remote")) {
    if (file.ends_with(".json")) MergeFile(file, values);
  }
  Slot<LaunchValues>().defaults = values;
  return values.empty() ? Json() : ToDocument(values);
}

VarionConfig DefaultResponse::Amend(const VarionConfig& activated) {
  const auto& launch = Slot<LaunchValues>();
  // Overrides go in before the check, so a misshapen override gives way to the default and not to
  // the activated value.
  VarionConfig config = activated.With(launch.overrides);
  // Keys that `RemoteKeys` does not list pass through unchecked.
  for (const auto& [key, shape] : RemoteKeys()) {
    if (!config.HasValue(key)) continue;
    const ParameterVariant sent = config.GetValue(key);
    const auto fault = shape.FaultIn(sent.Value());
    if (!fault) continue;

    const auto usual = launch.defaults.find(key);
    const bool hasDefault = usual != launch.defaults.end();
    // A blank value without a default goes unlogged, since it counts as not sent; a blank one that
    // a default replaces is still logged.
    if (hasDefault || !IsBlank(sent.Value(), shape)) {
      platform::LogWarning(fmt::format("The remote value \"{}\"{}: its default is used", key, *fault));
    }
    config = hasDefault ? config.With({{key, *usual}}) : config.Without(key);
  }
  return config;
}

}  // namespace game
