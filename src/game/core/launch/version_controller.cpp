/*
 * Saves the running version when it differs from the stored one, and reports a session with no
 * stored version or session count as the first.
 */
#include "game/core/launch/version_controller.h"

#include "platform/build_info.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/events_analytics.h"

namespace game {

void VersionController::OnCreate() {
  PrefsString& version = Saves::ApplicationVersion();
  // Must be read before the version is written below.
  const bool firstSession = version.Value().empty() && Preferences().GetInt(stored::kSessionCounter) == 0;
  if (version.Value() != platform::Version()) version.SetValue(platform::Version());
  if (firstSession) EventsAnalytics::Instance()->SessionFirst();
}

}  // namespace game
