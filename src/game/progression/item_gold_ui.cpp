/*
 * Keeps the plain and the outlined amount in step and shows one of the two; a part that is not set
 * is skipped.
 */
#include "game/progression/item_gold_ui.h"

namespace drelmoor {

void ItemGoldUI::SetGold(const std::string& amount) {
  if (engine::Text* t = gold.get()) t->text = amount;
  if (engine::Text* t = gold_outline.get()) t->text = amount;
}

void ItemGoldUI::ShowOutline(bool outlined) {
  if (engine::Text* t = gold.get()) t->gameObject()->SetActive(!outlined);
  if (engine::Text* t = gold_outline.get()) t->gameObject()->SetActive(outlined);
}

}  // namespace drelmoor
