#include "playtest/kill_trial.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/temp_dir.h"
#include "engine/core/random.h"
#include "game/core/flow/game_manager.h"
#include "playtest/account.h"
#include "playtest/ledger.h"

namespace playtest {
namespace {

/// About as long as a frame that saves takes, so that a kill may fall before, in or after its commit.
constexpr int kLongestFuseNanoseconds = 600'000;
/// One life in this many ends while the game is still being launched.
constexpr int kLivesPerEarlyDeath = 10;
constexpr int kLaunchFrames = 10;

/// When a child process is to die.
struct Fate {
  std::int64_t frame = 0;
  bool awaitsEntry = false;  ///< From that frame on it waits for the ledger's next line: few frames save anything.
  int fuseNanoseconds = 0;
};

/// The kernel sends the signal, so it can fall between any two instructions.
void LightFuse(int nanoseconds) {
  sigevent death{};
  death.sigev_notify = SIGEV_SIGNAL;
  death.sigev_signo = SIGKILL;
  const itimerspec delay{.it_value = {.tv_nsec = nanoseconds}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &death, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot set a timer");
  }
}

/// The whole life of a child process, unless its fate comes first. False if the game stalls.
bool Live(const PlaythroughOptions& options, int plots, const std::string& ledgerPath, std::optional<Fate> fate) {
  const platform::LogListener failsOnErrors([](platform::LogLevel level, std::string_view line) {
    if (level != platform::LogLevel::kError) return;
    fmt::print(stderr, "{}\n", line);
    std::_Exit(EXIT_FAILURE);
  });
  Playthrough game(options);
  Ledger ledger(game, ledgerPath);
  const auto considerDying = [&fate](bool atEntry) {
    if (!fate || engine::Runtime::Current().Frame() < fate->frame || fate->awaitsEntry != atEntry) return;
    LightFuse(std::exchange(fate, std::nullopt)->fuseNanoseconds);
  };
  game.Stepped.Add(ledger, [&] { considerDying(false); });
  ledger.Wrote.Add(ledger, [&] { considerDying(true); });

  if (game.FinishPlots(plots)) return true;
  fmt::print(stderr, "{}\n", game.Diagnosis());
  return false;
}

class KillTrial {
 public:
  KillTrial(PlaythroughOptions options, int plots)
      : _options(std::move(options)), _plots(plots), _random(_options.seed) {}

  KillTrialResult Run(int kills) {
    const Report unbroken = PlayUnbroken();
    _framesPerPlot = static_cast<int>(unbroken.frames / std::max(_plots, 1));
    OpenAccount();
    while (RunLife(_result.kills < kills ? std::optional(NextFate(kills - _result.kills)) : std::nullopt)) {
      ++_result.kills;
    }
    _result.coins = _account.Coins();
    if (_result.faults.empty()) {
      const int expected = PlayAlike(_account.StartedOverAfterPlots());
      if (_result.coins != expected) {
        _result.faults.push_back(fmt::format("A game left where this one was left ends with {} coins", expected));
      }
    }
    return _result;
  }

 private:
  Report PlayUnbroken() const {
    const platform::TempDir folder;
    PlaythroughOptions options = _options;
    options.dataDir = folder.Path();
    Playthrough game(options);
    if (!game.FinishPlots(_plots)) throw std::runtime_error(game.Diagnosis());
    return game.GetReport();
  }

  /// Gives the coins of a game played without a kill, but left at each end-of-level panel at which a kill fell before
  /// its button was tapped, or before the frame of the tap was saved. Such a game does not start over: the plot stays
  /// recorded, and the next launch goes on to the next plot rather than to the first.
  int PlayAlike(const std::vector<bool>& startedOver) const {
    const platform::TempDir folder;
    PlaythroughOptions options = _options;
    options.dataDir = folder.Path();
    auto game = std::make_unique<Playthrough>(options);
    for (int plot = 0; plot < _plots; ++plot) {
      const auto finished = std::ssize(game->GetReport().plots) + 1;
      if (!game->PlayUntil([&] { return std::ssize(game->GetReport().plots) == finished; })) {
        throw std::runtime_error(game->Diagnosis());
      }
      const bool leftAtPanel = plot + 1 < _plots && std::cmp_less(plot, startedOver.size()) &&
                               !startedOver[static_cast<std::size_t>(plot)] &&
                               !game::GameManager::Instance()->FlowGoesOn();
      if (leftAtPanel) {
        game.reset();
        game = std::make_unique<Playthrough>(options);
      } else if (!game->FinishPlots(0)) {
        throw std::runtime_error(game->Diagnosis());
      }
    }
    return game->GetReport().coins;
  }

  void OpenAccount() {
    Playthrough game(_options);
    if (!game.FinishPlots(0)) throw std::runtime_error(game.Diagnosis());
    _account = Account::Open();
  }

  /// Spreads the kills that are left over the plots that are left.
  Fate NextFate(int killsLeft) {
    const int framesLeft = std::max(_plots - _account.PlotsFinished(), 0) * _framesPerPlot;
    const int latest = _random.Integer(0, kLivesPerEarlyDeath) == 0 ? kLaunchFrames : 2 * framesLeft / killsLeft;
    return {.frame = _random.Integer(0, latest),
            .awaitsEntry = latest != kLaunchFrames && _random.Integer(0, 2) == 0,
            .fuseNanoseconds = _random.Integer(1, kLongestFuseNanoseconds)};
  }

  /// Whether the child was killed and left a sound game to go on with.
  bool RunLife(std::optional<Fate> fate) {
    const platform::TempDir scratch;
    const int status = Spawn(scratch.PathOf("ledger"), fate);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed && status != 0) {
      _result.faults.push_back(fmt::format("The game failed after {} kills", _result.kills));
      return false;
    }
    // A copy, so that it is the next launch that has to recover the original.
    std::filesystem::copy(_options.dataDir, scratch.Path());
    for (const std::string& fault : Settle(scratch.PathOf("ledger"), scratch.Path())) {
      _result.faults.push_back(fmt::format("After {} kills: {}", _result.kills + (killed ? 1 : 0), fault));
    }
    return killed && _result.faults.empty();
  }

  /// Gives the child's wait status.
  int Spawn(const std::string& ledgerPath, std::optional<Fate> fate) const {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      // Whatever happens, the child must not go on into its parent's code.
      const auto live = [&]() noexcept { return Live(_options, _plots - _account.PlotsFinished(), ledgerPath, fate); };
      std::_Exit(live() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
      throw std::system_error(errno, std::generic_category(), "Cannot run a child process");
    }
    return status;
  }

  /// Adds a life's ledger to the account and gives what the saved game lacks.
  std::vector<std::string> Settle(const std::string& ledgerPath, const std::string& dataDir) {
    Account withOpenFrame = _account;
    bool frameOpen = false;
    std::ifstream ledger(ledgerPath);
    for (std::string line; std::getline(ledger, line);) {
      withOpenFrame.Enter(line);
      frameOpen = line != Ledger::kFrameClosed;
      if (!frameOpen) _account = withOpenFrame;
    }
    if (frameOpen) ++_result.killsMidFrame;
    if (frameOpen && withOpenFrame.Audit(dataDir).empty()) _account = withOpenFrame;
    return _account.Audit(dataDir);
  }

  PlaythroughOptions _options;
  int _plots;
  engine::RandomStream _random;
  int _framesPerPlot = 0;
  Account _account;
  KillTrialResult _result;
};

}  // namespace

KillTrialResult RunKillTrial(const PlaythroughOptions& options, int plots, int kills) {
  return KillTrial(options, plots).Run(kills);
}

}  // namespace playtest
