// The HUD's scene adapters fill their components from the objects set on them.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/scene_entity.h"
#include "framework/world.h"
#include "game/progression/lv_up_ui.h"
#include "game/screens/hud/auto_dig_ui.h"
#include "game/screens/hud/bit_ui.h"
#include "game/screens/hud/depth_ui.h"
#include "game/screens/hud/dig_info_ui.h"
#include "game/screens/hud/energy_ui.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// Checks that the HUD's scene adapters hand their scene objects over to the world's components. A
// test puts a SceneEntity and adapters on one object, sets the adapters' fields, and calls Create
// to get the entity. It then reads each component with Need and compares its pointers with the
// behaviours found on the objects. The fields are filled before Create, since the components are
// checked straight after it with no world update between. Engine is declared before World, so the
// world is destroyed first.
class HudAdaptersTest : public ::testing::Test {
 protected:
  // Gives a bare object carrying a single T, so a lookup of T on it has one possible answer.
  template <class T>
  GameObject* With(const char* name) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<T>();
    return o;
  }
  engine::Engine e;
  World world;
};

TEST_F(HudAdaptersTest, EachAdapterTakesTheBehavioursOnItsObjects) {
  GameObject* global = GameObject::Create("DefaultGlobl");
  global->AddComponent<SceneEntity>();

  auto* depth = global->AddComponent<DepthUIAdapter>();
  // The adapter's field takes the object, while the component is expected to hold the Text on it;
  // plain objects such as `moved` are passed through as they are.
  depth->movedTxt = With<engine::Text>("depthMovedTxt");
  depth->moved = GameObject::Create("depthMoved");
  depth->finalTxt = With<engine::Text>("depthFinalTxt");
  depth->bestTxt = With<engine::Text>("depthBestTxt");
  depth->best = GameObject::Create("depthBest");

  auto* energy = global->AddComponent<EnergyUIAdp>();
  energy->parent = GameObject::Create("energy");
  energy->precent = With<engine::Text>("energyPercent");
  energy->fornt = With<engine::Image>("energyFill");

  auto* dig = global->AddComponent<DigInfoUIAdapter>();
  dig->txt = With<engine::RectTransform>("digInfoTxt");
  dig->img = With<engine::RectTransform>("digInfoImg");

  auto* autoDig = global->AddComponent<AutoDigUIAdapter>();
  autoDig->limitTxt = With<engine::Text>("autoDigLimit");
  autoDig->autoDigBtn = With<engine::Button>("autoDig");
  autoDig->bg = GameObject::Create("autoDigCount");
  autoDig->video = GameObject::Create("autoDigVideo");

  auto* lvUp = global->AddComponent<LvUpUIAdp>();
  lvUp->parent = GameObject::Create("lvUpScreen");
  lvUp->idTxt = With<engine::Text>("lvUpId");
  lvUp->bg = With<engine::Image>("lvUpPicture");
  lvUp->nameTxt = With<engine::Text>("lvUpName");
  lvUp->maxmeterTxt = With<engine::Text>("lvUpDepth");
  lvUp->continueBtn = With<engine::Button>("lvUpContinue");

  // The bit gets its own SceneEntity and so an entity apart from the global one; its adapter
  // points back at the object it sits on.
  GameObject* bitObj = With<engine::Animator>("Bit");
  bitObj->AddComponent<SceneEntity>();
  auto* bit = bitObj->AddComponent<BitUIAdapter>();
  bit->bit = bitObj;
  bit->stretching = GameObject::Create("drillPole");

  EntityPtr g = global->GetComponent<SceneEntity>()->Create(world);
  EntityPtr b = bitObj->GetComponent<SceneEntity>()->Create(world);

  const auto& d = g->Need<DepthUI>();
  // Comparing addresses shows that the component refers to the very behaviour in the scene, not to
  // an equal one.
  EXPECT_EQ(d.movedTxt.get(), depth->movedTxt->GetComponent<engine::Text>());
  EXPECT_EQ(d.moved.get(), depth->moved.get());
  EXPECT_EQ(d.finalTxt.get(), depth->finalTxt->GetComponent<engine::Text>());
  EXPECT_EQ(d.bestTxt.get(), depth->bestTxt->GetComponent<engine::Text>());
  EXPECT_EQ(d.best.get(), depth->best.get());

  const auto& en = g->Need<EnergyUI>();
  EXPECT_EQ(en.parent.get(), energy->parent.get());
  EXPECT_EQ(en.precent.get(), energy->precent->GetComponent<engine::Text>());
  EXPECT_EQ(en.fornt.get(), energy->fornt->GetComponent<engine::Image>());

  const auto& di = g->Need<DigInfoUI>();
  // No one sets the spacing in this test, so 13.5 is the component's default.
  EXPECT_EQ(di.space, 13.5f);
  EXPECT_EQ(di.txt.get(), dig->txt->GetComponent<engine::RectTransform>());
  EXPECT_EQ(di.img.get(), dig->img->GetComponent<engine::RectTransform>());

  const auto& ad = g->Need<AutoDigUI>();
  EXPECT_EQ(ad.limitTxt.get(), autoDig->limitTxt->GetComponent<engine::Text>());
  EXPECT_EQ(ad.autoDigBtn.get(), autoDig->autoDigBtn->GetComponent<engine::Button>());
  EXPECT_EQ(ad.bg.get(), autoDig->bg.get());
  EXPECT_EQ(ad.video.get(), autoDig->video.get());

  const auto& lv = g->Need<LvUpUI>();
  EXPECT_EQ(lv.parent.get(), lvUp->parent.get());
  EXPECT_EQ(lv.idTxt.get(), lvUp->idTxt->GetComponent<engine::Text>());
  EXPECT_EQ(lv.bg.get(), lvUp->bg->GetComponent<engine::Image>());
  EXPECT_EQ(lv.nameTxt.get(), lvUp->nameTxt->GetComponent<engine::Text>());
  EXPECT_EQ(lv.maxmeterTxt.get(), lvUp->maxmeterTxt->GetComponent<engine::Text>());
  EXPECT_EQ(lv.continueBtn.get(), lvUp->continueBtn->GetComponent<engine::Button>());
  // No object was given for this text above, so the reference stays empty.
  EXPECT_FALSE(lv.revTxt);

  const auto& bu = b->Need<BitUI>();
  // The adapter was given the object, and the component holds the Animator found on it.
  EXPECT_EQ(bu.bit.get(), bitObj->GetComponent<engine::Animator>());
  EXPECT_EQ(bu.stretching.get(), bit->stretching.get());
}

