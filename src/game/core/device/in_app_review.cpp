/*
 * Requests the store's review flow, launches it only when the request is granted, and opens the
 * store address from the settings if either step fails.
 */
#include "game/core/device/in_app_review.h"

#include "platform/link_opener.h"
#include "platform/platform.h"
#include "platform/services/store_review.h"
#include "engine/core/runtime.h"
#include "engine/core/signal.h"

namespace game {

using namespace engine;

void InAppReview::StartReview() {
  Device().Review().RequestFlow(Callback<bool>(*this, [](bool granted) {
    if (!granted || !Device().Review().LaunchFlow()) Device().Links().Open(Device().GetSettings().storeUrl);
  }));
}

}  // namespace game
