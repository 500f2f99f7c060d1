/*
 * Sets a world going: it queues the start-up commands, adds the map screen on a first launch, then
 * registers the systems that run every frame. Two constant tables pair a name with a function that
 * adds one system to a world, and Run walks each from top to bottom, so row order is the order of
 * registration. The same tables are handed out as spans, so a caller that lists them sees the rows
 * Run uses.
 */
#include "game/setup/bootstrap/entry.h"

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "framework/wait.h"
#include "framework/world.h"
#include "game/digsite/backdrop/back_ground_system.h"
#include "game/digsite/dig/create_hole_system.h"
#include "game/digsite/finds/run_item_system.h"
#include "game/digsite/ground/adjust_ground_system.h"
#include "game/digsite/ground/de_active_unused_system.h"
#include "game/digsite/ground/genrate_ground_system.h"
#include "game/digsite/ground/ground_awake.h"
#include "game/digsite/ground/reuse_ground_system.h"
#include "game/digsite/ground/sync_btm_system.h"
#include "game/digsite/ground/sync_ground_type_system.h"
#include "game/digsite/miner/add_energy_system.h"
#include "game/digsite/miner/auto_dig_system.h"
#include "game/digsite/miner/flow_player_system.h"
#include "game/digsite/miner/sync_flow_offset_system.h"
#include "game/progression/init_prop_values.h"
#include "game/progression/lv_up_ui_awake.h"
#include "game/progression/upgrades/start_button_awake.h"
#include "game/progression/upgrades/sync_prop_ui_system.h"
#include "game/run/boss/boss_mode_system.h"
#include "game/run/end/over_line_system.h"
#include "game/run/end/sync_over_head_ui_system.h"
#include "game/run/finish/sync_over_ui_system.h"
#include "game/run/start/start_game.h"
#include "game/screens/collection/collect_ui_awake.h"
#include "game/screens/collection/discover_awake.h"
#include "game/screens/hud/dig_info_ui_system.h"
#include "game/screens/hud/sync_auto_dig_limit_system.h"
#include "game/screens/hud/sync_depth_ui_system.h"
#include "game/screens/hud/sync_enery_ui_system.h"
#include "game/screens/hud/sync_fade_ui_system.h"
#include "game/screens/hud/sync_gold_system.h"
#include "game/screens/hud/sync_item_alpha_system.h"
#include "game/screens/hud/sync_loop_value_system.h"
#include "game/screens/hud/sync_pole_ui_system.h"
#include "game/screens/popups/rate_us_awake.h"
#include "game/screens/settings/setting_awake.h"
#include "game/screens/skins/skin_awake.h"
#include "game/screens/sound/sync_volume_system.h"
#include "game/screens/start/map_awake.h"
#include "game/screens/start/show_map.h"
#include "game/setup/bootstrap/game_awake.h"
#include "game/setup/bootstrap/screen_fit_awake.h"
#include "game/setup/offline/caculate_offline.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_ints.h"
#include "game/setup/progress/load_data.h"
#include "toolkit/animators/added_value_system.h"
#include "toolkit/animators/count_shake_system.h"
#include "toolkit/animators/fade_in_system.h"
#include "toolkit/animators/fade_out_system.h"
#include "toolkit/animators/loop_value_system.h"
#include "toolkit/animators/obj_scale_system.h"
#include "toolkit/animators/scale_anim_system.h"
#include "toolkit/animators/time_count_system.h"
#include "toolkit/sync/count_down_remove_system.h"
#include "toolkit/sync/remove_entity_system.h"
#include "toolkit/sync/remove_renderd_system.h"
#include "toolkit/sync/sync_position_system.h"
#include "toolkit/sync/sync_scale_system.h"
#include "toolkit/touch/touch_system.h"
#include "toolkit/tweens/move_to_system.h"
#include "toolkit/tweens/scale_to_system.h"

