#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/failure.h"
#include "engine/scene/census.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;

struct ClassInfo {
  std::filesystem::path header;
  std::vector<std::string> bases;  ///< By name, without namespace.
};

/// Every class declared in the headers below `folder`, by name without namespace.
std::map<std::string, ClassInfo> ClassesIn(const std::filesystem::path& folder) {
  static const std::regex comment(R"(//[^\n]*|/\*[\s\S]*?\*/)");
  static const std::regex declaration(R"((\w*)\s+(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)");
  static const std::regex lastName(R"((\w+)\s*$)");
  std::map<std::string, ClassInfo> classes;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".h") continue;
    std::stringstream text;
    text << std::ifstream(file.path()).rdbuf();
    const std::string code = std::regex_replace(text.str(), comment, " ");
    for (std::sregex_iterator found(code.begin(), code.end(), declaration), end; found != end; ++found) {
      if ((*found)[1] == "enum" || (*found)[1] == "friend") continue;
      ClassInfo& info = classes[(*found)[2]];
      info.header = file.path();
      std::stringstream list((*found)[3]);
      for (std::string entry; std::getline(list, entry, ',');) {
        entry = entry.substr(0, entry.find('<'));
        std::smatch name;
        if (std::regex_search(entry, name, lastName)) info.bases.push_back(name[1]);
      }
    }
  }
  return classes;
}

/// Whether `kind`, or a class it derives from, is `ancestor`.
bool DerivesFrom(const std::map<std::string, ClassInfo>& classes, const std::string& kind,
                 const std::string& ancestor) {
  if (kind == ancestor) return true;
  const auto info = classes.find(kind);
  if (info == classes.end()) return false;
  return std::ranges::any_of(info->second.bases, [&](const std::string& base) {
    return base != kind && DerivesFrom(classes, base, ancestor);
  });
}

/// The game's component classes that neither `made` nor a class derived from one of them holds: an abstract base is
/// met through the kinds that derive from it.
std::set<std::string> UnmadeGameComponents(const std::set<std::string>& made) {
  const std::filesystem::path sources = QUIETCRAFT_SOURCES;
  const auto classes = ClassesIn(sources);
  std::set<std::string> unmade;
  for (const auto& [kind, info] : classes) {
    if (!info.header.string().starts_with((sources / "game").string())) continue;
    if (kind == "Component" || !DerivesFrom(classes, kind, "Component")) continue;
    const bool met =
        std::ranges::any_of(made, [&](const std::string& madeKind) { return DerivesFrom(classes, madeKind, kind); });
    if (!met) unmade.insert(kind);
  }
  return unmade;
}

class ComponentCensusOfTheGame : public PlaythroughFixture {
 protected:
  /// Before the launch ends.
  void Count() {
    for (const std::type_info* kind : Slot<ComponentCensus>().Kinds()) _made.insert(ShortTypeName(*kind));
  }

  void LaunchAfresh(const std::string& plotId, const std::string& remote = {}) {
    Count();
    Reinstall();
    SkipTo(plotId);
    Launch(remote);
  }

  testing::AssertionResult PlayTo(const std::string& chore) {
    return PlayUntil([&] { return _game->GetBot().ChoreName().find(chore) != std::string::npos; });
  }

  /// Lifts the bot's finger, taps a widget and lets the tap take effect.
  testing::AssertionResult Tap(const Object& widget) {
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) _game->Step();
    if (!_game->GetHand().TapWidget(widget)) return testing::AssertionFailure() << widget.Name() << " is out of reach";
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) _game->Step();
    return testing::AssertionSuccess();
  }

  /// Opens the developer tools' card, switches on each of its switches and closes it again.
  void UseTheDeveloperTools() {
    ASSERT_TRUE(Tap(*WorldRoot().FindChild("Developer tab")));
    const Ref<Object> card = WorldRoot().FindChild("Tool card");
    for (const Ref<Toggle>& toggle : card->FindAllInChildren<Toggle>()) ASSERT_TRUE(Tap(toggle->GetObject()));
    ASSERT_TRUE(Tap(*card->FindChild("Close button")));
    ASSERT_FALSE(card->IsActive());
  }

  /// Makes a ghost of the house on the plot with the developers' experiments.
  void CopyTheHouse() {
    ASSERT_TRUE(Tap(*WorldRoot().FindChild("Developer tab")));
    ASSERT_TRUE(Tap(*WorldRoot().FindChild("Tool card")->FindChild("Experiments button")));
    const Ref<Object> card = WorldRoot().FindChild("Developer tools")->FindChild("Experiments");
    ASSERT_TRUE(Tap(*card->FindChild("Ghost of\nthe house")));
    ASSERT_TRUE(Tap(*card->FindChild("Close button")));
    ASSERT_FALSE(card->IsActive());
  }

  std::set<std::string> _made;
};

TEST_F(ComponentCensusOfTheGame, MakesEveryKindOfComponentThatTheGameDefines) {
  // The whole game of a developer's build, from the start screen to the last house's reward, with a look at the
  // developer tools first.
  _options.developer = true;
  Launch();
  ASSERT_TRUE(PlayFor(1));
  ASSERT_NO_FATAL_FAILURE(UseTheDeveloperTools());
  const std::vector<std::string> plots = AllPlotIds();
  ASSERT_TRUE(PlayTo(plots.front()));
  ASSERT_NO_FATAL_FAILURE(CopyTheHouse());
  ASSERT_TRUE(FinishPlots(static_cast<int>(plots.size())));

  // Both farms, there and back, each for the phase of the first house that costs its resource.
  for (const auto& [farm, phase, resource] :
       {std::tuple("FarmingWood", "roof_beam", 0), {"FarmingBricks", "wall_2", 1}}) {
    LaunchAfresh(plots.front(), fmt::format(R"({{"farming_settings": {{}},
      "mechanic_resources_onstart": [{{"ID": 0, "Amount": 3}}, {{"ID": 1, "Amount": 3}}],
      "mechanic_resources": [{{"PhaseID": "{}", "Resources": [{{"ID": {}, "Amount": 20}}]}}]}})",
                                            phase, resource));
    ASSERT_TRUE(PlayTo(farm));
    ASSERT_TRUE(PlayTo(plots.front()));
  }
  Count();

  for (const std::string& kind : UnmadeGameComponents(_made))
    ADD_FAILURE() << "No scene, house, panel or tool of the game makes " << kind;
}

}  // namespace
}  // namespace test
