#pragma once
// The names of the settings that hold the outside services' keys and ids. Their values come from
// assets/settings.json, the data folder's settings.json and --set, never from code.

namespace drelmoor::analytics_settings {

// The attribution service's developer key (22 letters).
inline constexpr char kAttributionDevKey[] = "attribution.devKey";
// The application id the attribution service knows the game by.
inline constexpr char kAttributionAppId[] = "attribution.appId";
// The scene object that receives the attribution service's callbacks.
inline constexpr char kAttributionReceiver[] = "attribution.receiver";
// The second analytics service's application key (24 lowercase hexadecimal digits).
inline constexpr char kSecondAppKey[] = "secondAnalytics.appKey";
// The distribution channel reported to the second analytics service.
inline constexpr char kSecondChannel[] = "secondAnalytics.channel";

}  // namespace drelmoor::analytics_settings
