#pragma once
// The reward server's routes: POST /v3/user records a device, GET /v3/package/<id> answers the
// status and the tables. Malformed requests get 400 with a JSON reason; nothing a client sends
// can stop the server. Browser pages reach it across origins as cors.h describes.

#include <httplib.h>

#include "cors.h"
#include "device_store.h"
#include "reward_tables.h"

namespace rewards {

// The largest request body taken; more is refused with 413.
inline constexpr size_t kMaxRequestBody = 64 * 1024;

// Installs the routes on `server`, open to the browser pages `cors` allows; `tables` and
// `devices` must outlive it.
void Route(httplib::Server& server, const RewardTables& tables, DeviceStore& devices,
           CorsPolicy cors = CorsPolicy::Loopback());

// A device id in the 36-character hyphenated form of a UUID.
bool IsUuid(const std::string& text);

}  // namespace rewards
