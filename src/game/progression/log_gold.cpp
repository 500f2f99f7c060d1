#include "game/progression/log_gold.h"

#include <exception>

#include "framework/debug_log.h"

namespace drelmoor {
namespace {

// A failing analytics call never stops the game: it leaves a line in the debug log.
void Send(const std::string& event, int v) {
  if (!LogGold::service) return;
  try {
    LogGold::service(event, "value", v);
  } catch (const std::exception& e) {
    DebugLog::Add("analytics: " + event + " not sent: " + e.what());
  } catch (...) {
    DebugLog::Add("analytics: " + event + " not sent");
  }
}

}  // namespace

LogGold::Service LogGold::service;

void LogGold::Add(int v) {
  Send("AddGold", v);
}

void LogGold::Sub(int v) {
  Send("SubGold", v);
}

}  // namespace drelmoor
