#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/farming/steps/collect.h"

namespace game {

/// A place for the arrow to point at. Each kind knows when its place is done.
class NavigateObject : public engine::Component {
 public:
  bool IsNavigate = true;  ///< False while the character works at the place.
  engine::Signal<NavigateObject&> OnCompleteNavigate;

 protected:
  void OnDisable() override;

  /// Until this target is disabled, `done` completes it.
  template <class... Args>
  void CompleteOn(engine::Signal<Args...>& done) {
    done.Add(Subscription(), [this] { OnCompleteNavigate(*this); });
  }
  /// An owner for listeners that end when this target is disabled.
  engine::Entity& Subscription() { return _subscription ? *_subscription : _subscription.emplace(); }

 private:
  std::optional<engine::Entity> _subscription;
};

/// On a tree.
class TreeNavigate : public NavigateObject {
  void OnEnable() override;
};

/// On a step, which must start inactive: a step's `Init` drops the listeners that it had before.
class ResourcesNavigate : public NavigateObject {
  void OnCreate() override;
};

/// Under the machine.
class DropLogsNavigate : public NavigateObject {
  void OnEnable() override;
};

/// On the pile. Done when every product has been picked up.
class CollectBoardsNavigate : public NavigateObject {
  void OnEnable() override;

  void Watch(const Boards& boards);
  void OnPickedUp(Board& board);

  Boards _boards;
};

/// Under the table.
class DropBoardsNavigate : public NavigateObject {
  void OnEnable() override;
};

}  // namespace game
