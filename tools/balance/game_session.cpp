#include "game_session.h"

#include <chrono>
#include <memory>
#include <string>

#include "content/content.h"
#include "engine/app/app.h"
#include "engine/app/backend.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"
#include "game/ports/analytics_service.h"
#include "services/ads/ad_service_registry.h"

namespace balance {
namespace {

// The headless backend with the player's fingers: the bot's presses are this frame's events.
class BotBackend : public engine::HeadlessBackend {
 public:
  BotBackend(PlayerBot& bot, double dt) : HeadlessBackend({1080, 1920}, dt), bot_(bot) {}
  void PollEvents(engine::Input& input, std::vector<engine::Lifecycle>& events) override {
    bot_.Feed(input, events);
  }
  double NextFrameTime() override { return bot_.FrameTime(); }

 private:
  PlayerBot& bot_;
};

// The world, the advert and analytics services and the scene bindings live as long as the
// program, which plays one game; every game here starts them afresh, as a new program would.
void ForgetTheLastGame() {
  drelmoor::Runner::world.reset();
  drelmoor::UIEntity::action.clear();
  drelmoor::DebugLog::Clear();
  drelmoor::AdServices::Reset();
  drelmoor::AnalyticsServices::analytics.reset();
  drelmoor::AnalyticsServices::attribution.reset();
  drelmoor::AnalyticsServices::second.reset();
}

}  // namespace

GameResult PlayGame(const BotSettings& settings, uint64_t seed, const std::string& dataDir) {
  const auto start = std::chrono::steady_clock::now();
  GameResult result;
  ForgetTheLastGame();
  PlayerBot bot(settings, seed);
  {
    engine::AppOptions o;
    o.headless = true;
    o.dataDir = dataDir;
    o.seed = seed;
    o.dt = settings.dt;
    // No reward server to talk to, and no recordings of thousands of sessions.
    o.sets = {{"cards.enabled", "false"}, {"replays.keep", "0"}};
    engine::App app(o);
    app.backend(std::make_unique<BotBackend>(bot, settings.dt));
    if (!app.Init(drelmoor::content::Register)) {
      result.error = "the game did not start: " + app.error();
    } else {
      while (!bot.done() && app.Step()) {
      }
      const int status = app.Finish();
      if (status > 128) {
        result.stopSignal = status - 128;
        result.error = "stopped by signal " + std::to_string(result.stopSignal);
      } else if (!bot.done()) {
        result.error = "the game stopped by itself";
      }
    }
  }
  ForgetTheLastGame();
  result.records = bot.records();
  result.finishedLastMap = bot.finishedLastMap();
  if (result.error.empty()) result.error = bot.error();
  result.skill = bot.skill();
  result.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace balance
