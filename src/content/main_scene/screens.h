#pragma once
// The builders of the main scene, one per screen or part of the world. Each makes its objects
// under the given parent in their final places, active or not as the game first shows them.
// Objects that later parts of the game bind through their own adapters are named after what
// they are (see main_scene.h for the map from components to objects).

#include <memory>

#include "engine/core/game_object.h"
#include "engine/media/animator.h"

namespace drelmoor::content {

using engine::GameObject;

// --- the world (world.cpp) ---
void BuildCamera();
// Sky, hills, topsoil, grass, the drill's gantry and pole, the lift, the miner, the power meter.
GameObject* BuildWorld();
// The drill bit with its spinning animation and its light; `parent` is the runner, since the
// bit's object is also the `Bit` global entity's.
GameObject* BuildDrillBit(GameObject* parent);
// The animation sets of the miner's and the drill bit's skins by skin number: 0 the default (its
// pictures read at once), 1 and up the skins won in the collection book (their pictures decoded
// when first worn). Each call makes a new set.
std::shared_ptr<engine::AnimatorController> MinerSkin(int id);
std::shared_ptr<engine::AnimatorController> DrillSkin(int id);

// --- the interface (each file builds its screens under the canvas) ---
GameObject* BuildCanvas();
void BuildHud(GameObject* canvas);             // hud.cpp: "GameUI"
void BuildOverLine(GameObject* canvas);        // hud.cpp: "OverLine"
void BuildStartScreen(GameObject* canvas);     // start_screen.cpp: "StartUI"
void BuildTopBar(GameObject* canvas);          // start_screen.cpp: gold and settings, always shown
void BuildRunStartUI(GameObject* canvas);      // start_screen.cpp: "energy", grade bubble, bonus
void BuildResultScreen(GameObject* canvas);    // result_screen.cpp: "OverUI"
void BuildFadeUI(GameObject* canvas);          // result_screen.cpp: "FadeUI"
void BuildCardEntry(GameObject* canvas);       // start_screen.cpp: "cardEntry" with "cardOpen"
void BuildDiscoverPanel(GameObject* canvas);   // result_screen.cpp
void BuildLevelUpScreen(GameObject* canvas);   // result_screen.cpp
void BuildMapScreen(GameObject* canvas);       // map_screen.cpp
void BuildCollectionBook(GameObject* canvas);  // collection_book.cpp
void BuildSettingsPanel(GameObject* canvas);   // popups.cpp
void BuildRateUsPopup(GameObject* canvas);     // popups.cpp
void BuildOfflinePopup(GameObject* canvas);    // popups.cpp
void BuildCardScreens(GameObject* canvas);     // popups.cpp: dialog, bonus, daily limit
void BuildAdvertPanel(GameObject* canvas);     // popups.cpp: the house advert
// feel.cpp: "feelLayer" over everything, with the coins and the count-up of the balance; built
// after the runner.
void BuildFeel(GameObject* canvas);
void BuildBossScreen(GameObject* canvas);  // boss_screen.cpp: "bossScreen", "bossTip"
// The cave and stone in front of the camera ("bossStage"), shown with the boss screen.
void BuildBossStage(GameObject* camera);
// The book's entry points on global entity 0 (collection_book.cpp).
void BuildCollectionBindings(GameObject* global);

// --- the runner and the global entities (main_scene.cpp) ---
void BuildRunner();
// The behaviours on the runner that show the cave with the boss screen and pop its parts in.
void BuildBossWatch(GameObject* runner);

}  // namespace drelmoor::content
