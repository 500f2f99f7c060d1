/*
 * Holds the design data of the seven maps and answers lookups by level. Construction turns each
 * map's pairs of kind and bound into depth bands through `Band` and `Gap`, then keeps the maps
 * beside two lists indexed by the same level: find density and average find value. The getters
 * clamp the level, so one past the last map reads the last entry. The three lists have to be kept
 * in step by hand, since nothing compares their lengths.
 */
#include "game/setup/tables/map_config.h"

#include <algorithm>
#include <initializer_list>

namespace drelmoor {
namespace {

// A kind of a band with its cumulative bound, written side by side as the maps are designed.
struct Share {
  // The order of the shares is kept in the band's `types`, and a kind's interval starts at the
  // bound of the share before it, so moving a row changes the chances.
  ItemType type;
  // The upper end of the kind's interval in percent, not its own chance. In the first band of
  // TwilightWoods diamond1 has 65 after iron1's 38, which leaves it 65 - 38 = 27 percent.
  float bound;
};

// Splits the pairs into the two parallel lists that `SubMapData` stores. Both grow in the same
// loop pass, so their lengths match and, of the constructor's two checks, only the one for an
// inverted band can fail here.
SubMapData Band(int minDepth, int maxDepth, std::initializer_list<Share> shares) {
  std::vector<float> bounds;
  std::vector<ItemType> kinds;
  for (const Share& share : shares) {
    kinds.push_back(share.type);
    bounds.push_back(share.bound);
  }
  return SubMapData(minDepth, maxDepth, std::move(bounds), std::move(kinds));
}

// The two pre-dug rows between two bands of finds.
SubMapData Gap(int minDepth, int maxDepth) {
  // Two empty lists pass the equal-length check. The rows still belong to a band: `GetSub` returns
  // one without kinds for them, while null means a depth outside every band.
  return SubMapData(minDepth, maxDepth, {}, {});
}

// An entry's position in the returned list is its level, so inserting a map shifts the levels
// after it. Each band has to start at the depth where the one before it ends, because the end is
// excluded: in TwilightWoods Band(0, 25) covers rows 0 to 24, Gap(25, 27) rows 25 and 26, and the
// next band starts at 27. Rows left out between two bands would make `GetSub` return null, and
// where bands overlap the earlier one wins.
std::vector<MapData> Maps() {
  using enum ItemType;
  // The last bound of each band of finds is 100, so a draw below 100 has a kind to land on.
  // Changing an inner bound moves chance between two neighbours: in the first band of Dawn Coast,
  // raising diamond2 from 38 to 40 would cut zinc1 from 76 - 38 = 38 to 36 percent. Bottle gets 95
  // - 94 = 1 percent there.
  return {
      MapData(
          "TwilightWoods",
          {
              Band(0, 25, {{iron1, 38}, {diamond1, 65}, {silver1, 90}, {gold1, 100}}),
              Gap(25, 27),
              Band(27, 52,
                   {{diamond1, 38}, {gold1, 63}, {crystal, 88}, {silver1, 99}, {humanskull, 100}}),
          }),
      MapData(
          "Dawn Coast",
          {
              Band(0, 30, {{diamond2, 38}, {zinc1, 76}, {silver1, 94}, {bottle, 95}, {gold1, 100}}),
              Gap(30, 32),
              Band(32, 62, {{gold1, 11}, {crystal, 26}, {silver1, 62}, {zinc1, 100}}),
              Gap(62, 64),
              Band(64, 84, {{gold2, 5}, {emerald, 20}, {iron2, 50}, {silver1, 70}, {zinc1, 100}}),
          }),
      MapData(
          "Wild Jungle",
          {
              Band(
                  0, 40,
                  {{obsidian1, 38}, {diamond2, 76}, {silver1, 94}, {silver2, 99}, {fishbone, 100}}),
              Gap(40, 42),
              Band(42, 82,
                   {{obsidian1, 38}, {gold1, 48}, {emerald, 63}, {silver2, 78}, {diamond2, 100}}),
              Gap(82, 84),
              // gold2's bound is below copper2's, so gold2 is never drawn here.
              Band(84, 124,
                   {{obsidian1, 18},
                    {copper2, 58},
                    {gold2, 38},
                    {coral, 86},
                    {platinum, 95},
                    {diamond3, 100}}),
          }),
      MapData(
          "",
          {
              Band(0, 40,
                   {{radium, 38}, {diamond2, 76}, {silver1, 89}, {silver2, 99}, {dinoskull, 100}}),
              Gap(40, 42),
              Band(42, 82,
                   {{gold2, 10}, {silver2, 25}, {iron3, 61}, {radium, 99}, {trashcan, 100}}),
              Gap(82, 84),
              Band(84, 124,
                   {{silver2, 30}, {gold2, 40}, {platinum1, 47}, {coral, 62}, {iron3, 100}}),
              Gap(124, 126),
              Band(126, 166,
                   {{silver2, 20},
                    {silver3, 30},
                    {gold3, 40},
                    {platinum2, 47},
                    {sapphire, 62},
                    {iron3, 100}}),
          }),
      MapData(
          "",
          {
              Band(0, 40,
                   {{uranium, 38}, {zinc2, 76}, {silver3, 81}, {silver2, 99}, {oldcassette, 100}}),
              Gap(40, 42),
              Band(42, 82,
                   {{gold3, 10},
                    {silver3, 25},
                    {silver2, 45},
                    {obsidian2, 80},
                    {coral, 85},
                    {gold2, 100}}),
              Gap(82, 84),
              Band(84, 124,
                   {{platinum1, 20},
                    {zinc2, 55},
                    {diamond4, 63},
                    {obsidian2, 91},
                    {silver3, 96},
                    {skate, 100}}),
              Gap(124, 126),
              Band(126, 166,
                   {{platinum1, 5},
                    {obsidian2, 43},
                    {uranium, 73},
                    {ruby4, 81},
                    {gold3, 90},
                    {diamond4, 99},
                    {olddagger, 100}}),
              Gap(166, 168),
              Band(168, 208,
                   {{platinum2, 12}, {sapphire, 25}, {ruby4, 40}, {uranium, 78}, {silver2, 100}}),
          }),
      MapData("",
              {
                  Band(0, 40,
                       {{copper3, 38}, {zinc2, 76}, {silver3, 86}, {platinum1, 99}, {bone, 100}}),
                  Gap(40, 42),
                  Band(42, 82,
                       {{gold2, 12},
                        {gold3, 17},
                        {platinum1, 22},
                        {silver2, 42},
                        {obsidian2, 62},
                        {ruby1, 100}}),
                  Gap(82, 84),
                  Band(84, 124,
                       {{platinum1, 5},
                        {copper3, 43},
                        {silver2, 54},
                        {gold2, 61},
                        {ruby1, 99},
                        {greekvase, 100}}),
                  Gap(124, 126),
                  Band(126, 166,
                       {{platinum1, 8},
                        {silver2, 20},
                        {uranium, 58},
                        {gold2, 65},
                        {ruby1, 97},
                        {sapphire, 100}}),
                  Gap(166, 168),
                  Band(168, 208,
                       {{platinum1, 20},
                        {platinum2, 25},
                        {ruby4, 35},
                        {silver2, 60},
                        {copper4, 99},
                        {TV, 100}}),
                  Gap(208, 210),
                  Band(210, 250,
                       {{platinum1, 18},
                        {silver2, 27},
                        {copper4, 57},
                        {uranium, 95},
                        {bigcrystal, 99},
                        {TV, 100}}),
                  Gap(250, 252),
                  Band(252, 272,
                       {{platinum1, 20},
                        {silver3, 36},
                        {gold3, 51},
                        {gold4, 56},
                        {bigcrystal, 64},
                        {zinc4, 100}}),
              }),
      MapData(
          "",
          {
              Band(0, 40,
                   {{obsidian2, 38}, {ruby1, 76}, {silver2, 91}, {silver3, 99}, {Walkman, 100}}),
              Gap(40, 42),
              Band(42, 82,
                   {{gold4, 10},
                    {gold3, 27},
                    {silver4, 32},
                    {silver3, 42},
                    {ruby3, 62},
                    {obsidian3, 100}}),
              Gap(82, 84),
              Band(84, 124,
                   {{platinum1, 18},
                    {obsidian3, 56},
                    {silver4, 63},
                    {gold4, 73},
                    {copper3, 99},
                    {amber, 100}}),
              Gap(124, 126),
              Band(126, 166,
                   {{platinum2, 20},
                    {obsidian3, 40},
                    {gold3, 48},
                    {gold4, 60},
                    {copper4, 90},
                    {ruby4, 100}}),
              Gap(166, 168),
              Band(168, 208,
                   {{platinum2, 5},
                    {copper4, 15},
                    {silver4, 40},
                    {gold3, 60},
                    {emerald, 80},
                    {ruby4, 100}}),
              Gap(208, 210),
              Band(210, 250,
                   {{platinum3, 10},
                    {silver4, 35},
                    {obsidian3, 55},
                    {diamond4, 60},
                    {ruby3, 95},
                    {BigEmerald, 100}}),
              Gap(250, 252),
              Band(252, 292,
                   {{platinum3, 10},
                    {silver4, 24},
                    {sapphire, 42},
                    {gold3, 62},
                    {gold4, 72},
                    {zinc4, 99},
                    {claypot, 100}}),
              Gap(292, 294),
              Band(294, 334,
                   {{platinum3, 12},
                    {sapphire, 22},
                    {bigcrystal, 42},
                    {gold3, 52},
                    {gold4, 72},
                    {silver4, 100}}),
          }),
  };
}

}  // namespace

// A new map needs an entry in both number lists too: with eight maps and seven densities, level 7
// would combine the eighth map's bands with the seventh map's density. The upgrade prices in
// prop_config.cpp are also laid out for seven maps. An inverted band in `Maps` throws
// std::invalid_argument out of this constructor.
MapConfig::MapConfig()
    // 2/11 in single precision on the first three maps.
    : mineralProbability{0.18181819f, 0.18181819f, 0.18181819f, 0.23f, 0.23f, 0.3f, 0.3f},
      mineralAvg{38, 43, 49, 62, 74, 76, 104},
      datas(Maps()) {}

int MapConfig::SafeLevel(int level) const {
  const int last = static_cast<int>(datas.size()) - 1;
  // Without maps `last` is -1, and std::clamp is undefined when its upper limit is below its lower
  // one, so that case returns first. With seven maps, level -3 becomes 0 and level 9 becomes 6.
  return last < 0 ? 0 : std::clamp(level, 0, last);
}

// `at` only fails when the maps were cleared, which the constructor never does.
const MapData& MapConfig::GetMap(int level) const {
  // `SafeLevel` gives 0 even for an empty list, which `at` turns into an exception where plain
  // indexing would read past the end.
  return datas.at(SafeLevel(level));
}

// The mutable overload is needed for `MapData::GetTotalTypes`, which stores its list in the map on
// the first call.
MapData& MapConfig::GetMap(int level) {
  return datas.at(SafeLevel(level));
}

float MapConfig::GetProbability(int level) const {
  // An empty list would give the clamp below an upper limit of -1, so it has to be handled first.
  if (mineralProbability.empty()) return 0;
  // Clamped by this list's own length instead of `SafeLevel`, so the index stays valid even if the
  // list and `datas` differ in length. Level 9 reads index 6, which is 0.3.
  return mineralProbability[std::clamp(level, 0, static_cast<int>(mineralProbability.size()) - 1)];
}

float MapConfig::GetAvg(int level) const {
  // A caller that divides by the average has to allow for this 0.
  if (mineralAvg.empty()) return 0;
  return mineralAvg[std::clamp(level, 0, static_cast<int>(mineralAvg.size()) - 1)];
}

}  // namespace drelmoor