namespace drelmoor {
namespace {

// Each instantiation is a plain function taking a World, so systems of different types fit in one
// table; nothing is added until the row's function is called.
template <class T>
void Command(World& w) {
  w.AddCommand<T>();
}
// The counterpart of Command for systems that stay registered and update each frame, instead of
// being queued.
template <class T>
void Update(World& w) {
  w.AddUpdate<T>();
}

// Queued from top to bottom, with LoadData ahead of the rows that set up screens and StartGame
// last. A row listed twice would be queued twice: a second MapAwake, for one, would add its button
// listeners again, and one tap on an island would then queue ShowMap two times.
constexpr SystemRow kStartupCommands[] = {
    {"GameAwake", &Command<GameAwake>},
    {"ScreenFitAwake", &Command<ScreenFitAwake>},
    {"LoadData", &Command<LoadData>},
    {"InitPropValues", &Command<InitPropValues>},
    {"CaculateOffline", &Command<CaculateOffline>},
    {"DiscoverAwake", &Command<DiscoverAwake>},
    {"GroundAwake", &Command<GroundAwake>},
    {"StartButtonAwake", &Command<StartButtonAwake>},
    {"LvUpUIAwake", &Command<LvUpUIAwake>},
    {"MapAwake", &Command<MapAwake>},
    {"SettingAwake", &Command<SettingAwake>},
    {"CollectUIAwake", &Command<CollectUIAwake>},
    {"SkinAwake", &Command<SkinAwake>},
    {"RateUsAwake", &Command<RateUsAwake>},
    {"StartGame", &Command<StartGame>},
};

// Order matters where one system reads what another has just written. FadeInSystem and
// FadeOutSystem stand above SyncVolumeSystem, which copies Alpha to the music's volume; with
// updates run in the order they were added, the volume follows the fade in the same frame, and
// moved above them it would lag by one. The removal systems close the list.
constexpr SystemRow kFrameSystems[] = {
    {"AdjustGroundSystem", &Update<AdjustGroundSystem>},
    {"SyncBtmSystem", &Update<SyncBtmSystem>},
    {"SyncGroundTypeSystem", &Update<SyncGroundTypeSystem>},
    {"ScaleAnimSystem", &Update<ScaleAnimSystem>},
    {"MoveToSystem", &Update<MoveToSystem>},
    {"ScaleToSystem", &Update<ScaleToSystem>},
    {"AddEnergySystem", &Update<AddEnergySystem>},
    {"WaitSystem", &Update<WaitSystem>},
    {"FlowPlayerSystem", &Update<FlowPlayerSystem>},
    {"LoopValueSystem", &Update<LoopValueSystem>},
    {"DeActiveUnusedSystem", &Update<DeActiveUnusedSystem>},
    {"FadeInSystem", &Update<FadeInSystem>},
    {"FadeOutSystem", &Update<FadeOutSystem>},
    {"RunItemSystem", &Update<RunItemSystem>},
    {"TimeCountSystem", &Update<TimeCountSystem>},
    {"CreateHoleSystem", &Update<CreateHoleSystem>},
    {"CountDownRemoveSystem", &Update<CountDownRemoveSystem>},
    {"ObjScaleSystem", &Update<ObjScaleSystem>},
    {"CountShakeSystem", &Update<CountShakeSystem>},
    {"BossModeSystem", &Update<BossModeSystem>},
    {"SyncScaleSystem", &Update<SyncScaleSystem>},
    {"SyncPositionSystem", &Update<SyncPositionSystem>},
    {"SyncGoldSystem", &Update<SyncGoldSystem>},
    {"SyncLoopValueSystem", &Update<SyncLoopValueSystem>},
    {"SyncEneryUISystem", &Update<SyncEneryUISystem>},
    {"SyncPoleUISystem", &Update<SyncPoleUISystem>},
    {"SyncDepthUISystem", &Update<SyncDepthUISystem>},
    {"SyncFadeUISystem", &Update<SyncFadeUISystem>},
    {"SyncItemAlphaSystem", &Update<SyncItemAlphaSystem>},
    {"SyncOverUISystem", &Update<SyncOverUISystem>},
    {"DigInfoUISystem", &Update<DigInfoUISystem>},
    {"OverLineSystem", &Update<OverLineSystem>},
    {"SyncPropUISystem", &Update<SyncPropUISystem>},
    {"SyncFlowOffsetSystem", &Update<SyncFlowOffsetSystem>},
    {"SyncOverHeadUISystem", &Update<SyncOverHeadUISystem>},
    {"BackGroundSystem", &Update<BackGroundSystem>},
    {"AutoDigSystem", &Update<AutoDigSystem>},
    {"AddedValueSystem", &Update<AddedValueSystem>},
    {"GenrateGroundSystem", &Update<GenrateGroundSystem>},
    {"SyncAutoDigLimitSystem", &Update<SyncAutoDigLimitSystem>},
    {"SyncVolumeSystem", &Update<SyncVolumeSystem>},
    {"TouchSystem", &Update<TouchSystem>},
    {"ReuseGroundSystem", &Update<ReuseGroundSystem>},
    {"RemoveRenderdSystem", &Update<RemoveRenderdSystem>},
    {"RemoveEntitySystem", &Update<RemoveEntitySystem>},
};

// Goes by the function alone and never reads the name, so a misspelt name changes what a reader of
// the table sees but not what is added. A row without a function is skipped.
void AddAll(World& world, std::span<const SystemRow> rows) {
  for (const SystemRow& row : rows)
    if (row.add) row.add(world);
}

}  // namespace

// The span points into a constant that lives as long as the program, so callers may keep it; no
// rows are copied.
std::span<const SystemRow> StartupCommands() {
  return kStartupCommands;
}
std::span<const SystemRow> FrameSystems() {
  return kFrameSystems;
}

// Meant for one call per world: nothing here checks for rows already added, so a second call would
// queue and register them all again.
void Entry::Run(World& world) {
  AddAll(world, StartupCommands());
  // The map screen opens over the start screen on the very first launch only.
  if (engine::Store* store = engine::Engine::Get().store()) {
    // Reached only with a store; without one the map does not open by itself and no mark is
    // written.
    SavedInts in(store);
    const int firstMap = in.Read(Keys::FirstMap(), Keys::kFirstMapDefault, -1, 0);
    in.Report();
    // Only the default value counts as a first launch. Later launches read back the 0 written
    // below and go on without the map.
    if (firstMap == Keys::kFirstMapDefault) {
      // Written when the map is queued, not when it is closed, so the mark does not depend on the
      // player choosing an island.
      store->SetInt(Keys::FirstMap(), 0);
      // Goes into the queue behind the start-up rows, StartGame included, so the request for the
      // map comes after the one for the start of the game.
      world.AddCommand<ShowMap>();
    }
  }
  // Outside the store check, so the frame systems are registered on every launch.
  AddAll(world, FrameSystems());
}

}  // namespace drelmoor
