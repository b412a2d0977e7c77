/*
 * Pins down the rules of the event bus: the order of delivery, what stopping removes, changes
 * during an emission, failures, and what happens with two buses or none. Listeners append their
 * letters to one shared string, so its text is the order in which they ran. Ring empties the
 * string before it emits, which makes the result the record of that emission alone. The last test
 * checks the logger's single instance.
 */
#include "game/core/events/event_manager.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "game/core/events/custom_logger.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

constexpr std::string_view kRing = "RING";

struct Hearer : Entity {
  // Keeps a reference to the string, so the string must outlive the hearer.
  Hearer(std::string& heardSoFar, char ownName) : heard(heardSoFar), name(ownName) {}
  void Hear() { heard += name; }

  std::string& heard;
  char name;
};

class Bus : public RuntimeFixture {
 protected:
  void OnLaunch() override { _bus = Object::Create("Bus").Add<EventManager>(); }
  std::string Ring() {
    _heard.clear();
    EventManager::EmitEvent(kRing);
    return _heard;
  }

  Ref<EventManager> _bus;
  std::string _heard;
};

TEST_F(Bus, ListenersRunInOrderAndOneStopRemovesEveryRegistration) {
  Hearer a(_heard, 'a');
  Hearer b(_heard, 'b');
  EXPECT_EQ(Ring(), "");
  // The hearer a is registered twice and runs twice, giving "aba". One stop removes both entries,
  // and a new start puts it at the end: "ba".
  for (Hearer* hearer : {&a, &b, &a}) EventManager::StartListening(kRing, *hearer, &Hearer::Hear);
  {
    // Dies without having stopped listening; the bus must drop it, so no 'x' appears.
    Hearer gone(_heard, 'x');
    EventManager::StartListening(kRing, gone, &Hearer::Hear);
  }
  EXPECT_EQ(Ring(), "aba");
  EventManager::StopListening(kRing, a, &Hearer::Hear);
  EXPECT_EQ(Ring(), "b");
  EventManager::StartListening(kRing, a, &Hearer::Hear);
  EXPECT_EQ(Ring(), "ba");
}

TEST_F(Bus, ChangesDuringAnEmissionActFromTheNext) {
  Hearer leaving(_heard, 'l');
  Hearer joining(_heard, 'j');
  const Entity meddler;
  EventManager::StartListening(kRing, meddler, [&] {
    EventManager::StopListening(leaving);
    EventManager::StopListening(meddler);
    EventManager::StartListening(kRing, joining, &Hearer::Hear);
  });
  EventManager::StartListening(kRing, leaving, &Hearer::Hear);
  // The first ring still reaches leaving, although it was stopped just before its turn, and not
  // yet joining. The second finds only joining.
  EXPECT_EQ(Ring(), "l");
  EXPECT_EQ(Ring(), "j");
}

TEST_F(Bus, AListenersFailureReachesTheEmitterAndSkipsTheRest) {
  Hearer before(_heard, 'a');
  Hearer after(_heard, 'c');
  EventManager::StartListening(kRing, before, &Hearer::Hear);
  EventManager::StartListening(kRing, *_runtime, [] { throw std::runtime_error("b"); });
  EventManager::StartListening(kRing, after, &Hearer::Hear);
  EXPECT_THROW(Ring(), std::runtime_error);
  // The exception leaves Ring before it can return, so the string is read directly.
  EXPECT_EQ(_heard, "a");
}

TEST_F(Bus, ASecondBusGoesAtOnceAndWithoutAnyOnlyStoppingIsAllowed) {
  const Ref<Object> second = Object::Create("Second");
  second->Add<EventManager>();
  // The newcomer's whole object is destroyed at once, not only its component, and the first bus
  // stays the instance.
  EXPECT_FALSE(second);
  EXPECT_EQ(&EventManager::Instance(), _bus.Get());

  _bus->GetObject().DestroyNow();
  Hearer hearer(_heard, 'a');
  EXPECT_NO_THROW(EventManager::StopListening(kRing, hearer, &Hearer::Hear));
  EXPECT_THROW(EventManager::StartListening(kRing, hearer, &Hearer::Hear), MissingEventManagerExeption);
  EXPECT_THROW(Ring(), MissingEventManagerExeption);
}

TEST_F(Bus, TheLoggerIsFoundOnceAndWritesOneLine) {
  for (const char* name : {"One", "Two"}) Object::Create(name).Add<CustomLogger>();
  CustomLogger::Instance()->LogException("", std::runtime_error("bad value"));
  EXPECT_EQ(CustomLogger::Instance()->GetObject().Name(), "One");
  // The instance is asked for twice, but the warning about the second logger is logged once.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("There is more than one CustomLogger in the scene.", " runtime_error: bad value"));
}

}  // namespace
}  // namespace test
