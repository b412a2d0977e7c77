#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/core/events/events.h"

namespace game {

/// The one argument of a bus event: nothing, an entity such as a component (held weakly), or a copy of a plain value.
class EventData {
 public:
  EventData() = default;
  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, EventData>)
  EventData(T&& payload) {
    if constexpr (std::is_convertible_v<T, engine::Ref<engine::Entity>>) {
      _entity = payload;
    } else {
      _value = std::forward<T>(payload);
    }
  }

  /// The entity as a `T`, which may be a base class or an interface; none when it is something else.
  template <class T>
  engine::Ref<T> As() const {
    return _entity.As<T>();
  }
  /// The plain value; null unless it is exactly a `T`.
  template <class T>
  const T* Value() const {
    return std::any_cast<T>(&_value);
  }

 private:
  engine::Ref<engine::Entity> _entity;
  std::any _value;
};

class MissingEventManagerExeption : public std::logic_error {
 public:
  MissingEventManagerExeption();
};

/// The event bus, kept for the whole run. An emission calls the listeners that stood when it began, in the order they
/// were added and before it returns; one whose owner is gone is skipped, and an exception reaches the emitter.
class EventManager : public engine::Component {
 public:
  using Listener = engine::Callback<const EventData&>;

  /// Throws `MissingEventManagerExeption` without a live bus, as do listening and emitting.
  static EventManager& Instance();

  static void StartListening(std::string_view eventName, Listener listener);
  /// Removes every registration of that method of that owner. Never throws.
  static void StopListening(std::string_view eventName, const Listener& listener);
  static void EmitEvent(std::string_view eventName, const EventData& data = {});

  /// The handler is a method or a lambda, and takes `const EventData&` or nothing.
  template <class Owner, class Handler>
  static void StartListening(std::string_view eventName, Owner& owner, Handler handler) {
    StartListening(eventName, Listener(owner, std::move(handler)));
  }
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void StopListening(std::string_view eventName, Owner& owner, Method method) {
    StopListening(eventName, Listener(owner, method));
  }
  /// Removes everything that `owner` registered, for every event: the usual body of `OnDisable`. Never throws.
  static void StopListening(const engine::Entity& owner);

  /// Sees every emission before its listeners do. For diagnostics.
  engine::Signal<std::string_view> Emitting;

 private:
  void OnCreate() override;

  std::map<std::string, engine::Signal<const EventData&>, std::less<>> _events;
};

}  // namespace game
