#pragma once

#include "platform/json_fwd.h"
#include "game/publisher/quillon/varion/varion_config.h"

namespace game {

/// The application's resource "Varion/DefaultResponse": the configuration document that serves when no service does.
/// Its values are written by hand in content/remote/, as flat JSON objects of remote keys, one file to a topic.
class DefaultResponse {
 public:
  /// Adds a flat object of values that are worked out from other content. Call it before the configuration is fetched.
  static void AddValues(const platform::Json& flat);

  /// For tools and tests: values that hold for this launch, whatever the default or a stored copy says. They are never
  /// stored. Call it before the configuration is fetched. Throws `JsonError` unless `flat` is an object.
  static void Override(const platform::Json& flat);

  /// Null when there are no values. Throws `ContentError` for a file that is not an object or a key given twice.
  static platform::Json Read();

  /// What the game plays with: `activated` with the overrides laid over it. A value that does not have the shape
  /// that `RemoteKeys` asks for is logged, and the default that was `Read` takes its place; without one the key goes.
  static VarionConfig Amend(const VarionConfig& activated);
};

}  // namespace game
