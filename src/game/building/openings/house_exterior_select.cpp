/*
 * Waits for the player to pick a look, then fits that look into the doors and windows and flies
 * them in. The pick arrives as an event whose item holds the models, and each slot installs its
 * own and saves it. The pieces then grow at their start points, one shortly after another, and
 * move to the places they stood in. The landing of the last one ends the phase.
 */
#include "game/building/openings/house_exterior_select.h"

#include <array>
#include <utility>

#include "engine/tween/tween.h"
#include "game/core/audio/sound_system.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"
#include "game/core/looks/land.h"
#include "game/ui/choice/pick.h"

namespace game {

using namespace engine;

constexpr std::array kPickEvents{events::kSelectedExteriorDoor, events::kSelectedExteriorWindow};
constexpr float kGrowTime = 0.3F;
constexpr float kPieceInterval = 0.2F;

void OpeningSlot::Install(const ObjectTemplate& look, SoundEvents sound) {
  Object& slot = GetObject();
  _skin = look.Instantiate(slot, slot.Position(), slot.Rotation());
  _defaultSkin->SetActive(false);
  SaveLook(slot, _idSave, look);
  SoundSystem::TryPlayOneShot(sound);
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

void Door::OnSelectDoor(const ItemSelectWindows& item) {
  Install(item.PrefDoor(), SoundEvents::DOOR_INSTALLATION);
}

void Window::OnSelectWindow(const ItemSelectWindows& item) {
  Install(_isSmallWindow ? item.PrefSmallWindow() : item.PrefWindow(), SoundEvents::WINDOW_INSTALLATION);
}

void HouseExteriorSelect::Init(CompleteCallback callback) {
  for (const auto event : kPickEvents) EventManager::StartListening(event, *this, &HouseExteriorSelect::OnSelected);
  BuildPhase::Init(std::move(callback));
  AskForChoice(_dataAssets);
}

void HouseExteriorSelect::OnSelected(const EventData& item) {
  const auto look = item.As<ItemSelectWindows>();
  // An event with another kind of item is ignored, and listening goes on.
  if (!look) return;
  for (const auto& piece : _objects) {
    if (const auto window = piece->Find<Window>()) {
      window->OnSelectWindow(*look);
    } else if (const auto door = piece->Find<Door>()) {
      door->OnSelectDoor(*look);
    }
  }
  // Without this, a second pick would install models again and start a second flight.
  EventManager::StopListening(*this);
  StartRoutine(FlyIn());
}

Task HouseExteriorSelect::FlyIn() {
  std::vector<Vec3> places;
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    Object& piece = *_objects[i];
    places.push_back(piece.Position());
    // The final place has to be read before this move overwrites it. There must be a start point
    // for each piece, as `at` throws otherwise.
    piece.SetPosition(_startPoints.at(i)->Position());
    piece.SetLocalScale(_startScale);
    piece.SetActive(true);
  }
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    StartRoutine(FlyPiece(_objects[i], places[i]));
    // Flights overlap. With three pieces and a move time of 1, the last starts at 0.4 seconds and
    // lands at about 1.7.
    co_await Delay(kPieceInterval);
  }
}

Task HouseExteriorSelect::FlyPiece(Ref<Object> piece, Vec3 place) {
  co_await ScaleTo(*piece, _finalScale, kGrowTime).SetEase(Ease::kOutBounce);
  co_await MoveTo(*piece, place, _timeMove);
  // Pieces start in list order and take equally long, so the last in the list lands last.
  if (piece == _objects.back()) EndPhase(this, true);
}

}  // namespace game
