#pragma once
// The registered devices, in SQLite: device id, package, the card balance in cents, when first
// and last seen. All statements are prepared with bound values.

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <string>

namespace rewards {

class DeviceStore {
 public:
  DeviceStore() = default;
  ~DeviceStore();
  DeviceStore(const DeviceStore&) = delete;
  DeviceStore& operator=(const DeviceStore&) = delete;

  // Opens (or creates) the database; ":memory:" keeps it in memory.
  bool Open(const std::string& path, std::string& error);
  // Records a registration: a new device, or the latest balance of a known one.
  bool Register(const std::string& deviceId, const std::string& package, int64_t goldCoin,
                std::string& error);
  // The recorded balance of a device in cents; -1 when unknown.
  int64_t GoldCoin(const std::string& deviceId);
  int64_t DeviceCount();

 private:
  std::mutex mutex_;  // the server answers on several threads
  sqlite3* db_ = nullptr;
};

}  // namespace rewards
