#pragma once
// The main scene's templates by resource path, and the names of the materials whose drawers
// shape the backdrop and the grass from their parameters.

namespace engine {
class Resources;
}

namespace drelmoor::content {

inline constexpr const char* kGoldLabelTemplate = "Prefabs/goldUI";
inline constexpr const char* kOverHeadTemplate = "Prefabs/overHeadPrefab";
inline constexpr const char* kBackdropTemplate = "Prefabs/bg";
inline constexpr const char* kDepthMarkTemplate = "Prefabs/meter";

// Material of the backdrop tiles: "_Max" (depth scale), "_HalfHight" (the tile's half height).
inline constexpr const char* kBackdropShader = "Backdrop";
// Material of the two grass pieces beside the shaft: "_Inverse", "_HalfCut".
inline constexpr const char* kGrassShader = "Grass";

void RegisterTemplates(engine::Resources& resources);

}  // namespace drelmoor::content
