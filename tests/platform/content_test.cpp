/*
 * Checks the way from text to typed values: the JSON parser, the content nodes that read fields
 * from its result, and the settings file built from them. Failures are compared as whole messages,
 * since those must lead a reader to the file and field at fault.
 */
#include <functional>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content_node.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Catches content errors alone, so any other exception escapes and fails the test. A read that
// succeeds gives a text that matches no expected message.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no error";
}

std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonTest, RefusesDeepNestingButNotBracketsInTexts) {
  EXPECT_NO_THROW(ParseJson(Nested(64)));
  // The escaped quote does not end the text, so the 100 brackets after it are not nesting.
  EXPECT_NO_THROW(ParseJson(R"(["\")" + Nested(100) + R"("])"));
  EXPECT_THROW(ParseJson(Nested(65)), JsonError);
  // Here the backslash is the escaped character, so the text does end and the brackets count.
  EXPECT_THROW(ParseJson(R"(["\\",)" + Nested(100000) + "]"), JsonError);
}

TEST(JsonTest, EveryKindOfBadTextIsAJsonError) {
  // In order: nothing at all, an unclosed object, a second value, a number too large for a double,
  // and a byte that is not UTF-8.
  for (const char* text : {"", "{", "{} {}", "1e999", "\"\xFF\""}) EXPECT_THROW(ParseJson(text), JsonError) << text;
}

TEST(JsonTest, DumpsBadUtf8WithoutThrowing) {
  // The bad byte becomes the replacement character, and members keep the order they were given in.
  EXPECT_EQ(DumpJson({{"b", "\xFF"}, {"a", 1}}), "{\"b\":\"\uFFFD\",\"a\":1}");
}

TEST(ContentNodeTest, ReadsValuesAndFallsBackOnlyWhenAbsent) {
  const ContentNode wall = ContentNode::Parse(R"({"walls":[{"at":[1,2.5],"rows":4}]})", "hut.json")["walls"][0];
  EXPECT_THAT(wall["at"].Numbers(2), ElementsAre(1.0F, 2.5F));
  EXPECT_EQ(wall["rows"].Integer(9), 4);
  // A missing member can be indexed further, so a whole absent path ends in the fallback. A value
  // that is present with the wrong type throws even when a fallback is given.
  EXPECT_EQ(wall["door"]["width"].Number(0.9F), 0.9F);
  EXPECT_TRUE(wall["windows"].Items().empty());
  EXPECT_THROW(wall["rows"].Text("fallback"), ContentError);
}

TEST(ContentNodeTest, ErrorsNameTheFileAndTheField) {
  const ContentNode hut =
      ContentNode::Parse(R"({"walls":[{"at":[1,"2"],"rows":1.5,"big":3000000000}],"roof":"dome"})", "hut.json");
  const ContentNode wall = hut["walls"][0];
  // An index past the end fails when a value is read from it, with the full path in the message.
  // Indexing into a text fails at once.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { wall["at"].Numbers(2); }, "hut.json: walls[0].at[1]: must be a number"},
      {[&] { wall["at"].Numbers(3); }, "hut.json: walls[0].at: must be an array of 3 numbers"},
      {[&] { wall["rows"].Integer(); }, "hut.json: walls[0].rows: must be a whole number"},
      {[&] { wall["big"].Integer(); }, "hut.json: walls[0].big: must be a whole number"},
      {[&] { hut["walls"][3]["rows"].Integer(); }, "hut.json: walls[3].rows: is missing"},
      {[&] { hut["roof"]["pitch"]; }, "hut.json: roof: must be an object"},
      {[&] { hut["roof"].Choice<int>({{"gable", 0}, {"hip", 1}}); }, "hut.json: roof: must be one of gable, hip"},
      {[&] { hut.AllowOnly({"walls"}); }, "hut.json: roof: is not a known field"},
      {[] { ContentNode::Parse("{\n  \"a\": ]", "hut.json"); }, "hut.json: not valid JSON at line 2, column 8"},
      {[] { ContentNode::LoadFile("/no/hut.json"); }, "/no/hut.json: No such file or directory"},
  };
  for (const auto& [read, message] : cases) EXPECT_EQ(ErrorOf(read), message);
}

class SettingsTest : public testing::Test {
 protected:
  Settings Load(const char* text) {
    WriteFile(_path, text);
    return Settings::Load(_path);
  }

  test::TempDir _dir;
  // Built from the directory, so it must be declared after it.
  std::string _path = _dir.PathOf("settings.json");
};

TEST_F(SettingsTest, EveryMemberIsOptional) {
  const Settings settings = Load(R"({"token":"abc","reachability_urls":["http://a","https://b"]})");
  EXPECT_EQ(settings.token, "abc");
  EXPECT_THAT(settings.reachabilityUrls, ElementsAre("http://a", "https://b"));
  EXPECT_EQ(settings.bannerAdUnit, Settings{}.bannerAdUnit);
}

TEST_F(SettingsTest, MistakesAreNamedWithoutQuotingASecret) {
  // The broken token case ends inside the text, and the error gives column 18, just past its 17
  // characters, without repeating the value.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"colector_url":"http://a"})", "colector_url: is not a known field"},
      {R"({"collector_url":"ftp://a"})", "collector_url: must start with http:// or https://"},
      {R"({"reachability_urls":"http://a"})", "reachability_urls: must be an array"},
      {R"({"token":"hunter2)", "not valid JSON at line 1, column 18"},
      {"[]", "must be an object"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(ErrorOf([&] { Load(text); }), _path + ": " + message);
}

}  // namespace
}  // namespace platform
