#include "game/economy/offers.h"

#include "game/publisher/game/remote_records.h"

namespace game {

using platform::Json;

namespace {

PhaseOffer ReadOffer(const Json& offer) {
  return {static_cast<PhaseOfferAccessType>(IntegerMember(offer, "Type")), TextMember(offer, "ItemId"),
          IntegerMember(offer, "Cost")};
}

PhaseOfferPlacement ReadPlacement(const Json& placement) {
  return {TextMember(placement, "ID"), TextMember(placement, "LandID"),
          ReadList(MemberOf(placement, "Entries"), ReadOffer)};
}

LandMechanic ReadMechanic(const Json& mechanic) {
  return {TextMember(mechanic, "Id"), ReadList(MemberOf(mechanic, "Items"), ReadOffer)};
}

MetaObjects ReadLand(const Json& land) {
  return {TextMember(land, "LandId"), ReadList(MemberOf(land, "Mechanics"), ReadMechanic)};
}

}  // namespace

std::vector<PhaseOfferPlacement> RemotePhaseOfferPlacements() {
  return ReadRemoteList(PhaseOfferPlacement::kRemoteKey, ReadPlacement);
}

std::vector<MetaObjects> RemoteMetaObjects() {
  return ReadRemoteList(MetaObjects::kRemoteKey, ReadLand);
}

}  // namespace game
