/*
 * Checks when coroutines resume, what ends them and where their results and failures go. The small
 * tasks at the top leave traces in a counter or a list, and the tests start them on the runtime,
 * step frames and read the traces. A started task runs to its first wait, and stepping resumes it
 * from there.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Routines = RuntimeFixture;

// The coroutine's frame holds its own share of the counter, so the use count tells whether that
// frame still exists.
Task Count(std::shared_ptr<int> frames) {
  while (true) {
    co_await NextFrame();
    ++*frames;
  }
}

// The list is held by reference and must outlive the routine; the name is a copy because the
// caller's temporary is gone by the time of the resume.
Task Note(Wait wait, std::string name, std::vector<std::string>& order) {
  co_await wait;
  order.push_back(name);
}

TEST_F(Routines, AComponentRoutineEndsWithDeactivationAndAnAsyncOneWithItsOwner) {
  Object& object = Object::Create("owner");
  auto& owner = object.Add<Component>();
  const auto component = std::make_shared<int>();
  const auto async = std::make_shared<int>();
  owner.StartRoutine(Count(component));
  owner.StartAsync(Count(async));
  Step(2);
  object.SetActive(false);
  // Switching the object on again does not revive the component's routine: it stays at 2 while the
  // async one counts on to 4.
  object.SetActive(true);
  Step(2);
  object.DestroyNow();
  Step(2);
  EXPECT_EQ(*component, 2);
  EXPECT_EQ(*async, 4);
  EXPECT_EQ(component.use_count() + async.use_count(), 2) << "the routines' frames are freed";
}

TEST_F(Routines, AStoppedRoutineIsNotResumed) {
  const auto frames = std::make_shared<int>();
  Routine routine = StartAsync(*_runtime, Count(frames));
  Step();
  routine.Stop();
  Step();
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(*frames, 1);
}

TEST_F(Routines, WaitsResumeByStageAndThenInTheOrderTheyBegan) {
  Step();
  std::vector<std::string> order;
  StartAsync(*_runtime, Note(EndOfFrame(), "end 1", order));
  StartAsync(*_runtime, Note(NextFrame(), "update", order));
  StartAsync(*_runtime, Note(EndOfFrame(), "end 2", order));
  StartAsync(*_runtime, Note(NextPhysicsStep(), "physics", order));
  Step();
  EXPECT_THAT(order, ElementsAre("physics", "update", "end 1", "end 2"));
}

TEST_F(Routines, ADelayCountsFramesAndARealTimeDelayTheClock) {
  std::vector<std::string> order;
  StartAsync(*_runtime, Note(Delay(0.3F), "game", order));
  StartAsync(*_runtime, Note(DelayRealTime(5), "wall", order));
  _clock->Advance(5);
  // 0.3 s is 18 frames at 60 a second, so after 17 the game delay is still waiting. The clock was
  // moved by hand, which ends the other one.
  Step(17);
  EXPECT_THAT(order, ElementsAre("wall"));
  Step();
  EXPECT_THAT(order, ElementsAre("wall", "game"));
}

TaskOf<int> Bricks(bool fails) {
  co_await NextFrame();
  if (fails) throw std::runtime_error("no bricks");
  co_return 7;
}

Task Build(int& bricks) {
  bricks = co_await Bricks(false);
  // The second task throws before the addition, so the 7 from the first stays. Nothing awaits
  // Build, so its failure ends in the log.
  bricks += co_await Bricks(true);
}

TEST_F(Routines, AnAwaitedTaskGivesItsResultOrItsFailureWhichIsLogged) {
  int bricks = 0;
  StartAsync(*_runtime, Build(bricks));
  Step(2);
  EXPECT_EQ(bricks, 7);
  EXPECT_THAT(TakeErrors(), ElementsAre("no bricks"));
}

TEST_F(Routines, SeveralTasksRunSideBySide) {
  std::vector<Task> tasks;
  tasks.push_back(After(1, [] {}));
  tasks.push_back(After(0.5F, [] {}));
  const Routine all = StartAsync(*_runtime, WhenAll(std::move(tasks)));
  StepSeconds(0.9F);
  EXPECT_TRUE(all.IsRunning());
  // One second in total is enough only if the delays overlap; one after the other they would take
  // 1.5 s.
  StepSeconds(0.1F);
  EXPECT_FALSE(all.IsRunning());
}

}  // namespace
}  // namespace test
