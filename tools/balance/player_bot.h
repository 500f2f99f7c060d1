#pragma once
// A simulated player of the real scene "Main": every frame it looks at the screen on top and the
// game's state, as a player looks at the phone, and presses what a player of its policy would
// press, through the same pointer input a finger gives. It keeps the book of the game: one
// RunRecord per run, and where every coin came from and went.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/app/backend.h"
#include "engine/core/input.h"
#include "policy.h"
#include "run_record.h"

namespace balance {

// What a player of a game is like: drawn once per game from the game's seed.
struct Skill {
  double meterSigma = 0.04;  // seconds of error when pressing the start button at upright
  double tapInterval = 0.4;  // seconds between digging taps, once the miner has come to rest
  double bossTapsPerSecond = 6;
  static Skill Draw(std::mt19937_64& random);
};

struct BotSettings {
  Policy policy;
  int maxRuns = 400;
  int awayEvery = 5;
  int awayMinutes = 60;
  // The frame time the game is played at; frames around a press of the start button are a
  // phone's 1/60 s, so the meter reads as finely as it does on a phone.
  double dt = 0.05;
};

class PlayerBot {
 public:
  PlayerBot(BotSettings settings, uint64_t seed);

  // Called at the start of each frame, before the engine handles input: presses for this frame.
  void Feed(engine::Input& input, std::vector<engine::Lifecycle>& lifecycle);

  // The length of the next frame, in seconds.
  double FrameTime();

  // The game is over: the bottom of the last map was reached, or the cap of runs.
  bool done() const { return done_; }
  bool finishedLastMap() const { return finishedLastMap_; }
  // Why the player gave up (the game did not move on), empty when it did not.
  const std::string& error() const { return error_; }
  const std::vector<RunRecord>& records() const { return records_; }
  const Skill& skill() const { return skill_; }

 private:
  // Where gold that moves now is booked.
  enum class Source { None, Run, Discovery, Book, Offline, Upgrade };

  void Decide(engine::Input& input, std::vector<engine::Lifecycle>& lifecycle);
  void TrackGold();
  void TrackRun();
  void OnScreen(const std::string& screen);

  void OnStart(engine::Input& input, std::vector<engine::Lifecycle>& lifecycle);
  void OnDigging(engine::Input& input);
  void OnBoss(engine::Input& input);
  void OnFinish(engine::Input& input);
  void OnBook(engine::Input& input);
  void OnAdvert(engine::Input& input);

  // The upgrade this policy buys next, or -1.
  int NextUpgrade() const;
  void BeginRecord();
  void CloseRecord();

  // Presses the named object (down now, up next frame); false when it cannot be pressed now.
  bool Tap(engine::Input& input, const std::string& name);
  void TapAt(engine::Input& input, engine::Vec2 point);
  void WaitFor(double seconds);
  bool Shown(const char* name) const;
  double Now() const;
  void Fail(const std::string& why);

  BotSettings settings_;
  std::mt19937_64 random_;
  Skill skill_;

  bool done_ = false;
  bool finishedLastMap_ = false;
  std::string error_;
  std::vector<RunRecord> records_;

  // Input in flight and the pause before the next decision.
  bool upPending_ = false;
  engine::Vec2 upPoint_{};
  double waitUntil_ = 0;

  std::string screen_;
  double screenSince_ = 0;
  double movedAt_ = 0;  // the last time the game showed progress (a screen change, gold)

  int lastGold_ = -1;
  Source source_ = Source::None;
  int upgradeBought_ = -1;

  // The run being recorded, from its start screen to its booking.
  RunRecord current_;
  bool recording_ = false;
  bool runEnded_ = false;  // the finish panel of the current record was seen
  double recordStart_ = 0;
  int pendingAtFinish_ = 0;
  int bossLabelGold_ = 0;
  bool multiplied_ = false;
  int rate_ = 1;

  // Per start screen.
  bool awayDone_ = false;
  int awayStep_ = 0;
  bool bookChecked_ = false;
  bool buyingDone_ = false;
  double pressAt_ = -1;  // when the start button is to be pressed
  double lastDt_ = 0;
  // Per run.
  double nextDigAt_ = 0;
  bool refillTried_ = false;
  double nextBossTapAt_ = 0;
  bool finishTried_ = false;
  int offlineTries_ = 0;
  int offerTries_ = 0;
  int purchases_ = 0;
  int bookActions_ = 0;
};

}  // namespace balance
