#pragma once

#include "platform/json_fwd.h"
#include "engine/async/task.h"
#include "game/publisher/quillon/varion/varion_config.h"

namespace game {

/// Remote configuration with conditions and experiments. A launch calls these in the order they are declared.
class Varion {
 public:
  /// Only logs an error when the core is not initialised.
  static void Initialize();
  /// The document to use when neither the service nor a stored copy can serve; null for none.
  static void SetDefaultResponse(platform::Json defaultResponse);

  /// Leaves a document in the store and gives it: the stored one while it is at most `cacheDuration` seconds old, else
  /// the service's, else the stored one after all, else the default, stored as if it had been fetched. A document whose
  /// parameters cannot be read counts as none. Throws when there is none at all.
  static engine::TaskOf<platform::Json> FetchConfig(int cacheDuration);

  /// Resolves the stored copy for this player and reports new experiment picks. A fault in the conditions or the
  /// experiments is logged and leaves the values as they stand by then. Throws without a stored copy, without its
  /// "remote_config", or when two parameters share a key.
  static engine::TaskOf<VarionConfig> Activate();
};

}  // namespace game
