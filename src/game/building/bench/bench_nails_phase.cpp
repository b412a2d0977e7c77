/*
 * Runs the nail phase: it chooses which nails need hammering, then takes the camera to each in
 * turn. `_turns` holds the chosen indices and `_turn` the place in it. Taps count only between the
 * camera's arrival and the nail's completion, which advances the turn or ends the phase.
 */
#include "game/building/bench/bench_nails_phase.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "game/building/bench/nail.h"
#include "game/building/utilities/object_translate.h"
#include "game/publisher/game/remote_values.h"

namespace game {

using namespace engine;

constexpr int kMostNailsDrawn = 5;

int BenchNailsProvider::GetBenchNails() {
  constexpr float kFarBeyondAnyBench = 1e6F;
  if (const auto remote = RemoteNumber(BENCH_NAILS)) {
    // The clamp keeps the conversion to int in range for huge remote values; the fraction is cut
    // off, so 3.9 becomes 3.
    _numberBenchNails = static_cast<int>(std::clamp(*remote, -kFarBeyondAnyBench, kFarBeyondAnyBench));
  }
  return _numberBenchNails;
}

void BenchNailsPhase::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  GetQuillonBenchNails();
  _focus.StartSoon();
  ActivateNextNail();
}

void BenchNailsPhase::GetQuillonBenchNails() {
  if (const auto provider = GetObject().Find<BenchNailsProvider>()) _quillonBenchNails = provider->GetBenchNails();
  const int count = _quillonBenchNails;
  // With 8 nails, 3 draws three of them, while 0, 6 or 8 hammers all in list order.
  if (count > 0 && count <= kMostNailsDrawn && count < std::ssize(_nails)) {
    DrawNails(count);
    HammerHails();
  } else {
    _turns.resize(_nails.size());
    std::iota(_turns.begin(), _turns.end(), 0);
  }
}

void BenchNailsPhase::DrawNails(int count) {
  // The first half comes from the front of the list and the rest from behind it.
  const int half = count / 2;
  _turns.clear();
  // Repeats are drawn again. The loop can end because the caller ensures fewer turns than nails:
  // for 5 of 6, half is 2, so two turns come from indices 0 to 2 and three from 3 to 5.
  while (std::ssize(_turns) < count) {
    const auto nail = static_cast<std::size_t>(std::ssize(_turns) < half
                                                   ? Random().Integer(0, half + 1)
                                                   : Random().Integer(half + 1, static_cast<int>(_nails.size())));
    if (std::ranges::find(_turns, nail) == _turns.end()) _turns.push_back(nail);
  }
}

void BenchNailsPhase::HammerHails() {
  for (std::size_t nail = 0; nail < _nails.size(); ++nail) {
    if (std::ranges::find(_turns, nail) == _turns.end()) _nails[nail]->FinishPosition();
  }
}

void BenchNailsPhase::ActivateNextNail() {
  // Blocks taps while the camera travels. It also stays false after the last nail, which keeps
  // `OnUpdate` from asking for a current nail past the end of `_turns`.
  _isHammerBlow = false;
  if (_turn < _turns.size()) {
    CurrentCamera()->MoveToTarget({*this, &BenchNailsPhase::InitTools});
  } else {
    EndPhase(this, true);
  }
}

void BenchNailsPhase::InitTools() {
  _isHammerBlow = true;
  CurrentNail()->Init({*this, &BenchNailsPhase::CompleteNail});
}

bool BenchNailsPhase::AwaitsBlow() const {
  return _isHammerBlow && !_focus.IsPaused() && !_hammer->IsWorkingHammer();
}

void BenchNailsPhase::OnUpdate() {
  if (!AwaitsBlow() || !Input().PointerPressed()) return;
  _hammer->Hit({*CurrentNail(), &Nail::Took});
}

void BenchNailsPhase::CompleteNail() {
  ++_turn;
  ActivateNextNail();
}

void BenchNailsPhase::EndPhase(BuildPhase* completed, bool sendEvents) {
  _focus.Stop();
  BuildPhase::EndPhase(completed, sendEvents);
}

}  // namespace game
