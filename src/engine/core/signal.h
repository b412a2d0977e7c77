#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/entity.h"

namespace engine {

/// A handler and its owner. Calling one that is empty, or whose owner is gone, does nothing. The handler may take the
/// arguments or none: `{*this, &Wall::OnBrickLaid}`, `{*this, [this] { Finish(); }}`.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  /// A method or a function that lives as long as `owner`.
  template <class Owner, class Handler>
    requires std::is_base_of_v<Entity, Owner>
  Callback(Owner& owner, Handler handler) : _owner(owner.GetHandle()) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      _method = std::bit_cast<MethodId>(handler);
      Bind(std::bind_front(handler, &owner));
    } else {
      Bind(std::move(handler));
    }
  }

  /// A function without an owner: it must capture nothing that can die before the callback does.
  template <class Handler>
    requires(!std::is_same_v<Handler, Callback> &&
             (std::is_invocable_v<Handler&, Args...> || std::is_invocable_v<Handler&>))
  Callback(Handler handler) {
    Bind(std::move(handler));
  }

  explicit operator bool() const { return _call && (_owner == Handle{} || _owner.IsAlive()); }
  void operator()(Args... args) const {
    if (*this) _call(args...);
  }

  bool IsOwnedBy(const Entity& owner) const { return _owner == owner.GetHandle(); }
  /// True for the same method of the same owner. Lambdas equal nothing.
  bool IsSameMethod(const Callback& other) const {
    return _method != MethodId{} && _method == other._method && _owner == other._owner;
  }

 private:
  using MethodId = std::array<std::uintptr_t, 2>;

  template <class Function>
  void Bind(Function function) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      _call = std::move(function);
    } else {
      _call = [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  Handle _owner;
  MethodId _method{};
  std::function<void(Args...)> _call;
};

/// A list of callbacks, called in the order they were added. A call walks the list as it stood when the call began,
/// and an exception from a handler reaches the caller.
template <class... Args>
class Signal {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    Erase([](const Listener& other) { return !other; });
    Editable().push_back(std::move(listener));
  }
  template <class Owner, class Handler>
  void Add(Owner& owner, Handler handler) {
    Add(Listener(owner, std::move(handler)));
  }

  /// Removes every entry of that method of that owner.
  void Remove(const Listener& listener) {
    Erase([&](const Listener& other) { return other.IsSameMethod(listener); });
  }
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(Owner& owner, Method method) {
    Remove(Listener(owner, method));
  }
  void RemoveAll(const Entity& owner) {
    Erase([&](const Listener& other) { return other.IsOwnedBy(owner); });
  }
  void Clear() { _listeners.reset(); }

  void operator()(Args... args) const {
    if (const auto snapshot = _listeners) {
      for (const Listener& listener : *snapshot) listener(args...);
    }
  }

 private:
  /// The list itself, or a copy of it while a call or another signal shares it.
  std::vector<Listener>& Editable() {
    if (_listeners.use_count() != 1) {
      _listeners = std::make_shared<std::vector<Listener>>(_listeners ? *_listeners : std::vector<Listener>());
    }
    return *_listeners;
  }

  template <class Predicate>
  void Erase(Predicate unwanted) {
    if (_listeners && std::any_of(_listeners->begin(), _listeners->end(), unwanted))
      std::erase_if(Editable(), unwanted);
  }

  std::shared_ptr<std::vector<Listener>> _listeners;
};

}  // namespace engine
