/*
 * Turns the game's analytics and attribution events into JSON lines in one shared file, and
 * answers the second analytics service with checks and log lines alone. For analytics, a
 * dependency check must succeed before InitDefaultApp, and that call must come before events are
 * logged; Write then counts visits and appends the line. For attribution, SetAppId has to precede
 * Start, and Start has to precede TrackEvent. The install functions fill empty service slots, and
 * SharedSink gives both writing providers the same file object.
 */
#include "services/analytics/local_analytics.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"

namespace drelmoor {
namespace {

nlohmann::json Line(double time, const char* service, const std::string& event,
                    nlohmann::json params) {
  // A list whose entries are all pairs that begin with a string becomes a JSON object here, not an
  // array.
  return {{"time", time}, {"service", service}, {"event", event}, {"params", std::move(params)}};
}

// True for an empty string, so callers test the length or emptiness separately.
template <class Test>
bool AllOf(const std::string& s, Test test) {
  // The cast matters because the <cctype> functions are undefined for negative values, which a
  // plain char can hold for bytes above 127.
  return std::all_of(s.begin(), s.end(),
                     [&test](char c) { return test(static_cast<unsigned char>(c)); });
}

bool IsLetter(unsigned char c) {
  return std::isalpha(c) != 0;
}
// isgraph refuses the space and control characters, so an id that passes holds no blanks.
bool IsVisible(unsigned char c) {
  return std::isgraph(c) != 0;
}
bool IsLowerHex(unsigned char c) {
  return std::isdigit(c) != 0 || (c >= 'a' && c <= 'f');
}

}  // namespace

double DeviceClockSeconds() {
  return engine::Engine::Exists() ? engine::Engine::Get().deviceClock().UtcSeconds() : 0;
}

std::string DataFolder() {
  if (!engine::Engine::Exists()) return {};
  const engine::Store* store = engine::Engine::Get().store();
  if (!store || store->path().empty()) return {};
  std::filesystem::path folder = std::filesystem::path(store->path()).parent_path();
  // A bare file name has no parent path. It yields "." because an empty result already means that
  // there is no data folder.
  return folder.empty() ? "." : folder.string();
}

std::string AnalyticsFilePath() {
  const std::string folder = DataFolder();
  return folder.empty() ? std::string()
                        : (std::filesystem::path(folder) / "analytics.jsonl").string();
}

// The map holds weak pointers, so it does not keep a sink alive. Once the last holder lets go, the
// next call for that path makes a new sink, whose failure flag starts clear again.
std::shared_ptr<JsonLinesFile> SharedSink(const std::string& path) {
  static std::map<std::string, std::weak_ptr<JsonLinesFile>> sinks;
  std::weak_ptr<JsonLinesFile>& slot = sinks[path];
  std::shared_ptr<JsonLinesFile> sink = slot.lock();
  if (!sink) {
    sink = std::make_shared<JsonLinesFile>(path);
    slot = sink;
  }
  return sink;
}

// --- analytics ---

LocalAnalytics::LocalAnalytics(std::shared_ptr<JsonLinesFile> sink, AnalyticsClock clock)
    : sink_(std::move(sink)), clock_(std::move(clock)) {
  // Later methods dereference sink_ without a test and rely on this check.
  if (!sink_) throw std::invalid_argument("LocalAnalytics: no sink");
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // The one thing this service needs is a folder to write its file in.
  std::error_code ec;
  const std::filesystem::path file(sink_->path());
  // The empty path is tested first, since it has no parent and would otherwise fall back to "."
  // and pass as available. The overload with `ec` makes a file system error count as a missing
  // folder instead of throwing.
  const bool folderExists =
      !sink_->path().empty() &&
      std::filesystem::is_directory(file.has_parent_path() ? file.parent_path() : ".", ec);
  status_ = folderExists ? DependencyStatus::Available : DependencyStatus::Unavailable;
  if (!folderExists)
    engine::Log(sink_->path().empty() ? std::string("analytics: no data folder")
                                      : "analytics: no folder for " + sink_->path());
  // status_ is already stored, so a check without a callback still decides whether InitDefaultApp
  // may run.
  if (!done) return;
  // The posted call holds its own copy of the answer and does not touch this object, which may be
  // gone by then.
  const DependencyStatus status = *status_;
  if (engine::Engine::Exists())
    engine::Engine::Get().Post([done = std::move(done), status] { done(status); });
  else
    done(status);
}

void LocalAnalytics::InitDefaultApp() {
  // Before the first check status_ is empty, which also compares unequal to Available and throws.
  if (status_ != DependencyStatus::Available)
    throw std::logic_error("the analytics service's dependencies are not available");
  initialised_ = true;
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (name.empty()) throw std::invalid_argument("a user property needs a name");
  // A repeated name replaces the earlier value. Lines already written keep the old one.
  user_[name] = value;
}

void LocalAnalytics::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
  // Zero is accepted: any event with a later time stamp than the previous one then starts a new
  // visit.
  if (timeout.count() < 0) throw std::invalid_argument("a negative session time-out");
  timeout_ = timeout;
}

