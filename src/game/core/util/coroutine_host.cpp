/*
 * Lends a scene component to routines started from static code and remembers them, so that
 * disabling the host stops them all.
 */
#include "game/core/util/coroutine_host.h"

#include <utility>

#include "game/core/util/singleton.h"

namespace game {

using namespace engine;

Ref<CoroutineHost> CoroutineHost::Instance() {
  return InstanceSlot<CoroutineHost>();
}

Routine CoroutineHost::StartCoroutineHost(Task routine) {
  CoroutineHost& host = *Instance();
  const Routine started = host.StartRoutine(std::move(routine));
  // Finished routines are dropped at each start, which keeps the list from growing for as long as
  // the host lives.
  std::erase_if(host._routines, [](const Routine& other) { return !other.IsRunning(); });
  host._routines.push_back(started);
  return started;
}

void CoroutineHost::OnCreate() {
  if (Instance()) {
    GetObject().DestroyNow();
    return;
  }
  InstanceSlot<CoroutineHost>() = *this;
}

void CoroutineHost::OnDisable() {
  for (Routine& routine : _routines) routine.Stop();
}

}  // namespace game
