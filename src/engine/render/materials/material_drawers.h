#pragma once
// The drawers of the dig site's materials. Each draws its renderer's sprite (or, without one, the
// material's main texture) as textured triangles (SDL_RenderGeometry) in the sprite's rectangle,
// placed, turned and scaled by the object like a plain sprite and tinted by the renderer's and
// the material's colours.
//
// "Ground": one diamond cell of the picture, shaped by "_R", "_Inverse", "_HalfCut" and "_Cut"
//   (see cell_shape.h) and darkened with depth by "_Max".
// "Grass": the whole picture; with "_Inverse" 1 only what the straight cuts of "_HalfCut" keep
//   (the pieces beside an open shaft, cut back to its edges).
// "Backdrop": the whole picture darkened with depth by "_Max"; "_HalfHight" is the picture's
//   half height in world units, which the depth is measured with.
// "Earth": the whole picture darkened with depth by "_Max" like the cells (the fillets in the
//   shaft's corners).
//
// Depth is the world height below 0; the darkening is DepthShade (cell_shape.h), the same for
// every material, so cells, fillets and backdrop of one depth match.

namespace engine::materials {

inline constexpr const char* kGroundShader = "Ground";
inline constexpr const char* kGrassShader = "Grass";
inline constexpr const char* kBackdropShader = "Backdrop";
inline constexpr const char* kEarthShader = "Earth";

// Registers the four drawers with Material (the engine does it when it starts).
void RegisterDrawers();

}  // namespace engine::materials
