// The power meter's bands: which reading falls in which band, and what each band gives.

#include "game/run/start/bouble_ui.h"

#include <gtest/gtest.h>

#include <limits>

namespace drelmoor {
namespace {

TEST(BoubleUITest, EachBoundBelongsToTheBandAboveIt) {
  struct Case {
    float reading;
    int band;
  } cases[] = {
      {0, 0},     {0.6f, 0},    {0.6899f, 0}, {0.69f, 1},   {0.8299f, 1},
      {0.83f, 2}, {0.9499f, 2}, {0.95f, 3},   {0.9999f, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(BoubleUI::Band(c.reading), c.band) << c.reading;
}

TEST(BoubleUITest, AnUprightNeedleIsTheTopBand) {
  EXPECT_EQ(BoubleUI::Band(1.0f), 3);
  EXPECT_EQ(BoubleUI::Band(1.5f), 3);
}

// Comparisons with NaN are false, so its band depends on how the bounds are tested. It must end in
// band 0, not the top one.
TEST(BoubleUITest, ReadingsBelowTheScaleAreTheLowestBand) {
  EXPECT_EQ(BoubleUI::Band(-0.1f), 0);
  EXPECT_EQ(BoubleUI::Band(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(BoubleUITest, HigherBandsAddMoreEnergy) {
  // One entry per band, rising by 0.05; the loop reads kBands of them.
  const float energy[] = {0.10f, 0.15f, 0.20f, 0.25f};
  for (int b = 0; b < BoubleUI::kBands; ++b) EXPECT_FLOAT_EQ(BoubleUI::EnergyAdd(b), energy[b]);
}

}  // namespace
}  // namespace drelmoor
