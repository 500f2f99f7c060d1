#include "engine/platform/settings.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/json_file.h"

namespace engine {

bool Settings::MergeFile(const std::string& file) {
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
  for (auto& [k, v] : read.value.items()) values_[k] = v;
  return true;
}

void Settings::Set(const std::string& key, const std::string& value) {
  nlohmann::json j = nlohmann::json::parse(value, nullptr, false);
  values_[key] = (j.is_discarded() || j.is_object() || j.is_array()) ? nlohmann::json(value) : j;
}

std::string Settings::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  return it->is_string() ? it->get<std::string>() : it->dump();
}

double Settings::GetNumber(const std::string& key, double def) const {
  auto it = values_.find(key);
  return (it != values_.end() && it->is_number()) ? it->get<double>() : def;
}

int Settings::GetInt(const std::string& key, int def) const {
  const double v = GetNumber(key, def);
  return std::isfinite(v) && std::abs(v) < 2e9 ? int(v) : def;
}

bool Settings::GetBool(const std::string& key, bool def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  return def;
}

}  // namespace engine
