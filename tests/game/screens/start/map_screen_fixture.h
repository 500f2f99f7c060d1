/*
 * Assembles a full map screen in the constructor, binds it to components on g, and leaves it
 * closed with just map 0 unlocked. A test then changes the level or unlocks maps, queues ShowMap
 * through ShowTheMap, and reads back picture paths, the marker's parent and its animator flag.
 * MapUI lists islands, buttons and roads from the highest map down, so the accessors turn a map
 * index into a list slot and tests can speak in map indices.
 */
#pragma once
// A map screen of seven islands on a canvas, bound to global entity 0 the way the scene binds
// it (islands and buttons listed from the top of the scroll down), with every picture
// registered as a small solid sprite named by its path.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/world_fixture.h"
#include "engine/core/engine.h"
#include "engine/media/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/runner.h"
#include "framework/wait.h"
#include "framework/world.h"
#include "game/progression/level.h"
#include "game/screens/start/map_awake.h"
#include "game/screens/start/map_ui.h"
#include "game/screens/start/show_map.h"
#include "game/setup/progress/lv_data.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor::testing {

class MapScreenFixture : public WorldFixture {
 protected:
  static constexpr int kMaps = Level::MAX;

  MapScreenFixture() : WorldFixture(0.05f) {
    level = g->Add<Level>();
    data = g->Add<LvData>();
    data->unlocked[0] = true;
    toucher = g->Add<Toucher>();
    world.AddUpdate<WaitSystem>();

    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    ui = g->Add<MapUI>();
    screen = Node("mapScreen", canvas, {1080, 1920});
    // Starts closed, so a test that finds the screen active knows that opening it did that.
    screen->SetActive(false);
    ui->parent = screen;
    engine::GameObject* view = Node("mapScroll", screen, {1080, 1000});
    engine::GameObject* content = Node("mapContent", view, {1080, 3000});
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = engine::RectTransform::Of(content);
    ui->scroll = scroll;
    for (int top = 0; top < kMaps; ++top) {
      // Slot 0 holds the highest map: with seven maps, top 0 gives map 6 and top 6 gives map 0.
      const int map = kMaps - 1 - top;
      // The island starts at 10 by 10, unlike the 48 by 30 pictures, so a test can tell whether it
      // took its picture's size.
      engine::GameObject* island = Node("mapIslandPic" + std::to_string(map), content, {10, 10});
      // Higher maps sit higher in the content, 400 apart: map 0 at -1300, map 6 at 1100.
      island->localPosition({0, float(map * 400 - 1300), 0});
      ui->ilends.emplace_back(island->AddComponent<engine::Image>());
      engine::GameObject* button = Node("mapIsland" + std::to_string(map), island, {130, 130});
      button->AddComponent<engine::Image>();
      ui->btns.emplace_back(button->AddComponent<engine::Button>());
    }
    // Roads join neighbours, so there is one fewer than islands; slot 0 holds road 5, the one
    // between maps 5 and 6.
    for (int top = 0; top + 1 < kMaps; ++top)
      ui->roads.emplace_back(Node("mapRoad" + std::to_string(kMaps - 2 - top), content, {300, 300})
                                 ->AddComponent<engine::Image>());
    // Needs the button list filled first. The marker starts where map 0 keeps it, so opening on
    // map 0 has nothing to move.
    tip = engine::GameObject::Create("mapTipHead", Button(0)->gameObject());
    tip->localPosition({-150, 50, 0});
    tip->AddComponent<engine::Animator>();
    ui->tipHead = tip;
    ui->go = Node("mapGo", screen, {100, 100})->AddComponent<engine::Button>();
    ui->open = Node("mapOpen", canvas, {100, 100})->AddComponent<engine::Button>();

    // Unlike the lists above, models run upwards: index i is the picture of map i.
    for (int i = 0; i < kMaps; ++i) ui->models.push_back(Picture("island" + std::to_string(i)));
    ui->btnSps = {Picture("btn_current"), Picture("btn_unlocked"), "", Picture("btn_locked")};
    ui->lockedSps = {Picture("island_locked0"), Picture("island_locked1")};
    ui->lockedRoadSps = {Picture("road_locked0"), Picture("road_locked1")};
    ui->unlockedRoadSps = {Picture("road_unlocked0"), Picture("road_unlocked1")};
  }

  engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 size) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size,
                                                  {});
    return o;
  }
  // Registers a 48 by 30 picture at "map/" + name and returns its path.
  std::string Picture(const std::string& name) {
    const std::string path = "map/" + name;
    e.resources().AddSprite(path, engine::Sprite::Solid(path, 48, 30, {}));
    return path;
  }

  // Map `map`'s island picture, button and the road above it, by map index.
  engine::Image* Island(int map) const { return ui->ilends[size_t(kMaps - 1 - map)].get(); }
  engine::Button* Button(int map) const { return ui->btns[size_t(kMaps - 1 - map)].get(); }
  // Valid for maps 0 to kMaps - 2. Map 0's road is in slot 5 of seven maps' six roads; the top map
  // has none, and its index would fall to -1.
  engine::Image* RoadAbove(int map) const { return ui->roads[size_t(kMaps - map - 2)].get(); }
  // The picture an image shows, by path; empty for none.
  static std::string Shows(const engine::Image* image) {
    return image && image->sprite ? image->sprite->name() : "";
  }
  static std::string ShowsButton(const engine::Button* button) {
    return Shows(button->gameObject()->GetComponent<engine::Image>());
  }
  // Visibility is the animator's flag, not the object's active state.
  bool TipShown() const { return tip->GetComponent<engine::Animator>()->GetBool("isShow"); }

  void Unlock(std::initializer_list<int> maps) {
    for (int map : maps) data->unlocked[size_t(map)] = true;
  }
  void ShowTheMap() {
    world.AddCommand<ShowMap>();
    world.Update(0.016f);
  }
  // `seconds` of frames.
  void Run(float seconds) {
    // A started step still costs a whole frame: 0.12 seconds runs three, zero runs none.
    for (float t = 0; t < seconds; t += 0.05f) Frame();
  }

  // These point at the components that g holds, so a write here is what the commands read.
  std::shared_ptr<Level> level;
  std::shared_ptr<LvData> data;
  std::shared_ptr<Toucher> toucher;
  std::shared_ptr<MapUI> ui;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* screen = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::GameObject* tip = nullptr;
};

}  // namespace drelmoor::testing
