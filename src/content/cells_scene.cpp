#include "content/cells_scene.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/main_scene/art.h"
#include "content/main_scene/style.h"
#include "content/main_scene/templates.h"
#include "content/main_scene/ui_kit.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/digsite/dig/dig_the_hole.h"
#include "game/digsite/dig/genrate_effect.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/ground.h"
#include "game/digsite/ground/adjust_ground_system.h"
#include "game/digsite/ground/reuse_ground_system.h"
#include "game/digsite/ground/sync_ground_type_system.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "game/progression/level.h"
#include "game/setup/tables/resouse_config.h"
#include "toolkit/animators/time_count_system.h"
#include "toolkit/sync/count_down_remove_system.h"
#include "toolkit/sync/remove_entity_system.h"
#include "toolkit/sync/remove_renderd_system.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor::content {
namespace {

using engine::Color;
using engine::Vec4;

// The camera shows 10.8 by 19.2 units around this point: the catalogue above world height 1.6,
// the dig site below it with the surface at 0.
constexpr Vec3 kCamera{0, 0.6f, -10};
constexpr Color kBackground = Color::Hex(0x27303f);
// The colour of the deep earth behind the cells.
constexpr Color kHole = Color::Hex(0x4a2f1b);

// The catalogue: cells at a reduced size in rows, a label under each.
constexpr float kCatalogueScale = 0.45f;
constexpr float kColumn = 1.5f;
constexpr float kLabelBelow = 0.9f;
constexpr int kCaptionSize = 24;
constexpr float kCellSize = 2.9f;
constexpr const char* kCellSeries = "Texture/Bgs/cell";
constexpr const char* kGrassSeries = "Texture/Bgs/grass";

// A cell's shape as the game hands it to the material: "_Inverse", "_Cut" (Up, Right, Down,
// Left) and "_HalfCut" (x side, x fraction, y side, y fraction).
struct Shape {
  const char* label;
  bool hollow;
  Vec4 corners;
  Vec4 halfCut;
};

constexpr Vec4 kNoCut{0, 1, 0, 1};
// The game clears the straight cuts of a solid cell when it rounds its corners.
constexpr Vec4 kRounded{0, 0, 0, 0};

const std::vector<std::vector<Shape>> kRows = {
    {{"full", false, {0, 0, 0, 0}, kNoCut},
     {"round U", false, {1, 0, 0, 0}, kRounded},
     {"round R", false, {0, 1, 0, 0}, kRounded},
     {"round D", false, {0, 0, 1, 0}, kRounded},
     {"round L", false, {0, 0, 0, 1}, kRounded},
     {"round UR", false, {1, 1, 0, 0}, kRounded},
     {"round all", false, {1, 1, 1, 1}, kRounded}},
    {{"dug", true, {1, 1, 1, 1}, kNoCut},
     {"dug R D", true, {0, 1, 1, 0}, kNoCut},
     {"dug open", true, {0, 0, 0, 0}, kNoCut},
     {"floor .16", true, {0, 0, 0, 0}, {0, 1, 1, 0.16f}},
     {"floor fil", true, {0, 1, 1, 0}, {0, 1, 1, 0.16f}},
     {"floor .5", true, {0, 0, 0, 0}, {0, 1, 1, 0.5f}},
     {"floor .66", true, {0, 0, 0, 0}, {0, 1, 1, 0.66f}}},
    {{"wall R", true, {0, 0, 0, 0}, {0, 0.5f, 0, 1}},
     {"wall L", true, {0, 0, 0, 0}, {1, 0.5f, 0, 1}},
     {"btm centre", true, {0, 0, 0, 0}, {0, 1, 1, 0.5f}},
     {"btm right", true, {0, 0, 0, 0}, {0, 0.5f, 1, 0.5f}},
     {"btm left", true, {0, 0, 0, 0}, {1, 0.5f, 1, 0.5f}},
     {"wall round", true, {1, 0, 0, 0}, kRounded}},
};
constexpr float kRowY[] = {9.1f, 7.0f, 4.9f};
// The bottom of a map: the floor rows (BtmDepth 1 and 0) over bedrock.
constexpr float kBottomY = 3.1f;

// A label under the world point `at`, on the canvas.
void Caption(GameObject* canvas, const std::string& text, Vec2 at, float width = 150) {
  const Vec2 screen{(at.x - kCamera.x) * 100, (at.y - kCamera.y) * 100};
  style::LabelStyle s = style::Outlined(kCaptionSize);
  s.outlineWidth = style::kOutlineThin;
  Label("caption", canvas, Place::Centered({width, 40}, screen), text, s);
}

// The map whose earth the scene shows: the setting "cells.map" (0 to 6), map 0 without it.
int MapIndex() {
  return std::clamp(engine::Engine::Get().settings().GetInt("cells.map", 0), 0, Level::MAX - 1);
}
// A picture of the map's series ("Texture/Bgs/cell" gives "Texture/Bgs/cell3" on map 2).
std::string OfMap(const std::string& series) {
  return series + std::to_string(MapIndex() + 1);
}

// A cell from the game's template at `at`, scaled, with `shape` on its own material.
GameObject* Cell(Vec2 at, float scale, const Shape& shape, const std::string& picture) {
  GameObject* o = engine::Engine::Get().resources().Instantiate(kGroundTemplate);
  if (!o) return nullptr;
  o->position({at.x, at.y, 0});
  o->localScale({scale, scale, 1});
  auto* r = o->GetComponent<engine::SpriteRenderer>();
  if (!r || !r->material) return o;
  if (!picture.empty()) r->sprite = Art(picture);
  r->material->SetInt("_Inverse", shape.hollow ? 1 : 0);
  r->material->SetVector("_Cut", shape.corners);
  r->material->SetVector("_HalfCut", shape.halfCut);
  r->material->SetFloat("_R", Ground::defaultRadius);
  return o;
}

void BuildCatalogue(GameObject* canvas) {
  // Behind each cell, the dark of a dug hole fills its diamond: what the shape leaves open shows.
  const auto hole = engine::Sprite::Solid("cellsHole", 290, 290, kHole);
  const Shape full{"", false, {0, 0, 0, 0}, kNoCut};
  for (size_t row = 0; row < kRows.size(); ++row) {
    const auto& shapes = kRows[row];
    const float left = -kColumn * float(shapes.size() - 1) / 2;
    for (size_t i = 0; i < shapes.size(); ++i) {
      const Vec2 at{left + kColumn * float(i), kRowY[row]};
      if (GameObject* back = Cell(at, kCatalogueScale, full, "")) {
        auto* r = back->GetComponent<engine::SpriteRenderer>();
        r->sprite = hole;
        r->sortingOrder -= 1;
      }
      Cell(at, kCatalogueScale, shapes[i], OfMap(kCellSeries));
      Caption(canvas, shapes[i].label, {at.x, at.y - kLabelBelow});
    }
  }
  // Three rows of the map's bottom: the thin floor, the thick floor a row lower (their floors
  // line up), then bedrock.
  const float half = kCellSize * kCatalogueScale / 2;
  const Shape rows[] = {{"", true, {0, 0, 0, 0}, {0, 1, 1, 0.16f}},
                        {"", true, {0, 0, 0, 0}, {0, 1, 1, 0.66f}},
                        {"", false, {0, 0, 0, 0}, kNoCut}};
  const float centreX = 1.4f;
  for (int r = 0; r < 3; ++r)
    for (int c = -3; c <= 3; ++c) {
      if ((c + r) % 2 != 0) continue;
      Cell({centreX + half * float(c), kBottomY - half * float(r)}, kCatalogueScale, rows[r],
           art::kBottom);
    }
  Caption(canvas, "map bottom:", {-3.3f, kBottomY + 0.1f}, 300);
  Caption(canvas, "floor rows, bedrock", {-3.3f, kBottomY - 0.35f}, 300);
}

// The effects play over the dig site every few seconds, the first a second in: so a screenshot
// of the first frames shows the cells alone.
constexpr float kFirstEffects = 1;
constexpr float kEffectsEvery = 2.5f;

// The small dig site, shaped every frame by the game's own cell systems, with the game's effects
// playing over it and ending by themselves.
class CellsDigSite : public engine::Behaviour {
 public:
  void Start() override;
  void Update(float dt) override;

