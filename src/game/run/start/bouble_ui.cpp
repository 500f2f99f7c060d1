/*
 * Turns a needle reading into a meter band and puts the numbered dial picture on the face.
 */
#include "game/run/start/bouble_ui.h"

#include <memory>

#include "engine/core/engine.h"
#include "game/screens/hud/behaviour_on.h"
#include "toolkit/helpers/random_help.h"

namespace drelmoor {

int BoubleUI::Band(float r) {
  // A negative index means that no band holds the reading. Then 1 or more gives band 3, while a
  // reading below 0 or NaN fails the comparison further down and gives band 0.
  const int b = RandomHelp::Take(lv, r);
  if (b >= 0) return b;
  // The table leaves the upright needle (exactly 1) outside every band; it is the best stop.
  return r >= lv.back() ? kBands - 1 : 0;
}

std::string BoubleUI::DialPath(int arg) {
  return "Texture/Clock-dial" + std::to_string(arg);
}

void BoubleUI::dial(int arg) const {
  engine::SpriteRenderer* face = rotateBG.get();
  // Pictures are loaded through the engine, so without one the face keeps its present sprite.
  if (!face || !engine::Engine::Exists()) return;
  face->sprite = engine::Engine::Get().resources().LoadSprite(DialPath(arg));
}

void BoubleUIAdp::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<BoubleUI>();
  BoubleUI& ui = *value;
  if (parent) ui.parent = parent;
  if (txt) ui.txt = BehaviourOn<engine::Text>(txt);
  if (rotateBG) ui.rotateBG = BehaviourOn<engine::SpriteRenderer>(rotateBG);
  CmpAdapter<BoubleUI>::Add(entity);
}

}  // namespace drelmoor
