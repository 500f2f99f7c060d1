/*
 * Holds a second, independent statement of the finds for tests to compare the game's own tables
 * with. It is plain constant data without any game header, so a mistake in those tables cannot
 * carry over into the expected values. A change to a find has to be made in both places.
 */
#pragma once
// Every kind of find as the game's design lists it: value, name, gold value (-1: none), texture
// name ("": none) and rarity. The tests of the kind, item and texture tables check against it.

namespace drelmoor::testing {

struct FindKind {
  // Equal to the row's position in the table, from 0 for amber to 54 for Boss. A row inserted in
  // the middle would shift all values after it.
  int value;
  const char* name;
  // The -1 stands for no value at all and must not be added up as gold; only Tnt and Boss have it.
  int gold;
  const char* texture;
  bool rare;
};

// The texture cannot be derived from the name. The numbers may differ, as ruby3 uses "Ruby2" and
// platinum1 uses "Platinum2", and so may the words, as sapphire uses "Shell1". Upper and lower
// case also vary between rows, so each texture name has to be copied exactly.
inline constexpr FindKind kFindKinds[] = {
    {0, "amber", 200, "amber1", true},
    {1, "bigcrystal", 130, "BigCrystal1", false},
    {2, "BigEmerald", 140, "Emerald2", false},
    {3, "bone", 200, "Bone1", true},
    {4, "bottle", 120, "Bottle1", true},
    {5, "claypot", 230, "Claypot1", true},
    {6, "copper2", 40, "Copper2", false},
    {7, "copper3", 55, "Copper3", false},
    {8, "copper4", 75, "Copper4", false},
    {9, "coral", 75, "Coral1", false},
    {10, "crystal", 65, "Crystal1", false},
    {11, "diamond1", 25, "Diamonds1", false},
    {12, "diamond2", 40, "Diamonds2", false},
    {13, "diamond3", 55, "Diamonds3", false},
    {14, "diamond4", 75, "Diamonds4", false},
    {15, "dinoskull", 160, "Dinoskull1", true},
    {16, "emerald", 70, "Emerald1", false},
    {17, "fishbone", 140, "Fishbone1", true},
    {18, "gold1", 55, "gold1", false},
    {19, "gold2", 90, "gold2", false},
    {20, "gold3", 120, "gold3", false},
    {21, "gold4", 165, "gold4", false},
    {22, "greekvase", 200, "Vase1", true},
    {23, "humanskull", 100, "humanskull1", true},
    {24, "iron1", 20, "iron1", false},
    {25, "iron2", 30, "iron2", false},
    {26, "iron3", 45, "iron3", false},
    {27, "obsidian1", 35, "Obsidian1", false},
    {28, "obsidian2", 55, "Obsidian2", false},
    {29, "obsidian3", 60, "Obsidian3", false},
    {30, "oldcassette", 130, "Oldarmor1", true},
    {31, "olddagger", 100, "olddagger1", true},
    {32, "platinum", 60, "Platinum1", false},
    {33, "platinum1", 95, "Platinum2", false},
    {34, "platinum2", 130, "Platinum3", false},
    {35, "platinum3", 165, "Platinum4", false},
    {36, "radium", 40, "Radium1", false},
    {37, "ruby1", 60, "Ruby1", false},
    {38, "ruby3", 90, "Ruby2", false},
    {39, "ruby4", 120, "Ruby3", false},
    {40, "sapphire", 100, "Shell1", false},
    {41, "silver1", 50, "Silver1", false},
    {42, "silver2", 80, "Silver2", false},
    {43, "silver3", 110, "Silver3", false},
    {44, "silver4", 150, "Silver4", false},
    {45, "skate", 200, "Nail1", true},
    {46, "trashcan", 170, "Trashcan1", true},
    {47, "TV", 180, "Map1", true},
    {48, "uranium", 45, "Amethyst1", false},
    {49, "Walkman", 110, "Duck1", true},
    {50, "zinc1", 30, "Zinc1", false},
    {51, "zinc2", 50, "Zinc2", false},
    {52, "zinc4", 90, "Zinc3", false},
    {53, "Tnt", -1, "explosive", false},
    {54, "Boss", -1, "Boss1", false},
};

}  // namespace drelmoor::testing
