#pragma once
// The main scene's templates by resource path, and the names of the materials whose drawers
// shape the cells, the backdrop and the grass from their parameters.

#include "engine/render/materials/material_drawers.h"

namespace engine {
class Resources;
}

namespace drelmoor::content {

inline constexpr const char* kGoldLabelTemplate = "Prefabs/goldUI";
inline constexpr const char* kOverHeadTemplate = "Prefabs/overHeadPrefab";
inline constexpr const char* kBackdropTemplate = "Prefabs/bg";
inline constexpr const char* kDepthMarkTemplate = "Prefabs/meter";

// The dig site's templates (dig_templates.cpp).
inline constexpr const char* kGroundTemplate = "Prefabs/ground0";
inline constexpr const char* kFilletTemplate = "Prefabs/conner";
inline constexpr const char* kFindTemplate = "Prefabs/item";
inline constexpr const char* kDigGroundEffect = "Prefabs/Effect/digGroundEffect";
inline constexpr const char* kDigHoleEndEffect = "Prefabs/Effect/digHoleEndEffect";
inline constexpr const char* kEatItemEffect = "Prefabs/Effect/eatItemEffect";
inline constexpr const char* kBlastEffect = "Prefabs/Effect/bone";
inline constexpr const char* kBossGoldEffect = "Prefabs/Effect/BossGoldEffect";
inline constexpr const char* kCoinShowerEffect = "Prefabs/Effect/baojinbi";
// The coin shower of a claimed card bonus, in front of the camera.
inline constexpr const char* kCardCoinsEffect = "Prefabs/Effect/jinbihuishou";

// Material of the backdrop tiles: "_Max" (depth scale), "_HalfHight" (the tile's half height).
inline constexpr const char* kBackdropShader = engine::materials::kBackdropShader;
// Material of the two grass pieces beside the shaft: "_Inverse", "_HalfCut".
inline constexpr const char* kGrassShader = engine::materials::kGrassShader;
// Material of a ground cell: "_R", "_Inverse", "_HalfCut", "_Cut", "_Max".
inline constexpr const char* kCellShader = engine::materials::kGroundShader;
// Material of the shaft's corner fillets: "_Max", so they darken with the cells around them.
inline constexpr const char* kFilletShader = engine::materials::kEarthShader;

void RegisterTemplates(engine::Resources& resources);
// The collection book's cell (collection_book.cpp).
void RegisterBookTemplates(engine::Resources& resources);
// The dig site's part of RegisterTemplates.
void RegisterDigTemplates(engine::Resources& resources);

}  // namespace drelmoor::content
