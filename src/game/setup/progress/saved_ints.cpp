/*
 * Turns what the store holds under a key into an int within the caller's range. Read finds the
 * value, converts a float or text through WholeValue, clamps it and hands any change to Corrected,
 * which gathers the changes for the one log line of Report. Wrong types and wrong ranges both end
 * in Repair. Report has to follow the last Read, or the gathered changes go unlogged.
 */
#include "game/setup/progress/saved_ints.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/store.h"

namespace drelmoor {
namespace {

// Nine significant digits tell any two floats apart. The last line expects an int, since std::get
// throws on another type.
std::string Describe(const engine::Store::Value& value) {
  if (const float* f = std::get_if<float>(&value)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(*f));
    return std::string("the float ") + text;
  }
  if (const std::string* s = std::get_if<std::string>(&value)) {
    constexpr size_t kShown = 40;
    return "the text \"" + s->substr(0, kShown) + (s->size() > kShown ? "...\"" : "\"");
  }
  return std::to_string(std::get<int>(value));
}

// The int a value of another type stands for, when it plainly stands for one.
std::optional<int> WholeValue(const engine::Store::Value& value) {
  if (const float* f = std::get_if<float>(&value)) {
    // The upper bound is strict because 2147483648 is one more than an int holds. 3.0 gives 3,
    // while 3.5 gives nothing.
    if (std::isfinite(*f) && std::trunc(*f) == *f && *f >= -2147483648.0f && *f < 2147483648.0f)
      return static_cast<int>(*f);
    return std::nullopt;
  }
  if (const std::string* s = std::get_if<std::string>(&value)) {
    int n = 0;
    const char* end = s->data() + s->size();
    const auto [at, error] = std::from_chars(s->data(), end, n);
    // The whole text must be used up: "12" gives 12, while "12.5", " 12" and "" give nothing.
    if (!s->empty() && error == std::errc() && at == end) return n;
  }
  return std::nullopt;
}

}  // namespace

int SavedInts::Read(const std::string& key, int def, int lo, int hi) {
  int stored = def;
  if (store_) {
    const auto& values = store_->values();
    const auto it = values.find(key);
    if (it != values.end()) {
      if (const int* i = std::get_if<int>(&it->second)) {
        stored = *i;
      } else {
        const std::optional<int> whole = WholeValue(it->second);
        stored = whole.value_or(def);
        const std::string held = Describe(it->second);
        // The held value is part of the once-key, so a different wrong value under the same key is
        // logged again.
        engine::LogOnce("saved.type." + key + "=" + held,
                        "saved progress: \"" + key + "\" holds " + held +
                            " where a whole number belongs; read as " + std::to_string(stored));
        Repair("\"" + key + "\" was not a whole number");
      }
    }
  }
  // The default is clamped too. With the range 0 to 6, a stored 9 loads as 6 and is noted as "9 ->
  // 6".
  const int value = std::clamp(stored, lo, hi);
  if (value != stored) Corrected(key, stored, value);
  return value;
}

void SavedInts::Corrected(const std::string& key, int stored, int value) {
  if (!corrections_.empty()) corrections_ += ", ";
  corrections_ += key + " " + std::to_string(stored) + " -> " + std::to_string(value);
  Repair("\"" + key + "\" was out of range");
}

void SavedInts::Report() {
  if (corrections_.empty()) return;
  engine::Log("saved progress out of range, loaded as: " + corrections_);
  corrections_.clear();
}

void SavedInts::Repair(const std::string& why) {
  if (store_) store_->KeepCopyBeforeRepair("saved progress repaired (" + why + ")");
}

}  // namespace drelmoor
