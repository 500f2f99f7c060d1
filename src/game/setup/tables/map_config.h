#pragma once
// The seven maps (levels): their depth bands, find density and average find value (a component of
// global entity 0). Nothing changes it after construction except the lazily built
// `MapData.total`.

#include <vector>

#include "framework/component.h"
#include "game/setup/tables/map_data.h"

namespace drelmoor {

struct MapConfig : IComponent {
  // Builds the seven maps.
  MapConfig();

  // By map: chance from 0 to 1 that a cell of a band with finds holds a find.
  std::vector<float> mineralProbability;
  // By map: the average gold value of a find there, for the dig upgrade's price.
  std::vector<float> mineralAvg;
  // The maps by index 0 to 6; the map in play is `datas[Level.value]`.
  std::vector<MapData> datas;

  // A level clamped into the maps' range (0 to 6), for callers holding a level from outside (a
  // saved value, a level past the last map).
  int SafeLevel(int level) const;
  // The map, density and average of a level clamped by `SafeLevel`. `GetMap` throws
  // std::out_of_range only when `datas` was emptied.
  const MapData& GetMap(int level) const;
  MapData& GetMap(int level);
  float GetProbability(int level) const;
  float GetAvg(int level) const;
};

}  // namespace drelmoor
