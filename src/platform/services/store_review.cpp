/*
 * Answers a review request with a refusal, posted so that it arrives from `DeliverCallbacks` and
 * not from inside the request.
 */
#include "platform/services/store_review.h"

#include <utility>

#include "platform/log.h"

namespace platform {

void LocalStoreReview::RequestFlow(std::function<void(bool granted)> onDone) {
  LogInfo("Store review: requested, but there is no store");
  Post([onDone = std::move(onDone)] { onDone(false); });
}

}  // namespace platform
