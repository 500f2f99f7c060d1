#pragma once
// Every key of the saved progress, with its type and its value when absent. This is the one
// place key names are written; everything else forms them here.
//
// The game's keys start with "dr_", the card reward service's with "gpc_". Numbers and names are
// appended to a key's stem directly, without separators ("dr_curr" + map 4 + upgrade 1 →
// "dr_curr41"). Marker keys are only tested for existence; the value written is kMarkerValue.

#include <string>
#include <string_view>

#include "game/setup/tables/item_type.h"

namespace drelmoor::Keys {

// --- bulk progress: written only by SaveData, read by LoadData (all int) ---

// The gold balance, Gold.value.
std::string Gold();
inline constexpr int kGoldDefault = 200;
// The current map, Level.value.
std::string Lv();
inline constexpr int kLvDefault = 0;
// Auto-dig uses left, AutoDigLimit.cur.
std::string AutoLimit();
inline constexpr int kAutoLimitDefault = 1;
// 1 if map `map` (0 to 6) is unlocked, else 0.
std::string LvUnlocked(int map);
inline constexpr int kLvUnlockedDefault = 0;
// Level of upgrade `upgrade` (PropId, 0 to 2) on map `map`.
std::string Curr(int map, int upgrade);
inline constexpr int kCurrDefault = 0;
// Paid purchases of that upgrade on that map since its last free level.
std::string Used(int map, int upgrade);
inline constexpr int kUsedDefault = 0;
// Interstitial counter `slot` (0 finish screens, 1 purchases) of map `map`.
std::string LimtCount(int map, int slot);
inline constexpr int kLimtCountDefault = 0;

// --- keys written by their owners when the value changes ---

// int: -1 until the map screen has been shown at first launch, then 0.
std::string FirstMap();
inline constexpr int kFirstMapDefault = -1;
// string, absent by default: the moment the game was left, as the decimal count of
// 100-nanosecond intervals since 1601-01-01 UTC.
std::string Time();
// string, absent by default: the saved moment (Time) whose absence has been credited, so that
// the same absence is never credited twice.
std::string OfflineFrom();
// int: offline gold credited and not yet claimed (Offline.total), kept across a restart. Only
// meaningful while Time exists: the claim deletes Time.
std::string OfflineTotal();
inline constexpr int kOfflineTotalDefault = 0;
// int: boss-level bookkeeping (BossGrounds.noCount).
std::string FirstIngame();
inline constexpr int kFirstIngameDefault = 0;
// int: the power meter's grade counter (GradeUI.count).
std::string Gradecount();
inline constexpr int kGradecountDefault = 0;
// int: the skin worn, by skin kind name ("Player" → "dr_currPlayerSkin", "Drill" →
// "dr_currDrillSkin").
std::string CurrSkin(std::string_view kindName);
inline constexpr int kCurrSkinDefault = 0;
// int: sound effects, vibration and music on (1) or off (0).
std::string EffectTL();
std::string VibTL();
std::string MusicTL();
inline constexpr int kToggleDefault = 1;

// int, absent between runs: the earnings of a run that has ended and not been booked yet (the
// result and finish screens); a start that finds it books it.
std::string RunGold();

// --- markers: only their existence counts ---

inline constexpr int kMarkerValue = 0;
// That kind of find has been discovered ("dr_disover" + its name, "dr_disoverdiamond1").
std::string Disover(std::string_view findName);
std::string Disover(ItemType find);
// The first-run callout `name` ("Meter", "Energy", "AutoDig", "Upgrade", "NewMap") has been
// shown ("dr_hint" + name, "dr_hintMeter"): each shows once in the game's life.
std::string Hint(std::string_view name);
// The award of collection page `page` (0 to 6) has been claimed.
std::string UnlockedItem(int page);
// The player pressed the rate button.
std::string RateusSuccess();
// The full-energy rate prompt was granted.
std::string RateusDouble();
// Boss rate prompt `index` (0 or 1) was granted.
std::string RateusBoss(int index);

// --- the card reward service ---

// float: the card reward balance in dollars.
std::string GpcGold();
inline constexpr float kGpcGoldDefault = 0;
// int: number of the next card claim.
std::string GpcCount();
inline constexpr int kGpcCountDefault = 1;
// int: day of the year that GpcTodaycount belongs to.
std::string GpcYesterday();
inline constexpr int kGpcYesterdayDefault = 0;
// int: today's bonus attempts; deleted when the day changes.
std::string GpcTodaycount();
inline constexpr int kGpcTodaycountDefault = 0;

}  // namespace drelmoor::Keys
