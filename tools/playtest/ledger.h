#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/entity.h"
#include "engine/core/signal.h"
#include "game/farming/inventory/resources.h"

namespace playtest {

class Playthrough;

/// Writes down every gain and payment as the game announces it, a line each, straight to a file. So when the process
/// is killed, the saved game must hold every closed frame, and all or none of the lines after the last.
class Ledger : public engine::Entity {
 public:
  // The first word of a line.
  static constexpr std::string_view kChange = "change";  ///< With the amount's stored key and the difference.
  static constexpr std::string_view kPhase = "phase";    ///< With the key of its flag.
  static constexpr std::string_view kPlot = "plot";      ///< With its id.
  static constexpr std::string_view kRestart = "restart";
  static constexpr std::string_view kFrameClosed = "closed";

  /// Before the game's first frame.
  Ledger(Playthrough& game, const std::string& path);

  /// After every line but those that close a frame.
  engine::Signal<> Wrote;

 private:
  void Listen();
  void OnFrameEnded();
  void OnInventoryChanged(const game::ResourceList& held);
  void WriteChange(std::string_view key, int difference);
  void Write(std::string_view kind, std::string_view subject = {});

  std::ofstream _file;
  game::ResourceList _held;
  bool _listening = false;
  bool _frameOpen = false;
};

}  // namespace playtest
