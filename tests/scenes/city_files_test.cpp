/*
 * Gives ReadCity small city texts and checks that the ContentError it throws names both the file
 * and the field at fault.
 */
#include "scenes/city/city_files.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/content_node.h"

namespace test {
namespace {

using namespace scenes;
using platform::ContentError;
using platform::ContentNode;

TEST(CityFilesTest, AMistakeNamesTheFileAndTheField) {
  // Takes any name without throwing, so the error for "nowhere.json" does not start here.
  const auto readPlot = [](const std::string& resource) { return PlotPlan{.id = resource}; };
  // Makes the first text's id a repeat.
  const std::vector<CityPlan> earlier{{.id = "Old Town"}};
  for (const auto& [text, field] : std::vector<std::pair<std::string, std::string>>{
           {R"({"id": "Old Town", "theme": "garden_suburb"})", "id"},
           {R"({"id": "X", "theme": "moon"})", "theme"},
           {R"({"id": "X", "theme": "garden_suburb", "huoses": []})", "huoses"},
           {R"({"id": "X", "theme": "garden_suburb", "houses": ["a", "b", "c", "d", "e"]})", "houses"},
           {R"({"id": "X", "theme": "garden_suburb", "houses": ["nowhere.json"]})", "houses[0]"},
       }) {
    // The closing colon ends the field's name, so an error at "houses[0]" cannot pass for one at
    // "houses".
    EXPECT_THAT([&] { ReadCity(ContentNode::Parse(text, "town.json"), earlier, readPlot); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("town.json: " + field + ":")));
  }
}

}  // namespace
}  // namespace test