 private:
  EntityPtr AddCell(Grounds& grounds, int x, int y);
  void PlayEffects();

  std::unique_ptr<World> world_;
  float nextEffects_ = kFirstEffects;
  float time_ = 0;
};

void CellsDigSite::Update(float dt) {
  if (!world_) return;
  time_ += dt;
  if (time_ >= nextEffects_) {
    nextEffects_ += kEffectsEvery;
    PlayEffects();
  }
  world_->Update(dt);
}

void CellsDigSite::PlayEffects() {
  World& w = *world_;
  auto grounds = w.GetGlobal(0)->Get<Grounds>();
  // A dig where the miner stands, the lift's landing, a find eaten, and an explosive going off
  // in the dug corner.
  GenrateEffect::GenrateDigGround(w, 1, 3);
  GenrateEffect::GenrateDigHoleEnd(w);
  GenrateEffect::GenrateEatItem(w, grounds->Get(2, 2));
  try {
    EntityPtr blast = WorldEx::AddEntity(w, kBlastEffect);
    if (auto renderd = blast->Get<RenderdObject>())
      if (GameObject* o = renderd->value.get()) o->position(Vec3(grounds->GetWPos(3, 1)));
  } catch (const std::exception& e) {
    engine::LogOnce("cells.blast", std::string("cells: no blast effect: ") + e.what());
  }
}

EntityPtr CellsDigSite::AddCell(Grounds& grounds, int x, int y) {
  EntityPtr cell = world_->AddEntity();
  cell->Add<Active>();
  cell->Add<Ground>();
  auto id = cell->Add<Id>();
  id->x = x;
  id->y = y;
  auto renderd = cell->Add<RenderdObject>();
  if (GameObject* o = engine::Engine::Get().resources().Instantiate(kGroundTemplate)) {
    o->position(Vec3(grounds.GetWPos(x, y)));
    if (auto* r = o->GetComponent<engine::SpriteRenderer>()) r->sprite = grounds.groundUI;
    renderd->value = o;
  }
  grounds.Set(x, y, cell);
  return cell;
}

void CellsDigSite::Start() {
  auto& resources = engine::Engine::Get().resources();
  world_ = std::make_unique<World>();
  EntityPtr g = world_->GetGlobal(0);
  auto grounds = g->Add<Grounds>();
  grounds->size = kCellSize;
  grounds->connerPrefab = resources.LoadTemplate(kFilletTemplate);
  grounds->groundPrefab = resources.LoadTemplate(kGroundTemplate);
  grounds->groundUI = Art(OfMap(kCellSeries));
  g->Add<Level>()->value = MapIndex();
  auto digging = g->Add<FirstDigging>();
  digging->depth = 3;
  auto position = g->Add<Position>();
  auto player = g->Add<Player>();
  g->Add<ResouseConfig>();
  // A depth scale as the start screen sets it on map 0 (54 rows deep).
  Ground::max = kCellSize * 54 * 1.5f;

  // The ground around the shaft, from the surface down.
  for (int x = -4; x <= 10; ++x)
    for (int y = -4; y <= 10; ++y)
      if (x + y >= 0 && x + y <= 10 && std::abs(y - x) <= 6) AddCell(*grounds, x, y);

  world_->AddUpdate<AdjustGroundSystem>();
  world_->AddUpdate<SyncGroundTypeSystem>();
  // The open shaft's cells hand their objects back to the pool: they are not drawn.
  world_->AddUpdate<ReuseGroundSystem>();
  // The effects' lifetimes and their end.
  world_->AddUpdate<TimeCountSystem>();
  world_->AddUpdate<CountDownRemoveSystem>();
  world_->AddUpdate<RemoveRenderdSystem>();
  world_->AddUpdate<RemoveEntitySystem>();
  world_->AddCommand<DigTheHole>();
  world_->Update(0);

  // Then the miner's first digs: down-right out of the shaft (that side's fillet goes), then on
  // down-right, where the miner stands.
  for (auto [x, y] : {std::pair{1, 2}, std::pair{1, 3}}) grounds->Get(x, y)->Add<Digged>();
  if (GameObject* right = grounds->conners[1].get()) right->SetActive(false);
  player->curPos = {1, 3};
  position->value = GroundsEx::CaculateMovedPos(*grounds, grounds->Get(1, 3));
  // Three dug cells around the top corner of a solid one, which rounds off.
  for (auto [x, y] : {std::pair{3, 1}, std::pair{4, 1}, std::pair{3, 2}})
    grounds->Get(x, y)->Add<Digged>();
  world_->Update(0);

  // The miner on the floor of its cell, and two finds in solid cells, one worth double.
  GameObject* miner = GameObject::Create("cellsMiner");
  miner->position(position->value);
  GameObject* body = WorldSprite("cellsMinerBody", miner, art::kMiner, {}, 30);
  if (auto* r = body->GetComponent<engine::SpriteRenderer>(); r && r->sprite)
    body->localPosition({0, r->sprite->worldSize().y / 2, 0});
  const std::pair<engine::Vec2i, const char*> finds[] = {{{2, 2}, "Texture/items/Amethyst1"},
                                                         {{0, 3}, "Texture/items/Bone1"}};
  for (size_t i = 0; i < 2; ++i) {
    auto cell = grounds->Get(finds[i].first);
    GameObject* holder = cell ? cell->Get<RenderdObject>()->value.get() : nullptr;
    GameObject* find = holder ? resources.Instantiate(kFindTemplate, holder) : nullptr;
    if (!find || find->childCount() < 2) continue;
    find->localPosition({0, 0, 0});
    if (auto* r = find->GetChild(0)->GetComponent<engine::SpriteRenderer>())
      r->sprite = Art(finds[i].second);
    find->GetChild(1)->SetActive(i == 0);
  }
  if (auto cell = grounds->Get(2, 2)) cell->Add<Item>()->itemType = ItemType::uranium;
}

// Deep earth behind the dig site, as the backdrop sets its tiles.
void BuildBackdrop() {
  GameObject* tile = engine::Engine::Get().resources().Instantiate(kBackdropTemplate);
  if (!tile) return;
  tile->position({0, -9.6f, 0});
  auto* r = tile->GetComponent<engine::SpriteRenderer>();
  if (!r || !r->material) return;
  r->material->SetFloat("_Max", kCellSize * 54 * 1.5f);
  r->material->SetFloat("_HalfHight", r->sprite ? r->sprite->size().y / 200 : 0);
}

// The grass beside the open shaft, as the game cuts it back once the shaft is dug.
void BuildGrass() {
  const char* names[] = {"cellsGrassLeft", "cellsGrassCenter", "cellsGrassRight"};
  const Vec4 cuts[] = {{1, 0.415f, 0, 1}, {}, {0, 0.575f, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    GameObject* piece =
        WorldSprite(names[i], nullptr, OfMap(kGrassSeries), {float(i - 1) * 3.6f, -0.8f, 0}, 10);
    if (i == 1) {
      piece->SetActive(false);
      continue;
    }
    auto* r = piece->GetComponent<engine::SpriteRenderer>();
    r->material = std::make_shared<engine::Material>(kGrassShader);
    r->material->SetInt("_Inverse", 1);
    r->material->SetVector("_HalfCut", cuts[i]);
  }
}

}  // namespace

void BuildCellsScene() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->localPosition(kCamera);
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->backgroundColor = kBackground;
  cam->orthographicSize = engine::Engine::Get().screenSize().y / 200;

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  BuildCatalogue(canvas);
  BuildBackdrop();
  BuildGrass();
  GameObject::Create("cellsDigSite")->AddComponent<CellsDigSite>();
  Caption(canvas, "dig site: shaft of 3 m, two digs, a dug corner", {0, -8.9f}, 900);
}

}  // namespace drelmoor::content
