/*
 * Writes each kind of setting through to the preference store and mirrors it in the cache of its
 * Prefs base. Setters store first, then update the cache and notify, so a listener finds the new
 * value in both places. Most constructors load by passing what they read to SetValue, which also
 * writes it back; the double and the list treat unreadable text separately, so that it is not
 * overwritten on loading.
 */
#include "game/core/settings/prefs.h"

#include <charconv>
#include <exception>

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/log.h"
#include "game/core/settings/stored_keys.h"

namespace game {
namespace {

/// The stored form of a list.
struct ArrayWrapper {
  static constexpr const char* kMember = "Array";

  static ArrayWrapper Parse(std::string_view text) {
    // A null member gives an empty list; one that is no array throws, to be caught by the
    // PrefsIntArray constructor.
    const platform::Json list = platform::ParseJson(text)[kMember];
    return {list.is_null() ? std::vector<int>() : list.get<std::vector<int>>()};
  }
  std::string Dump() const { return platform::DumpJson({{kMember, Array}}); }

  std::vector<int> Array;
};

}  // namespace

PrefsInt::PrefsInt(std::string_view key, int valueIfNone) : Prefs(key) {
  // Writing the value back stores the fallback under a missing key, so the key exists from then
  // on.
  SetValue(Preferences().GetInt(key, valueIfNone));
}

void PrefsInt::SetValue(int value) {
  Preferences().SetInt(Key(), value);
  CacheAndNotify(value);
}

PrefsString::PrefsString(std::string_view key) : Prefs(key) {
  SetValue(Preferences().GetString(key));
}

void PrefsString::SetValue(std::string_view value) {
  const std::string text(value);
  Preferences().SetString(Key(), text);
  CacheAndNotify(text);
}

PrefsBool::PrefsBool(std::string_view key, bool valueIfNone) : Prefs(key) {
  SetValue(Preferences().GetInt(key, valueIfNone ? 1 : 0) != 0);
}

void PrefsBool::SetValue(bool value) {
  Preferences().SetInt(Key(), value ? 1 : 0);
  CacheAndNotify(value);
}

PrefsFloat::PrefsFloat(std::string_view key, float valueIfNone) : Prefs(key) {
  SetValue(Preferences().GetFloat(key, valueIfNone));
}

void PrefsFloat::SetValue(float value) {
  // During construction the cache still holds 0, so a loaded value or fallback of 0 writes
  // nothing, while a fallback of 5 is stored.
  if (value == Value()) return;
  Preferences().SetFloat(Key(), value);
  CacheAndNotify(value);
}

PrefsDouble::PrefsDouble(std::string_view key) : Prefs(key) {
  const std::string text = Preferences().GetString(key);
  const char* end = text.data() + text.size();
  double value = 0;
  const auto parsed = std::from_chars(text.data(), end, value);
  // The whole text has to be a number: "12abc" parses as 12 but stops short of the end, and is
  // refused.
  if (parsed.ec == std::errc() && parsed.ptr == end) SetValue(value);
}

PrefsDouble::PrefsDouble(std::string_view key, double valueIfNone) : PrefsDouble(key) {
  // Tests for the key and not for a value of 0, so a stored 0 or unreadable text is not replaced
  // by the fallback.
  if (!Preferences().HasKey(key)) SetValue(valueIfNone);
}

void PrefsDouble::SetValue(double value) {
  // This format gives the shortest text that reads back as the same double.
  Preferences().SetString(Key(), fmt::format("{}", value));
  CacheAndNotify(value);
}

PrefsIntArray::PrefsIntArray(std::string_view key) : Prefs(key) {
  if (!Preferences().HasKey(key)) return;
  try {
    // Fills the cache alone: loading a list neither writes to the store nor notifies.
    Cache(ArrayWrapper::Parse(Preferences().GetString(key)).Array);
  } catch (const std::exception& error) {
    platform::LogWarning(fmt::format("The stored \"{}\" is ignored: {}", key, error.what()));
  }
}

void PrefsIntArray::SetValue(const std::vector<int>& value) {
  Preferences().SetString(Key(), ArrayWrapper{value}.Dump());
  CacheAndNotify(value);
}

}  // namespace game
