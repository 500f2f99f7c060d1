/*
 * Computes upgrade prices in floats and cuts them to whole coins through one saturating
 * conversion; the dig price needs the tables and level on `global`, the offline price neither.
 */
#include "game/progression/caculate_cast.h"

#include <algorithm>
#include <cmath>

#include "game/progression/level.h"
#include "game/run/boss_time.h"
#include "game/setup/tables/map_config.h"
#include "game/setup/tables/prop_config.h"

namespace drelmoor {

EntityPtr CaculateCast::global;

namespace {
// Truncation toward zero, kept inside the int range.
int Truncate(float v) {
  // Only NaN differs from itself; converting it to int would be undefined.
  if (!(v == v)) return 0;
  if (v >= 2147483520.0f) return INT32_MAX;
  if (v <= -2147483648.0f) return INT32_MIN;
  return static_cast<int>(v);
}
}  // namespace

int CaculateCast::getDigCase(int x) {
  if (!global) return 0;
  auto config = global->Get<PropConfig>();
  auto maps = global->Get<MapConfig>();
  auto level = global->Get<Level>();
  if (!config || !maps || !level || config->Count.size() <= PropId::dig) return 0;
  const auto& digs = config->Count[PropId::dig];
  if (digs.empty()) return 0;
  // Level 1 reads entry 0; levels past the table's end reuse its last entry.
  const int n = digs[std::clamp(x - 1, 0, int(digs.size()) - 1)];
  const int lv = level->safeLv();
  const float p = maps->GetProbability(lv);
  const float m = maps->GetAvg(lv);
  const float t = kBossTimeConfg[size_t(lv)];
  const float nf = float(n);
  float a = (1 - p) * (m * nf);
  a = a * 0.01f * 3 / 20 * 0.6f * 1.1f;
  const float b = (p * nf) * m * 1.1f;
  const float c = m * (0.13f / nf * 6 * t * 0.5f);
  float s = (b + a) + c;
  s = s + s;
  s = s + float(n * n);
  s = s - nf;
  return Truncate(s);
}

// Each level costs about 1.2 times the one before: level 1 gives 200.4, cut to 200.
int CaculateCast::getOffCase(int x) {
  return Truncate(std::exp(float(x) * 0.1822f) * 167);
}

}  // namespace drelmoor
