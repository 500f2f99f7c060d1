/*
 * Flattens settings files into one map of dotted keys, which the typed getters read. The last
 * write to a key wins, so defaults must be merged first, then the other file, then Set. Beside the
 * values, from_ keeps each key's source and known_ the keys of the defaults; UnknownKeys compares
 * those two, so a value put in by SetJson alone is not listed.
 */
#include "engine/platform/settings.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/json_file.h"

namespace engine {

bool Settings::MergeFile(const std::string& file) {
  return Merge(file, false);
}

bool Settings::MergeDefaults(const std::string& file) {
  return Merge(file, true);
}

bool Settings::Merge(const std::string& file, bool defaults) {
  const JsonFile read = ReadJsonFile(file, "settings file");
  if (read.problem == JsonFile::Problem::kMissing) return true;
  if (!read.ok()) {
    Log(read.error + "; ignored");
    return false;
  }
  if (!read.value.is_object()) {
    Log("settings file " + file + " is not a JSON object; ignored");
    return false;
  }
  MergeObject(read.value, "", file, defaults);
  return true;
}

void Settings::MergeObject(const nlohmann::json& object, const std::string& prefix,
                           const std::string& from, bool defaults) {
  for (auto& [k, v] : object.items()) {
    // The member "rewardedSeconds" under prefix "ads" becomes "ads.rewardedSeconds", the same
    // entry a flat key writes.
    const std::string key = prefix.empty() ? k : prefix + "." + k;
    if (v.is_object()) {
      MergeObject(v, key, from, defaults);
      continue;
    }
    values_[key] = v;
    from_[key] = from;
    if (defaults) known_[key] = true;
  }
}

std::vector<Settings::Unknown> Settings::UnknownKeys() const {
  std::vector<Unknown> unknown;
  for (auto& [key, from] : from_) {
    if (!known_.count(key)) unknown.push_back({key, from});
  }
  return unknown;
}

void Settings::Set(const std::string& key, const std::string& value) {
  nlohmann::json j = nlohmann::json::parse(value, nullptr, false);
  // "15" becomes a number and "abc", which does not parse, a string; "[1]" and "{}" stay text, so
  // no object gets in as a value.
  values_[key] = (j.is_discarded() || j.is_object() || j.is_array()) ? nlohmann::json(value) : j;
  from_[key] = "--set";
}

std::string Settings::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // Other types come back as their JSON text, the number 15 as "15".
  return it->is_string() ? it->get<std::string>() : it->dump();
}

double Settings::GetNumber(const std::string& key, double def) const {
  auto it = values_.find(key);
  return (it != values_.end() && it->is_number()) ? it->get<double>() : def;
}

int Settings::GetInt(const std::string& key, int def) const {
  const double v = GetNumber(key, def);
  // The range is tested first because casting a double that does not fit an int is undefined; 2.9
  // gives 2.
  return std::isfinite(v) && std::abs(v) < 2e9 ? int(v) : def;
}

bool Settings::GetBool(const std::string& key, bool def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  // A string is not converted: "true" in quotes yields `def`.
  return def;
}

}  // namespace engine
