/*
 * Reads the index of cities, then the city files it names, and passes the path of a house file to
 * the caller's `PlotReader`. Mistakes are reported with `Fail` on the node that holds the bad
 * value, and the code after such a call counts on it not returning. Cities are read in index
 * order, and a new one is compared with those before it to keep ids unique.
 */
#include "scenes/city/city_files.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "platform/content_node.h"
#include "platform/resources.h"

namespace scenes {

using platform::ContentNode;

namespace {

constexpr std::string_view kCityFolder = "content/cities/";
constexpr std::string_view kHouseFolder = "content/houses/";

std::string FileNamedBy(const ContentNode& name, std::string_view folder) {
  std::string resource = std::string(folder) + name.Text();
  // Checked here so that a wrong name is reported where it is written, before anything tries to
  // load the file.
  if (!platform::ResourceExists(resource)) name.Fail("there is no " + resource);
  return resource;
}

SceneryTheme ReadTheme(const ContentNode& name) {
  const auto theme = SceneryThemeNamed(name.Text());
  // The message lists the themes by hand, so a new theme has to be added to it as well.
  if (!theme) name.Fail("must be one of garden_suburb, seaside_village, mountain_town");
  return *theme;
}

bool HasPlot(const CityPlan& city, const std::string& id) {
  return std::ranges::find(city.plots, id, &PlotPlan::id) != city.plots.end();
}

}  // namespace

CityPlan ReadCity(const ContentNode& city, const std::vector<CityPlan>& earlier, const PlotReader& readPlot) {
  city.AllowOnly({"id", "theme", "houses"});
  CityPlan plan{.id = city["id"].Text(), .scenery = {ReadTheme(city["theme"])}};
  if (std::ranges::find(earlier, plan.id, &CityPlan::id) != earlier.end()) city["id"].Fail("is another city's");

  const std::vector<ContentNode> houses = city["houses"].Items();
  if (houses.empty() || std::ssize(houses) > kPlotsPerCity) {
    city["houses"].Fail(fmt::format("must list 1 to {} houses", kPlotsPerCity));
  }
  for (const ContentNode& house : houses) {
    PlotPlan plot = readPlot(FileNamedBy(house, kHouseFolder));
    // A house id has to be unique across all cities, not just its own, because the address of the
    // house asset is made from the id alone. The check follows `readPlot` because the id is known
    // only once the house has been read.
    const auto hasIt = [&](const CityPlan& other) { return HasPlot(other, plot.id); };
    if (hasIt(plan) || std::ranges::any_of(earlier, hasIt)) house.Fail("its id " + plot.id + " is another house's");
    plan.plots.push_back(std::move(plot));
  }
  return plan;
}

std::vector<CityPlan> LoadCities(const PlotReader& readPlot) {
  const ContentNode index = ContentNode::Load(std::string(kCityFolder) + "index.json");
  index.AllowOnly({"cities"});
  std::vector<CityPlan> cities;
  for (const ContentNode& file : index["cities"].Items()) {
    // `cities` holds only the finished cities while `ReadCity` runs, so a city is never compared
    // with itself.
    cities.push_back(ReadCity(ContentNode::Load(FileNamedBy(file, kCityFolder)), cities, readPlot));
  }
  if (cities.empty()) index["cities"].Fail("must list a city");
  return cities;
}

}  // namespace scenes
