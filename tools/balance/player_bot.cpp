/*
 * Plays the game frame by frame as a simulated player and keeps a RunRecord of each run. Feed is
 * the entry point: it lifts a finger still down, lets TrackGold and TrackRun read the world, and
 * then Decide picks one action for the screen showing. A record opens on the start screen and
 * closes when the game comes back there after a result screen, so income from the result screen
 * still belongs to its run. Handlers set source_ before they tap, because the gold moves later and
 * TrackGold books it by that mark. FrameTime supplies the step that the meter press in OnStart is
 * aimed with.
 */
#include "player_bot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/app/script.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"
#include "game/run/start/meter_tip.h"
#include "game/screens/collection/collection_state_dump.h"
#include "game/setup/global_name.h"
#include "game/setup/offline/offline.h"
#include "game/setup/state_dump.h"
#include "game/setup/tables/map_config.h"
#include "game/setup/tables/prop_config.h"
#include "services/ads/ad_service_registry.h"
#include "services/ads/house_ads.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/animators/loop_value_system.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/touch/toucher.h"

namespace balance {
namespace {

using drelmoor::EntityPtr;

constexpr double kPi = 3.14159265358979323846;
// Taps on the dig site: left and right of the miner, clear of the buttons.
constexpr engine::Vec2 kLeft{270, 960};
constexpr engine::Vec2 kRight{810, 960};
constexpr engine::Vec2 kStone{540, 900};
// A game that shows no progress for this long (game time) is given up.
constexpr double kStuckSeconds = 600;
// Purchases one start screen may make at most (a guard against a button that does nothing).
constexpr int kMaxPurchases = 300;

// Null until the world exists. Feed returns early in that case, so the code it calls afterwards
// may rely on an entity.
EntityPtr Global() {
  return drelmoor::Runner::world ? drelmoor::Runner::world->GetGlobal(0) : nullptr;
}

// Gives null both for a null entity and for a missing component, so callers need one test. The raw
// pointer owns nothing; fetch it again each frame instead of storing it.
template <class T>
T* Part(const EntityPtr& g) {
  return g ? g->Get<T>().get() : nullptr;
}

}  // namespace

// The order of the draws matters: the same generator state must give the same player.
Skill Skill::Draw(std::mt19937_64& random) {
  Skill s;
  // Reaction errors spread over a factor of about three either way around 40 ms.
  std::lognormal_distribution<double> sigma(std::log(0.04), 0.5);
  // The median is 40 ms, and two standard deviations divide or multiply it by e, giving about 15
  // to 109 ms. The clamp cuts off the rare extremes at 5 and 300 ms.
  s.meterSigma = std::clamp(sigma(random), 0.005, 0.3);
  s.tapInterval = std::uniform_real_distribution<double>(0.25, 0.6)(random);
  s.bossTapsPerSecond = std::uniform_real_distribution<double>(4, 9)(random);
  return s;
}

// Skill is drawn from the same generator that later serves the aim errors and digging choices, so
// an added or removed draw changes the rest of a game played with the same seed.
PlayerBot::PlayerBot(BotSettings settings, uint64_t seed)
    : settings_(std::move(settings)), random_(seed ^ 0x9e3779b97f4a7c15ull) {
  skill_ = Skill::Draw(random_);
}

// Steps are settings_.dt long except close to a planned meter press, where they shrink to 1/60 s
// at most. With steps of 0.1 s the press could land 50 ms off, more than a typical reaction error.
double PlayerBot::FrameTime() {
  constexpr double kPhoneFrame = 1.0 / 60;
  // A negative pressAt_ means that no press is planned.
  const bool pressing = pressAt_ >= 0 && pressAt_ - Now() < 0.25;
  lastDt_ = pressing ? std::min(kPhoneFrame, settings_.dt) : settings_.dt;
  return lastDt_;
}

double PlayerBot::Now() const {
  return engine::Engine::Get().time();
}

bool PlayerBot::Shown(const char* name) const {
  engine::GameObject* o = engine::Engine::Get().FindObject(name);
  return o && o->activeInHierarchy();
}

// A wait can only be extended: a shorter one asked for later does not cut it. It holds back
// Decide, not the finger release or the trackers.
void PlayerBot::WaitFor(double seconds) {
  waitUntil_ = std::max(waitUntil_, Now() + seconds);
}

void PlayerBot::Fail(const std::string& why) {
  // The first reason is kept, as later failures may only follow from it.
  if (error_.empty()) error_ = why;
  done_ = true;
}

bool PlayerBot::Tap(engine::Input& input, const std::string& name) {
  engine::Vec2 p;
  std::string why;
  // When the object offers no point to tap, the bot pauses 0.2 s and reports false, so most
  // callers simply try again on a later frame.
  if (!engine::ScriptRunner::ObjectPoint(name, p, why)) {
    WaitFor(0.2);
    return false;
  }
  TapAt(input, p);
  return true;
}

// Only puts the finger down; the next Feed lifts it at the same point, so a tap spans two calls.
void PlayerBot::TapAt(engine::Input& input, engine::Vec2 point) {
  input.PointerDown(point);
  upPending_ = true;
  upPoint_ = point;
}

void PlayerBot::Feed(engine::Input& input, std::vector<engine::Lifecycle>& lifecycle) {
  if (done_) return;
  // The release takes a call of its own. Gold that moves meanwhile is not lost, since TrackGold
  // compares with the last total it saw.
  if (upPending_) {
    input.PointerUp(upPoint_);
    upPending_ = false;
    return;
  }
  if (!Global()) return;
  // The trackers run before the wait test, so changes during a pause are seen, and before Decide,
  // so gold is booked under the source of the earlier action.
  TrackGold();
  TrackRun();
  // movedAt_ is renewed by a change of gold, a new dig, a new screen, a boss tap or a closed
  // advert.
  if (Now() - movedAt_ > kStuckSeconds) {
    Fail("the game showed no progress for " + std::to_string(int(kStuckSeconds)) +
         " s on the screen \"" + screen_ + "\"");
    return;
  }
  if (Now() < waitUntil_) return;
  Decide(input, lifecycle);
}

void PlayerBot::TrackGold() {
  auto gold = Part<drelmoor::Gold>(Global());
  if (!gold) return;
  // A negative lastGold_ means no reading yet, so the gold a game starts with is not taken for
  // income.
  const int delta = lastGold_ < 0 ? 0 : gold->value - lastGold_;
  lastGold_ = gold->value;
  if (delta == 0) return;
  movedAt_ = Now();
  if (!recording_) return;
  if (delta < 0) {
    // delta is negative here, so subtracting it adds the price: a fall from 500 to 380 adds 120 to
    // the upgrade last tapped.
    if (source_ == Source::Upgrade && upgradeBought_ >= 0) current_.spent[upgradeBought_] -= delta;
    return;
  }
  switch (source_) {
    case Source::Run:
      current_.goldBooked += delta;
      break;
    case Source::Discovery:
      current_.discoveryGold += delta;
      break;
    case Source::Book:
      current_.bookGold += delta;
      break;
    case Source::Offline:
      current_.offlineGold += delta;
      break;
    // A rise under these sources goes into no income field, though it still counts as progress.
    case Source::Upgrade:
    case Source::None:
      break;
  }
}

// Polls the world during a run and keeps maxima and sticky flags, so a value that drops or a
// component that goes away before the result screen is not lost.
void PlayerBot::TrackRun() {
  const EntityPtr g = Global();
  if (!recording_ || runEnded_) return;
  if (auto digs = Part<drelmoor::DigCount>(g); digs && g->Has<drelmoor::FlowPlayer>()) {
    if (digs->cur > current_.digs) movedAt_ = Now();
    current_.digs = std::max(current_.digs, digs->cur);
    current_.digsAllowed = digs->max;
  }
  if (g->Has<drelmoor::AutoDig>()) current_.autoDig = true;
  if (auto income = Part<drelmoor::ExtraIncome>(g); income && g->Has<drelmoor::FlowPlayer>())
    current_.doubleEarnings = current_.doubleEarnings || income->Mutl == 2;
  if (auto collection = Part<drelmoor::ItemCollection>(g)) {
    int boss = 0;
    for (const auto& [type, labels] : collection->values)
      if (type == drelmoor::ItemType::Boss)
        for (const EntityPtr& label : labels)
          if (auto item = label ? label->Get<drelmoor::Item>() : nullptr) boss += item->gold;
    // The highest sum seen is kept, so labels removed later still count.
    bossLabelGold_ = std::max(bossLabelGold_, boss);
  }
}

// Resets what belongs to a single run; a new per-run counter or flag must be reset here too.
// lastGold_ is left alone, since the purse carries over and a reset would hide a change.
void PlayerBot::BeginRecord() {
  current_ = RunRecord{};
  current_.run = int(records_.size()) + 1;
  recording_ = true;
  runEnded_ = false;
  recordStart_ = Now();
  pendingAtFinish_ = 0;
  bossLabelGold_ = 0;
  awayDone_ = false;
  awayStep_ = 0;
  bookChecked_ = false;
  buyingDone_ = false;
  pressAt_ = -1;
  nextDigAt_ = 0;
  refillTried_ = false;
  nextBossTapAt_ = 0;
  finishTried_ = false;
  offlineTries_ = 0;
  offerTries_ = 0;
  purchases_ = 0;
  bookActions_ = 0;
}

// Splits the booked gold once the result screen is over. With 300 pending and 600 booked,
// videoGold is 300, and boss labels worth 100 become 100 * 600 / 300 = 200. If no more was booked
// than was pending, there is no video share and the labels count at face value.
void PlayerBot::CloseRecord() {
  RunRecord& r = current_;
  const bool multiplied = pendingAtFinish_ > 0 && r.goldBooked > pendingAtFinish_;
  r.videoGold = multiplied ? r.goldBooked - pendingAtFinish_ : 0;
  r.bossGold = multiplied && pendingAtFinish_ > 0
                   ? int(int64_t(bossLabelGold_) * r.goldBooked / pendingAtFinish_)
                   : bossLabelGold_;
  if (auto gold = Part<drelmoor::Gold>(Global())) r.gold = gold->value;
  r.runSeconds = Now() - recordStart_;
  r.gameMinutes = Now() / 60;
  records_.push_back(r);
  recording_ = false;
  if (finishedLastMap_ || int(records_.size()) >= settings_.maxRuns) done_ = true;
}

// Runs once per change of screen name, before the handler of the new screen, and restarts the
// timers that handlers measure their delays from.
void PlayerBot::OnScreen(const std::string& screen) {
  screen_ = screen;
  screenSince_ = Now();
  movedAt_ = Now();
  if (screen == "start") {
    // Coming back from the book or a popup leaves runEnded_ false, so the open record goes on.
    // Closing must come first: it may set done_, and then no new record is opened.
    if (recording_ && runEnded_) CloseRecord();
    if (!recording_ && !done_) BeginRecord();
  } else if (screen == "digging" && recording_ && current_.holeDepth == 0) {
    // The miner stands at the bottom of the opening hole.
    if (auto hole = Part<drelmoor::FirstDigging>(Global())) current_.holeDepth = hole->depth;
  } else if (screen == "discover") {
    source_ = Source::Discovery;
  } else if (screen == "finish" && recording_ && !runEnded_) {
    const EntityPtr g = Global();
    // Stops TrackRun, so what the result screen does to the counters cannot alter the record.
    runEnded_ = true;
    auto player = Part<drelmoor::Player>(g);
    auto maps = Part<drelmoor::MapConfig>(g);
    auto gold = Part<drelmoor::Gold>(g);
    if (player) current_.depth = player->depth;
    // The map the run was dug on: reaching its bottom has already moved the level on.
    if (maps) current_.mapBottom = maps->GetMap(current_.map).showedMax();
    current_.reachedBottom = current_.mapBottom > 0 && current_.depth >= current_.mapBottom;
    // The amount before any doubling, which CloseRecord compares with what was really booked.
    if (gold) pendingAtFinish_ = gold->add;
    // Only noted here; CloseRecord ends the game, so the last result screen is still played and
    // its gold booked.
    if (current_.reachedBottom && current_.map >= drelmoor::Level::MAX - 1) finishedLastMap_ = true;
  }
}

void PlayerBot::Decide(engine::Input& input, std::vector<engine::Lifecycle>& lifecycle) {
  // An advert covers everything while it plays.
  if (Shown("adPanel")) {
    OnAdvert(input);
    return;
  }
  // Read only when no advert is up, so an advert is not a change of screen and the timers of the
  // screen below run on.
  const std::string screen = drelmoor::ScreenName(*Global());
  if (screen != screen_) OnScreen(screen);
  // OnScreen may just have closed the last record.
  if (done_) return;
  const double onScreen = Now() - screenSince_;
  if (screen == "start") {
    OnStart(input, lifecycle);
  } else if (screen == "digging") {
    OnDigging(input);
  } else if (screen == "boss") {
    OnBoss(input);
  } else if (screen == "finish") {
    if (onScreen >= 1.0) OnFinish(input);
  } else if (screen == "collection") {
    OnBook(input);
  } else if (screen == "map") {
    if (onScreen >= 0.5 && Tap(input, "mapGo")) WaitFor(0.5);
  } else if (screen == "lvup") {
    if (onScreen >= 1.0 && Tap(input, "lvUpContinue")) WaitFor(0.5);
  } else if (screen == "discover") {
    if (onScreen >= 1.0 && Tap(input, "discoverContinue")) {
      // Several finds share one screen name, so OnScreen does not restart the timer between them.
      screenSince_ = Now();  // the next find's popup drops in again
      WaitFor(0.3);
    }
  } else if (screen == "offline") {
    if (onScreen < 1.0) return;
    source_ = Source::Offline;
    // After two tries at the doubled reward the normal button is used, so a video that does not
    // start cannot hold the bot here.
    if (settings_.policy.videos && offlineTries_ < 2 && Shown("offlineDouble")) {
      ++offlineTries_;
      Tap(input, "offlineDouble");
    } else {
      Tap(input, "offlineNormal");
    }
    WaitFor(0.5);
  } else if (screen == "rateUs") {
    if (onScreen >= 0.5 && Tap(input, "rateUsClose")) WaitFor(0.3);
  } else if (screen == "settings") {
    if (Tap(input, "settingClose")) WaitFor(0.3);
  }
  // The meter, the ride down, the ending and the result screen run by themselves.
}

void PlayerBot::OnAdvert(engine::Input& input) {
  // The cast gives null when there is no service or it is of another kind; the plain close button
  // below then serves.
  auto house = std::dynamic_pointer_cast<drelmoor::HouseAds>(drelmoor::AdServices::service);
  if (house && house->showing() == drelmoor::HouseAds::Showing::Rewarded) {
    // Watched to the end, then closed.
    if (house->secondsLeft() > 0) return;
    if (Tap(input, "adClose")) {
      // Counted on closing, not on starting. The wait that follows keeps a panel still on screen
      // from being counted twice.
      if (recording_) ++current_.videos;
      movedAt_ = Now();
      WaitFor(0.3);
    }
    return;
  }
  if (Shown("adClose") && Tap(input, "adClose")) {
    movedAt_ = Now();
    WaitFor(0.3);
  }
}

// Works through absence, book, purchases and meter in that order, mostly one action per call;
// flags remember what is done, so each call picks up where the last one stopped.
void PlayerBot::OnStart(engine::Input& input, std::vector<engine::Lifecycle>& lifecycle) {
  const EntityPtr g = Global();
  if (Now() - screenSince_ < 0.3 || !recording_) return;
  // An absence: the phone is put away, the hours pass, the game comes back.
  if (!awayDone_ && settings_.awayMinutes > 0 && !records_.empty() &&
      int(records_.size()) % settings_.awayEvery == 0) {
    // With awayEvery at 5 this happens after runs 5, 10, 15 and so on. Losing focus and coming
    // back fall in separate calls, with the clock moved only in the second; 60 minutes advance it
    // by 3600 s.
    if (awayStep_ == 0) {
      lifecycle.push_back(engine::Lifecycle::FocusLost);
      awayStep_ = 1;
    } else {
      engine::Engine::Get().deviceClock().Advance(settings_.awayMinutes * 60.0);
      lifecycle.push_back(engine::Lifecycle::FocusGained);
      awayDone_ = true;
      WaitFor(0.5);
    }
    return;
  }
  // A page of the book to claim.
  if (!bookChecked_) {
    // Set before the tap, so the book is opened at most once per run.
    bookChecked_ = true;
    if (Shown("collectDot") && Tap(input, "collectBtn")) {
      WaitFor(0.5);
      return;
    }
  }
  if (!buyingDone_) {
    // Judged before the first purchase only; running out of gold after buying something is not a
    // stall.
    if (purchases_ == 0 && !current_.stalled) {
      // Nothing this player would buy can be paid (an upgrade behind a video it will not watch
      // counts as nothing to buy).
      current_.stalled = NextUpgrade() < 0;
      if (auto props = Part<drelmoor::PropCount>(g))
        for (int i = 0; i < 3; ++i)
          if (props->useCount[i] > 4) current_.offer = i;
    }
    const int next = purchases_ < kMaxPurchases ? NextUpgrade() : -1;
    if (next >= 0) {
      auto props = Part<drelmoor::PropCount>(g);
      // Counted even if the press does nothing, so NextUpgrade stops proposing the video offer
      // after two tries.
      if (props && props->useCount[next] > 4) ++offerTries_;
      source_ = Source::Upgrade;
      upgradeBought_ = next;
      // Counts attempts, not successes, so missed taps also use up the limit.
      ++purchases_;
      if (Tap(input, "propBtn" + std::to_string(next))) WaitFor(0.2);
      return;
    }
    buyingDone_ = true;
  }
  // The meter: the start button is pressed when the needle is believed upright.
  auto tip = Part<drelmoor::MeterTip>(g);
  EntityPtr hand = drelmoor::WorldEx::GetGlobal(*drelmoor::Runner::world,
                                                drelmoor::GlobalName::WatchHand);
  auto loop = Part<drelmoor::LoopValue>(hand);
  // The press waits until the button has its handler and the needle exists.
  if (!tip || !tip->startBtn || !tip->startBtn->onClick || !loop) return;
  const double speed = drelmoor::LoopValueSystem::kAngularSpeed;
  if (pressAt_ < 0) {
    // The needle shows sin of the angle one frame behind; it is upright at whole turns of pi.
    const double shown = loop->angle - speed * lastDt_;
    // The next multiple of pi past the shown angle: for 4.0, floor(4.0 / pi) + 1 is 2, so the
    // target is 6.283 and the needle has 2.283 to go.
    double cross = (std::floor(shown / kPi) + 1) * kPi;
    double ahead = (cross - shown) / speed;
    // A crossing less than 0.3 s away is skipped for the next one, which leaves room for the fine
    // steps that start 0.25 s before the press.
    if (ahead < 0.3) ahead += kPi / speed;
    std::normal_distribution<double> error(0, skill_.meterSigma);
    // The error is drawn once per plan and kept until the press; drawing it each frame would make
    // the target jump about.
    pressAt_ = Now() + ahead + error(random_);
  }
  // Half a frame of tolerance picks the frame nearest the planned time, at most about 8 ms off
  // with 1/60 s steps.
  if (Now() + lastDt_ / 2 < pressAt_) return;
  // Cleared before the tap, so a missed tap leads to a fresh aim at a later crossing.
  pressAt_ = -1;
  // Map and levels are noted at the press, after the purchases, so they are those the run is
  // played with.
  if (auto level = Part<drelmoor::Level>(g)) current_.map = level->value;
  if (auto props = Part<drelmoor::PropCount>(g))
    for (int i = 0; i < 3; ++i) current_.levels[i] = props->currentCount[i];
  source_ = Source::None;
  if (Tap(input, "startBtn")) WaitFor(0.5);
}

// Returns the index of the upgrade to tap, or -1 when nothing can be bought. It changes no state,
// so OnStart can also use it to test for a stall.
int PlayerBot::NextUpgrade() const {
  const EntityPtr g = Global();
  auto props = Part<drelmoor::PropCount>(g);
  auto gold = Part<drelmoor::Gold>(g);
  auto config = Part<drelmoor::PropConfig>(g);
  auto offline = Part<drelmoor::Offline>(g);
  if (!props || !gold || !config) return -1;
  // A free level waits behind a video: a player who watches them takes it first.
  // (Twice per start screen at most: with no video to play the press may do nothing.)
  for (int i = 0; i < 3; ++i)
    if (props->useCount[i] > 4 && settings_.policy.videos && offerTries_ < 2) return i;
  int best = -1;
  double bestScore = 0;
  for (int i = 0; i < 3; ++i) {
    if (props->useCount[i] > 4) continue;  // its price is hidden behind the video offer
    if (props->currentCount[i] >= props->maxCount[i] || gold->value < props->cast[i]) continue;
    // At least 1, so a free upgrade does not divide by zero.
    const double price = std::max(1, props->cast[i]);
    double score = 0;
    if (settings_.policy.buying == Buying::Cheapest) {
      // The lowest price scores highest: 50 gives 0.02 and 80 gives 0.0125.
      score = 1 / price;
    } else {
      // Depth added to every run per gold: a metre of hole or a dig is about a metre; offline
      // income is turned into metres at the gold a metre earned in the last run.
      const int level = props->currentCount[i];
      double gain = 0;
      if (i == 0) {
        gain = config->HoleDepth(level + 1) - config->HoleDepth(level);
      } else if (i == 1) {
        gain = config->DigCount(level + 1) - config->DigCount(level);
      } else if (offline) {
        const double next = std::exp(0.0953 * (level + 2)) * 1.2714;
        // Absence is spread over the runs between two breaks, and minutes beyond 90 add nothing:
        // 60 minutes every 5 runs make 12 per run.
        const double minutesPerRun =
            settings_.awayMinutes > 0 ? std::min(90, settings_.awayMinutes) / double(settings_.awayEvery) : 0;
        // With 600 gold booked at depth 30, a metre is worth 20 gold, so a rate higher by 5 over
        // 12 minutes counts as 5 * 12 / 20 = 3 metres. Without a last run of some depth, 10 gold a
        // metre is assumed.
        const RunRecord* last = records_.empty() ? nullptr : &records_.back();
        const double goldPerMetre =
            last && last->depth > 0 ? std::max(1.0, double(last->goldBooked) / last->depth) : 10;
        gain = (next - offline->rate) * minutesPerRun / goldPerMetre;
      }
      score = gain / price;
    }
    // The first affordable upgrade is taken whatever its score, even zero or less, so -1 never
    // hides something payable. Equal scores keep the lower index.
    if (best < 0 || score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

void PlayerBot::OnDigging(engine::Input& input) {
  const EntityPtr g = Global();
  if (g->Has<drelmoor::AutoDig>()) return;
  auto toucher = Part<drelmoor::Toucher>(g);
  auto player = Part<drelmoor::Player>(g);
  auto digs = Part<drelmoor::DigCount>(g);
  // The miner's tap handler takes taps a moment after the in-run screen shows.
  if (!toucher || !toucher->onStart || !player || !digs || Now() - screenSince_ < 0.3) return;
  if (settings_.policy.digging == Digging::Auto && Shown("autoDig")) {
    auto limit = Part<drelmoor::AutoDigLimit>(g);
    if (limit && limit->cur > 0) {
      if (Tap(input, "autoDig")) WaitFor(0.3);
      return;
    }
    // With no automatic digs left, the button is pressed once more per run for a refill by video;
    // after that the bot digs by hand.
    if (limit && settings_.policy.videos && !refillTried_) {
      refillTried_ = true;
      if (Tap(input, "autoDig")) WaitFor(0.5);
      return;
    }
  }
  if (!toucher->Enable || player->isMoving || Now() < nextDigAt_) return;
  // A player looks at the two cells it can dig and takes the one with the better find.
  auto grounds = Part<drelmoor::Grounds>(g);
  auto hole = Part<drelmoor::FirstDigging>(g);
  auto findGold = [&](int side) {
    engine::Vec2i t = player->curPos;
    // On the first dig below a hole of even depth both sides look at the same cell, so they tie
    // and the coin decides.
    const bool straight = digs->cur == 0 && hole && hole->depth % 2 == 0;
    if (!straight) (side > 0 ? t.y : t.x) += 1;
    EntityPtr cell = grounds ? grounds->Get(t) : nullptr;
    auto item = cell ? cell->Get<drelmoor::Item>() : nullptr;
    return item ? item->gold : 0;
  };
  const int left = findGold(-1), right = findGold(1);
  // The coin is tossed even when the finds differ, so the use of random numbers does not depend on
  // what lies in the ground.
  bool goRight = std::uniform_int_distribution<int>(0, 1)(random_) == 1;
  if (left != right) goRight = right > left;
  TapAt(input, goRight ? kRight : kLeft);
  // An interval of 0.4 s varies between 0.32 and 0.5 s from tap to tap.
  nextDigAt_ = Now() + skill_.tapInterval * std::uniform_real_distribution<double>(0.8, 1.25)(random_);
}

void PlayerBot::OnBoss(engine::Input& input) {
  // Set before the checks below, so a boss met but never tapped is still recorded.
  current_.boss = true;
  EntityPtr bossLv =
      drelmoor::WorldEx::GetGlobal(*drelmoor::Runner::world, drelmoor::GlobalName::BossLv);
  if (!Shown("bossScreen") || !bossLv || !bossLv->Has<drelmoor::TimeCount>()) return;
  if (Now() < nextBossTapAt_) return;
  TapAt(input, kStone);
  // The fight brings no digs, so the taps themselves keep the stuck limit from running out.
  movedAt_ = Now();
  nextBossTapAt_ = Now() + 1 / skill_.bossTapsPerSecond;
}

void PlayerBot::OnFinish(engine::Input& input) {
  // Set before either button is tapped, so the gold paid out is booked as the run's.
  source_ = Source::Run;
  if (settings_.policy.videos && !finishTried_ && Shown("overDouble")) {
    // One try per run; if the result screen is still there afterwards, the normal button ends it.
    finishTried_ = true;
    if (Tap(input, "overDouble")) WaitFor(0.5);
    return;
  }
  if (Tap(input, "overNormal")) WaitFor(0.5);
}

// Takes one step per call from freshly read state: turn a page, claim, or close. From page 1 with
// page 3 claimable it taps next twice and then claims.
void PlayerBot::OnBook(engine::Input& input) {
  nlohmann::json state;
  drelmoor::WriteCollectionState(state);
  const nlohmann::json book = state.value("collection", nlohmann::json::object());
  const nlohmann::json claimable = book.value("claimable", nlohmann::json::array());
  const int page = book.value("page", 0);
  // The limit of 40 calls per run keeps a claim that never registers from holding the bot here.
  // The empty test must come before front().
  if (++bookActions_ > 40 || !claimable.is_array() || claimable.empty() ||
      !claimable.front().is_number_integer()) {
    if (Tap(input, "collectClose")) WaitFor(0.5);
    return;
  }
  const int want = claimable.front().get<int>();
  if (page < want) {
    Tap(input, "collectNext");
  } else if (page > want) {
    Tap(input, "collectFront");
  } else {
    source_ = Source::Book;
    Tap(input, "collectGet" + std::to_string(want));
  }
  // Gives the tap time to take effect before the state is read again.
  WaitFor(0.5);
}

}  // namespace balance
