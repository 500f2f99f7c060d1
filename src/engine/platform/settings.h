#pragma once
// Settings: the defaults in assets/settings.json, overridden by the data folder's settings.json,
// overridden by `--set KEY=VALUE`. Keys and addresses of outside services live here, never as
// literals in code.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Settings {
 public:
  // Merges the object in `file` over what is there; a missing file is fine, a malformed one is
  // logged and skipped. Returns false only for a malformed file.
  bool MergeFile(const std::string& file);
  // `value` is read as JSON when it parses (numbers, true/false, quoted strings), otherwise
  // taken as a plain string.
  void Set(const std::string& key, const std::string& value);
  // Sets a value as it stands (a recording's overrides).
  void SetJson(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }

  bool Has(const std::string& key) const { return values_.contains(key); }
  std::string GetString(const std::string& key, const std::string& def = "") const;
  double GetNumber(const std::string& key, double def = 0) const;
  int GetInt(const std::string& key, int def = 0) const;
  bool GetBool(const std::string& key, bool def = false) const;
  const nlohmann::json& values() const { return values_; }

 private:
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
