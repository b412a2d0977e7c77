#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/signal.h"

namespace game {

/// One stored setting. It is read from the preference store once, when it is made, and written through from then on.
template <class T>
class Prefs {
 public:
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  /// Runs inside every write, also of an unchanged value.
  engine::Signal<const T&> OnChanged;

  const std::string& Key() const { return _key; }
  const T& Value() const { return _valueCached; }

 protected:
  explicit Prefs(std::string_view key) : _key(key) {}
  ~Prefs() = default;

  void Cache(T value) { _valueCached = std::move(value); }
  void CacheAndNotify(const T& value) {
    _valueCached = value;
    OnChanged(value);
  }

 private:
  std::string _key;
  T _valueCached{};
};

class PrefsInt : public Prefs<int> {
 public:
  explicit PrefsInt(std::string_view key, int valueIfNone = 0);

  void SetValue(int value);
  void Add(int delta) { SetValue(Value() + delta); }
};

class PrefsString : public Prefs<std::string> {
 public:
  explicit PrefsString(std::string_view key);

  void SetValue(std::string_view value);
};

/// Stored as the int 1 or 0.
class PrefsBool : public Prefs<bool> {
 public:
  explicit PrefsBool(std::string_view key, bool valueIfNone = false);

  void SetValue(bool value);
};

class PrefsFloat : public Prefs<float> {
 public:
  explicit PrefsFloat(std::string_view key, float valueIfNone = 0);

  /// Unlike the others, does nothing for an unchanged value.
  void SetValue(float value);
  void Add(float delta) { SetValue(Value() + delta); }
};

/// Stored as text. Text that is no number reads as 0 and is left as it is.
class PrefsDouble : public Prefs<double> {
 public:
  explicit PrefsDouble(std::string_view key);
  PrefsDouble(std::string_view key, double valueIfNone);

  void SetValue(double value);
  void Add(double delta) { SetValue(Value() + delta); }
};

/// Stored as {"Array":[...]}. Anything else reads as empty.
class PrefsIntArray : public Prefs<std::vector<int>> {
 public:
  explicit PrefsIntArray(std::string_view key);

  void SetValue(const std::vector<int>& value);
};

}  // namespace game
