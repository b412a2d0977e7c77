#pragma once

namespace game {

/// Counts launches, and the calendar days since the first.
class Session {
 public:
  /// The name of the session's number as a parameter and as a user property.
  static constexpr const char* kNumberName = "session_number";

  /// Counts this launch and reports it; the first one also reports the player's cohort.
  static void Initialize();

  // Both are 0 before `Initialize`.
  static int GetSessionNumber();
  static int GetRetentionDay();
};

}  // namespace game