void LocalAnalytics::LogEvent(const std::string& name) {
  Write(name, nlohmann::json::object());
}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& param, int32_t value) {
  if (param.empty()) throw std::invalid_argument("a parameter of " + name + " without a name");
  // The nested braces make a one-entry object: "level" and 3 give {"level": 3}.
  Write(name, {{param, value}});
}

void LocalAnalytics::Write(const std::string& name, nlohmann::json params) {
  // Both checks come before the collection test, so a wrong call throws even while collection is
  // off.
  if (!initialised_) throw std::runtime_error("the analytics service is not initialised");
  if (name.empty()) throw std::invalid_argument("an event without a name");
  // Dropped events leave session_ and lastEvent_ alone, so the next gap is measured from the last
  // event that got past this line.
  if (!collecting_) return;
  // Read once, so the visit test and the time stamp agree. With the default 1800 seconds and a
  // last event at 1000, an event at 2800 stays in the visit, while one at 2801 or at 900 starts
  // the next.
  const double now = clock_();
  // A visit ends after the time-out without events (or when the clock went back).
  if (session_ == 0 || now - lastEvent_ > double(timeout_.count()) || now < lastEvent_) ++session_;
  lastEvent_ = now;
  nlohmann::json line = Line(now, "analytics", name, std::move(params));
  line["session"] = session_;
  if (!user_.empty()) line["user"] = user_;
  // The result is ignored: a line that cannot be written is lost, but the visit count has already
  // moved on.
  sink_->Append(line);
}

// --- attribution ---

LocalAttribution::LocalAttribution(std::shared_ptr<JsonLinesFile> sink, AnalyticsClock clock)
    : sink_(std::move(sink)), clock_(std::move(clock)) {
  if (!sink_) throw std::invalid_argument("LocalAttribution: no sink");
}

void LocalAttribution::Start(const std::string& devKey, const std::string& callbackReceiver) {
  // Cleared first, so a rejected restart also stops a service that was running. The stored key and
  // receiver change only after all the checks pass.
  started_ = false;
  if (devKey.size() != 22 || !AllOf(devKey, IsLetter))
    throw std::invalid_argument("the attribution developer key must be 22 letters");
  // The id is not a parameter; it must have been set through SetAppId before this call.
  if (appId_.empty() || !AllOf(appId_, IsVisible))
    throw std::invalid_argument("the attribution application id is empty or holds blanks");
  if (callbackReceiver.empty())
    throw std::invalid_argument("the attribution callbacks need a receiver object");
  devKey_ = devKey;
  receiver_ = callbackReceiver;
  started_ = true;
  engine::Log("attribution started for " + appId_ + ", callbacks to " + receiver_);
}

void LocalAttribution::TrackEvent(const std::string& name) {
  if (!started_) throw std::runtime_error("the attribution service is not started");
  if (name.empty()) throw std::invalid_argument("an event without a name");
  // Attribution lines carry neither a visit number nor user properties.
  sink_->Append(Line(clock_(), "attribution", name, nlohmann::json::object()));
}

// --- second analytics ---

void LocalSecondAnalytics::Start(const std::string& appKey, const std::string& channelId) {
  // Cleared before the checks, so a call that throws leaves the service stopped even after an
  // earlier success.
  started_ = false;
  // Capital A to F are refused too. The key is checked but not kept.
  if (appKey.size() != 24 || !AllOf(appKey, IsLowerHex))
    throw std::invalid_argument(
        "the second analytics application key must be 24 lowercase hexadecimal digits");
  if (channelId.empty() || !AllOf(channelId, IsVisible))
    throw std::invalid_argument("the second analytics channel id is empty or holds blanks");
  channel_ = channelId;
  started_ = true;
  engine::Log("second analytics started on channel " + channel_);
}

void LocalSecondAnalytics::SetLogEnabled(bool enabled) {
  // Logs on the change from off to on, so repeated calls with true add no further lines.
  if (enabled && !logEnabled_) engine::Log("second analytics: its own logging is on");
  logEnabled_ = enabled;
}

// --- installation ---

std::shared_ptr<LocalAnalytics> InstallLocalAnalytics() {
  // A null result can go straight to UninstallIfCurrent, which then leaves the slot's present
  // service in place.
  if (AnalyticsServices::analytics) return nullptr;
  // The path is settled here. Without a data folder it is empty, and the dependency check later
  // answers Unavailable.
  auto local = std::make_shared<LocalAnalytics>(SharedSink(AnalyticsFilePath()));
  AnalyticsServices::analytics = local;
  return local;
}

std::shared_ptr<LocalAttribution> InstallLocalAttribution() {
  if (AnalyticsServices::attribution) return nullptr;
  auto local = std::make_shared<LocalAttribution>(SharedSink(AnalyticsFilePath()));
  AnalyticsServices::attribution = local;
  return local;
}

std::shared_ptr<LocalSecondAnalytics> InstallLocalSecondAnalytics() {
  if (AnalyticsServices::second) return nullptr;
  // Takes no sink, as this provider writes no event lines.
  auto local = std::make_shared<LocalSecondAnalytics>();
  AnalyticsServices::second = local;
  return local;
}

}  // namespace drelmoor
