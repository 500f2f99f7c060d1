/*
 * Builds the strings that saved values are stored under. Keys without arguments are plain
 * literals; the others append their arguments to a stem, with numbers turned into decimal text by
 * the Stem overloads. A stored value is found only by its exact key, so changing a spelling here,
 * however odd it looks, cuts existing saves off from their values.
 */
#include "game/setup/progress/keys.h"

namespace drelmoor::Keys {
namespace {

std::string Stem(std::string_view stem, std::string_view tail) {
  std::string key(stem);
  key += tail;
  return key;
}

std::string Stem(std::string_view stem, int a) {
  return Stem(stem, std::to_string(a));
}

// With no separator, pairs stay distinct only while the second number has one digit: 1 and 12
// would give the same tail as 11 and 2, "112".
std::string Stem(std::string_view stem, int a, int b) {
  return Stem(stem, std::to_string(a) + std::to_string(b));
}

}  // namespace

std::string Gold() {
  return "dr_gold";
}
std::string Lv() {
  return "dr_lv";
}
std::string AutoLimit() {
  return "dr_autoLimit";
}
std::string LvUnlocked(int map) {
  return Stem("dr_lv_unlocked", map);
}
std::string Curr(int map, int upgrade) {
  return Stem("dr_curr", map, upgrade);
}
std::string Used(int map, int upgrade) {
  return Stem("dr_used", map, upgrade);
}
std::string LimtCount(int map, int slot) {
  return Stem("dr_limtCount", map, slot);
}

std::string Hint(std::string_view name) {
  return "dr_hint" + std::string(name);
}

std::string FirstMap() {
  return "dr_firstMap";
}
std::string Time() {
  return "dr_time";
}
std::string OfflineFrom() {
  return "dr_offlineFrom";
}
std::string OfflineTotal() {
  return "dr_offlineTotal";
}
std::string FirstIngame() {
  return "dr_first_ingame";
}
std::string Gradecount() {
  return "dr_gradecount";
}
// Shares its stem with Curr, but the "Skin" ending keeps it apart from those keys, which end in
// digits.
std::string CurrSkin(std::string_view kindName) {
  return Stem("dr_curr", kindName) + "Skin";
}
std::string EffectTL() {
  return "dr_effectTL";
}
std::string VibTL() {
  return "dr_vibTL";
}
std::string MusicTL() {
  return "dr_musicTL";
}

std::string Disover(std::string_view findName) {
  return Stem("dr_disover", findName);
}
// The key depends on the text from ItemTypeName, so renaming a type there changes its key too.
std::string Disover(ItemType find) {
  return Disover(ItemTypeName(find));
}
std::string UnlockedItem(int page) {
  return Stem("dr_unlocked_item", page);
}
std::string RunGold() {
  return "dr_runGold";
}
std::string RateusSuccess() {
  return "dr_rateus_success";
}
std::string RateusDouble() {
  return "dr_rateus_double";
}
std::string RateusBoss(int index) {
  return Stem("dr_rateus_boss", index);
}

std::string GpcGold() {
  return "gpc_gold";
}
std::string GpcCount() {
  return "gpc_count";
}
std::string GpcYesterday() {
  return "gpc_yesterday";
}
std::string GpcTodaycount() {
  return "gpc_todaycount";
}

}  // namespace drelmoor::Keys
