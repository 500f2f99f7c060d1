#pragma once
// Settings: the defaults in assets/settings.json, overridden by the data folder's settings.json,
// overridden by `--set KEY=VALUE`. Keys and addresses of outside services live here, never as
// literals in code. The defaults file names every setting the game reads; a key it does not name
// is nobody's and is reported (UnknownKeys).
//
// Keys are dotted names ("ads.rewardedSeconds"). A settings file may write them flat or nested,
// {"ads": {"rewardedSeconds": 15}}: an object is a group whose members are the keys of the group's
// name, a dot and their own. No setting's value is an object.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Settings {
 public:
  // Merges the object in `file` over what is there; a missing file is fine, a malformed one is
  // logged and skipped. Returns false only for a malformed file.
  bool MergeFile(const std::string& file);
  // Merges the defaults file: as MergeFile, and its keys are the settings of the game.
  bool MergeDefaults(const std::string& file);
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

  struct Unknown {
    std::string key;
    std::string from;  // the file that set it, or "--set"
  };
  // Keys set that the defaults do not name (misspelt or retired), in key order.
  std::vector<Unknown> UnknownKeys() const;

 private:
  bool Merge(const std::string& file, bool defaults);
  // Writes every member of `object` under `prefix`, groups flattened into dotted keys.
  void MergeObject(const nlohmann::json& object, const std::string& prefix,
                   const std::string& from, bool defaults);

  nlohmann::json values_ = nlohmann::json::object();
  std::map<std::string, std::string> from_;  // the last source of each key
  std::map<std::string, bool> known_;        // the keys of the defaults
};

}  // namespace engine
