/*
 * Keeps the furniture choices as one JSON text in `Saves::InteriorDataSave`: an object whose
 * single member lists pairs of selection id and item id. Nothing is cached, so each save or load
 * parses the whole text, and a save writes the whole list back. The text is emptied when a house
 * ends, through the listener registered here, or by a direct call to `DeleteData`.
 */
#include "game/building/framework/interior_data_save.h"

#include <algorithm>
#include <vector>

#include "platform/json.h"
#include "game/core/events/custom_logger.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kListMember = "InteriorDataElementsList";

struct InteriorDataElement {
  std::string SelectId;
  std::string ItemID;
};
using InteriorDataElements = std::vector<InteriorDataElement>;

/// A damaged record is logged and counts as no choices.
InteriorDataElements ReadChoices() {
  const std::string& text = Saves::InteriorDataSave().Value();
  // Empty text is what `DeleteData` leaves behind, so it means no choices and is not treated as
  // damage.
  if (text.empty()) return {};
  try {
    const platform::Json record = platform::ParseJson(text);
    // The list is local to the `try`: an element that throws halfway discards those already read
    // as well.
    InteriorDataElements choices;
    for (const auto& element : record.at(kListMember))
      choices.push_back({element.at("SelectId"), element.at("ItemID")});
    return choices;
  } catch (const std::exception& error) {
    CustomLogger::Instance()->LogException("", error);
    // Clearing the record keeps the same damage from being parsed and logged again on the next
    // read.
    Saves::InteriorDataSave().SetValue("");
    return {};
  }
}

void WriteChoices(const InteriorDataElements& choices) {
  platform::Json list = platform::Json::array();
  for (const auto& choice : choices) list.push_back({{"SelectId", choice.SelectId}, {"ItemID", choice.ItemID}});
  Saves::InteriorDataSave().SetValue(platform::DumpJson({{kListMember, list}}));
}

}  // namespace

void InteriorDataSave::SaveData(const std::string& selectID, const std::string& itemID) {
  InteriorDataElements choices = ReadChoices();
  if (std::ranges::find(choices, selectID, &InteriorDataElement::SelectId) != choices.end()) return;
  choices.push_back({selectID, itemID});
  WriteChoices(choices);
}

Ref<ItemSelectObject> InteriorDataSave::Load(const std::string& selectID) const {
  const InteriorDataElements choices = ReadChoices();
  const auto choice = std::ranges::find(choices, selectID, &InteriorDataElement::SelectId);
  if (choice == choices.end()) return {};
  for (const auto& item : dataContainer.itemSelectObjects) {
    // Matching goes by item id, not position, so reordering the container does not change a stored
    // choice.
    if (item->ItemID() == choice->ItemID) return item;
  }
  return {};
}

void InteriorDataSave::DeleteData() {
  Saves::InteriorDataSave().SetValue("");
}

void InteriorDataSave::OnEnable() {
  EventManager::StartListening(events::kOnEndBuildManager, *this, &InteriorDataSave::DeleteData);
}

void InteriorDataSave::OnDisable() {
  EventManager::StopListening(*this);
}

}  // namespace game
