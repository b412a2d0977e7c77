/*
 * A scene whose loader throws an ordinary exception leaves the game running, while one that meets
 * bad content sets exit code 1.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content_node.h"
#include "engine/scene/scenes.h"
#include "support/runtime_fixture.h"

namespace engine {
namespace {

using FailureTest = test::RuntimeFixture;

TEST_F(FailureTest, OnlyABadContentFileEndsTheGame) {
  Slot<Scenes>().Register("Faulty", [](Object&) { throw std::runtime_error("a slip"); });
  Slot<Scenes>().Register("Hut", [](Object&) { platform::ContentNode::Parse("{}", "hut.json")["roof"].Text(); });

  LoadScene("Faulty");
  Step();
  EXPECT_FALSE(Device().ExitCode());

  LoadScene("Hut");
  Step();
  EXPECT_EQ(Device().ExitCode(), 1);
  // Both loaders fail by exception, so the exit code depends on its kind; the texts stay in
  // loading order until TakeErrors collects them.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("a slip", "hut.json: roof: is missing"));
}

}  // namespace
}  // namespace engine
