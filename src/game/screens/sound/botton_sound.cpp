/*
 * Gives the button on the same object its standard click sound.
 */
#include "game/screens/sound/botton_sound.h"

#include "engine/ui/button.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/sound_utility.h"

namespace drelmoor {

void BottonSound::Awake() {
  if (bound_) return;
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // Set only once a button is found, so a repeated Awake adds no second listener.
    bound_ = true;
    button->onClick.AddListener([] { SoundUtility::Play(SoundId::clicknormal, false, 1); });
  }
}

}  // namespace drelmoor
