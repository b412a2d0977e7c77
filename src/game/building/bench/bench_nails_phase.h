#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "game/building/framework/build_phase.h"
#include "game/building/framework/focus_watch.h"

namespace game {

class Nail;
class NailHammer;
class ObjectTranslate;

/// Beside a `BenchNailsPhase`: lets the remote configuration say how many nails are hammered.
class BenchNailsProvider : public engine::Component {
 public:
  static constexpr std::string_view BENCH_NAILS = "bench_nails";

  // Set by the scene.
  int _numberBenchNails = 0;

  int GetBenchNails();
};

/// The camera visits the nails one by one, and a tap anywhere swings the hammer.
class BenchNailsPhase : public BuildPhase {
 public:
  // Set by the scene.
  std::vector<engine::Ref<Nail>> _nails;
  std::vector<engine::Ref<ObjectTranslate>> _objectTranslates;  ///< The camera's move to each nail.
  engine::Ref<NailHammer> _hammer;
  /// From 1 to 5, and fewer than there are: that many nails are drawn and the rest start home. Otherwise all are
  /// hammered.
  int _quillonBenchNails = 0;

  void Init(CompleteCallback callback) override;

  engine::Ref<Nail> CurrentNail() const { return _nails.at(_turns.at(_turn)); }
  engine::Ref<ObjectTranslate> CurrentCamera() const { return _objectTranslates.at(_turns.at(_turn)); }
  /// The view is at a nail and a tap would swing the hammer now.
  bool AwaitsBlow() const;

 protected:
  void EndPhase(BuildPhase* completed, bool sendEvents) override;

 private:
  void OnUpdate() override;

  void GetQuillonBenchNails();
  void DrawNails(int count);
  void HammerHails();
  void ActivateNextNail();
  void InitTools();
  void CompleteNail();

  std::vector<std::size_t> _turns;  ///< The nails to hammer, in order.
  std::size_t _turn = 0;
  bool _isHammerBlow = false;  ///< The camera has reached the current nail.
  FocusWatch _focus;
};

}  // namespace game
