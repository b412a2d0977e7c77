#pragma once

#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/console/debug_console.h"
#include "game/building/cursor/mechanic_providers.h"

namespace game {

/// The values and actions on the debug console's options tab. Reached through `Slot<DebugOptions>()`.
class DebugOptions : public engine::Entity {
 public:
  using TypeCursorMechanics = CursorMechanicsProvider::TypeCursorMechanics;

  static constexpr std::string_view GAME_SCENE = "Game";

  /// The plot, from 1, that `LoadLevel` loads.
  int LevelIndex = 0;

  /// Every value and action below, as the console lists them.
  std::vector<engine::ConsoleOption> List();

  static int NumLand();
  /// Also restarts the game.
  static void SetNumLand(int value);
  static int SkinPuttyKnife();
  static void SetSkinPuttyKnife(int value);
  /// -1 for real checks, 0 to fail them all, anything else to pass them all.
  static int CheckInternet();
  static void SetCheckInternet(int value);
  static TypeCursorMechanics TypeControllerWall();
  static void SetTypeControllerWall(TypeCursorMechanics value);

  /// Reloads the game scene with the phase before the running one undone. Counted from where the house was loaded: in
  /// its first phase this does nothing, and in its second that phase starts again.
  engine::Task PreviousPhase();
  /// Refreshes the stored configuration if it is over an hour old, without activating it.
  engine::Task FetchConfig();
  /// Deletes all that is stored, and quits.
  static void DeletePrefs();
  void LoadLevel() const;
  static void NextBuildPhase();
  static void ToNextLevel();
  static void ShowMediationDebugger();
  [[noreturn]] static void TestException();
};

/// Gives the console its options and lets it record the bus and the analytics. Does nothing the second time.
void StartDebugConsole();
/// Starts it first if need be.
void OpenDebugConsole(engine::ConsoleTab tab);

}  // namespace game