// Covers three fields of one adapter: a plain number preset on its value, a reference preset while
// the adapter's own object is unset, and an object that lacks the wanted behaviour.
TEST_F(HudAdaptersTest, AnObjectLeftUnsetKeepsTheValueSetOnTheAdapter) {
  GameObject* global = GameObject::Create("DefaultGlobl");
  global->AddComponent<SceneEntity>();
  auto* dig = global->AddComponent<DigInfoUIAdapter>();
  // The value is replaced as a whole before Create, so the presets below are made on the instance
  // the adapter starts from.
  dig->value = std::make_shared<DigInfoUI>();
  dig->value->space = 20;
  auto* preset = GameObject::Create("img")->AddComponent<engine::RectTransform>();
  dig->value->img = preset;
  dig->txt = GameObject::Create("noRect");  // an object without a rectangle gives none
  EntityPtr g = global->GetComponent<SceneEntity>()->Create(world);
  const auto& di = g->Need<DigInfoUI>();
  // 20 instead of the default 13.5 shows that the preset value reached the entity.
  EXPECT_EQ(di.space, 20);
  // `dig->img` was never set, and an unset object must not wipe the preset rectangle.
  EXPECT_EQ(di.img.get(), preset);
  EXPECT_FALSE(di.txt);
}

}  // namespace
}  // namespace drelmoor
