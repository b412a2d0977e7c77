/*
 * Turns two remote JSON lists into offer records, reading nested lists with one function per level
 * down to the single offer.
 */
#include "game/economy/offers.h"

#include "game/publisher/game/remote_records.h"

namespace game {

using platform::Json;

namespace {

PhaseOffer ReadOffer(const Json& offer) {
  // The number is the enumerator's position, 0 for FREE, 1 for COIN and 2 for ADS, so reordering
  // the enumerators changes the meaning of the remote data.
  return {static_cast<PhaseOfferAccessType>(IntOrZero(offer, "Type")), TextOrEmpty(offer, "ItemId"),
          IntOrZero(offer, "Cost")};
}

PhaseOfferPlacement ReadPlacement(const Json& placement) {
  // Values are matched to fields by position; swapping ID and LandID in the struct would still
  // compile.
  return {TextOrEmpty(placement, "ID"), TextOrEmpty(placement, "LandID"),
          ReadList(OptionalMember(placement, "Entries"), ReadOffer)};
}

LandMechanic ReadMechanic(const Json& mechanic) {
  return {TextOrEmpty(mechanic, "Id"), ReadList(OptionalMember(mechanic, "Items"), ReadOffer)};
}

MetaObjects ReadLand(const Json& land) {
  return {TextOrEmpty(land, "LandId"), ReadList(OptionalMember(land, "Mechanics"), ReadMechanic)};
}

}  // namespace

std::vector<PhaseOfferPlacement> RemotePhaseOfferPlacements() {
  return ReadRemoteList(PhaseOfferPlacement::kRemoteKey, ReadPlacement);
}

std::vector<MetaObjects> RemoteMetaObjects() {
  return ReadRemoteList(MetaObjects::kRemoteKey, ReadLand);
}

}  // namespace game
