#pragma once
// The ids of the game's sounds. Every clip is loaded from "Audios/" followed by its id.

namespace drelmoor {

struct SoundId {
  // Background music on the BGM global's player, at start-up and after a boss level.
  static constexpr const char* bgm = "BGM";
  // The boss level's music, on the BGM global's player.
  static constexpr const char* boss = "bosstime";
  static constexpr const char* click = "click";
  // The standard button click.
  static constexpr const char* clicknormal = "clicknormal";
  // Every dig step; stopped when a find is picked up.
  static constexpr const char* digGround = "digGround";
  // The opening shaft at the start of a run.
  static constexpr const char* digHole = "digHole";
  // A tap on the boss stone.
  static constexpr const char* digMenual = "digMenual";
  // An ordinary find picked up.
  static constexpr const char* digMenual1 = "digMenual1";
  static constexpr const char* showfinish = "showfinish";
  static constexpr const char* goldStart = "goldStart";
  // Every find counted on the result screen.
  static constexpr const char* goldLast = "lastGold";
  // An explosive picked up.
  static constexpr const char* TNT = "TNT";
};

}  // namespace drelmoor
