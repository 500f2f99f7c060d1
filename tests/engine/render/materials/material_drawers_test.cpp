// The dig site's material drawers on the software renderer: a cell draws its diamond where the
// picture is, a dug cell only its fillets, deeper cells darker; grass is cut back only when the
// shaft is open; a backdrop tile darkens downward; a material without a picture draws nothing;
// drawn straight into a screenshot's surface, the dig site looks exactly as through SDL.

#include "engine/render/materials/material_drawers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine::materials {
namespace {

constexpr unsigned kEarth = 0xc08040;
constexpr unsigned kSky = 0x2040a0;

class MaterialDrawersTest : public ::testing::Test {
 protected:
  MaterialDrawersTest() {
    GameObject* cam = GameObject::Create("camera");
    cam->localPosition({0, 0, -10});
    camera_ = cam->AddComponent<Camera>();
    camera_->orthographicSize = 9.6f;
    camera_->backgroundColor = Color::Hex(kSky);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~MaterialDrawersTest() override {
    Sprite::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // A 2.9-unit cell picture of plain earth at `at` with a material of `shader`.
  SpriteRenderer* Picture(const char* shader, Vec3 at, Vec2 px = {290, 290}) {
    GameObject* o = GameObject::Create("picture");
    o->localPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Solid("earth", int(px.x), int(px.y), Color::Hex(kEarth));
    r->material = std::make_shared<Material>(shader);
    return r;
  }
  // With `target`, triangles go straight into it (the renderer's own surface in a headless
  // screenshot).
  void Draw(SDL_Surface* target = nullptr) {
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    RenderContext ctx;
    ctx.sdl = renderer_;
    ctx.target = target;
    ctx.camera = camera_;
    RenderFrame(ctx);
    SDL_RenderPresent(renderer_);
  }
  // The drawn colour at world point `w` (the camera shows 100 pixels per unit).
  std::array<int, 3> At(Vec2 w) const {
    const int x = int(540 + w.x * 100), y = int(960 - w.y * 100);
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  static std::array<int, 3> Rgb(unsigned hex) {
    return {int((hex >> 16) & 0xff), int((hex >> 8) & 0xff), int(hex & 0xff)};
  }

  Engine e;
  Camera* camera_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(MaterialDrawersTest, TheEngineRegistersEveryDrawer) {
  for (const char* shader : {kGroundShader, kGrassShader, kBackdropShader, kEarthShader})
    EXPECT_NE(Material::FindDrawer(shader), nullptr) << shader;
}

TEST_F(MaterialDrawersTest, ASolidCellFillsItsDiamondAndADugOneOnlyItsFillets) {
  Picture(kGroundShader, {-3, 0, 0});
  SpriteRenderer* dug = Picture(kGroundShader, {3, 0, 0});
  dug->material->SetInt("_Inverse", 1);
  dug->material->SetVector("_Cut", {1, 1, 1, 1});
  Draw();
  // Solid: the diamond is earth, the picture's corners outside it are not.
  EXPECT_EQ(At({-3, 0}), Rgb(kEarth));
  EXPECT_EQ(At({-3, 1.35f}), Rgb(kEarth));
  EXPECT_EQ(At({-3 - 1.2f, 1.2f}), Rgb(kSky));
  // Dug: open in the middle and along the middle of its edges, earth deep in its corners.
  EXPECT_EQ(At({3, 0}), Rgb(kSky));
  EXPECT_EQ(At({3 - 0.72f, 0.72f}), Rgb(kSky));
  EXPECT_EQ(At({3, 1.38f}), Rgb(kEarth));
  EXPECT_EQ(At({3 + 1.38f, 0}), Rgb(kEarth));
}

TEST_F(MaterialDrawersTest, AFloorStaysUnderTheOpenPartAndAWallBesideIt) {
  SpriteRenderer* floor = Picture(kGroundShader, {-3, 0, 0});
  floor->material->SetInt("_Inverse", 1);
  floor->material->SetVector("_HalfCut", {0, 1, 1, 0.5f});
  SpriteRenderer* wall = Picture(kGroundShader, {3, 0, 0});
  wall->material->SetInt("_Inverse", 1);
  wall->material->SetVector("_HalfCut", {0, 0.5f, 0, 1});
  Draw();
  EXPECT_EQ(At({-3, -0.3f}), Rgb(kEarth));
  EXPECT_EQ(At({-3, 0.3f}), Rgb(kSky));
  // The right-hand wall of a shaft: open on its left half.
  EXPECT_EQ(At({3 + 0.5f, 0}), Rgb(kEarth));
  EXPECT_EQ(At({3 - 0.5f, 0}), Rgb(kSky));
}

TEST_F(MaterialDrawersTest, DeeperCellsAreDarkerAndAFilletMatchesTheCellsAroundIt) {
  // One cell above the surface, one 4 units below it, and a fillet picture beside the deep one.
  SpriteRenderer* top = Picture(kGroundShader, {-3, 2, 0});
  SpriteRenderer* deep = Picture(kGroundShader, {3, -4, 0});
  SpriteRenderer* fillet = Picture(kEarthShader, {-1, -4, 0}, {48, 48});
  for (SpriteRenderer* r : {top, deep, fillet}) r->material->SetFloat("_Max", 10);
  Draw();
  const auto a = At({-3, 2});
  EXPECT_EQ(a, Rgb(kEarth));
  const auto b = At({3, -4}), c = At({-1, -4});
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(b[i], a[i] - 10) << i;
    EXPECT_NEAR(c[i], b[i], 2) << i;
  }
}

TEST_F(MaterialDrawersTest, GrassIsCutBackToTheShaftOnlyWhileItIsOpen) {
  SpriteRenderer* left = Picture(kGrassShader, {-2, 0, 0}, {360, 110});
  left->material->SetVector("_HalfCut", {1, 0.415f, 0, 1});
  Draw();
  EXPECT_EQ(At({-2 + 1.5f, 0}), Rgb(kEarth));  // the right end, shaft closed
  left->material->SetInt("_Inverse", 1);
  Draw();
  EXPECT_EQ(At({-2 + 1.5f, 0}), Rgb(kSky));
  EXPECT_EQ(At({-2 - 1.5f, 0}), Rgb(kEarth));
}

TEST_F(MaterialDrawersTest, ABackdropTileDarkensDownwardHoweverItIsTurned) {
  // Upright it is copied in bands, turned a little it is drawn as triangles, upside down it is
  // copied mirrored: the lower part is the darker one each time.
  SpriteRenderer* tile = Picture(kBackdropShader, {0, -5, 0}, {1080, 1000});
  tile->material->SetFloat("_Max", 20);
  tile->material->SetFloat("_HalfHight", 5);
  for (float degrees : {0.0f, 3.0f, 180.0f}) {
    tile->gameObject()->localRotation(degrees);
    Draw();
    const auto high = At({0, -1}), low = At({0, -9});
    EXPECT_NE(high, Rgb(kSky)) << degrees;
    for (int c = 0; c < 3; ++c) EXPECT_LT(low[c], high[c]) << degrees << " " << c;
  }
  // Without a depth scale it is the plain picture.
  tile->material->SetFloat("_Max", 0);
  tile->gameObject()->localRotation(0);
  Draw();
  EXPECT_EQ(At({0, -9}), Rgb(kEarth));
}

// Backdrop tiles stand edge to edge; wherever the camera stands between pixels, no column of the
// clear colour shows between two of them.
TEST_F(MaterialDrawersTest, BackdropTilesSideBySideLeaveNoSeam) {
  for (float x : {-5.4f, 5.4f}) {
    SpriteRenderer* tile = Picture(kBackdropShader, {x, 0, 0}, {1080, 1920});
    tile->material->SetFloat("_Max", 0);
  }
  for (int k = 0; k < 100; ++k) {
    const float offset = 0.0001f * k;
    camera_->gameObject()->localPosition({offset, 0, -10});
    Draw();
    const int y = 960;
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    for (int px = 0; px < 1080; ++px) {
      const std::array<int, 3> c{row[px * 4], row[px * 4 + 1], row[px * 4 + 2]};
      ASSERT_EQ(c, Rgb(kEarth)) << "offset " << offset << ", column " << px;
    }
  }
}

TEST_F(MaterialDrawersTest, DrawnStraightIntoTheSurfaceTheDigSiteLooksTheSame) {
  // A picture of many shades with see-through and half-clear patches, on every drawer: solid
  // and dug cells at depth, a fillet, grass cut back, backdrop tiles upright and turned.
  SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 290, 290, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 290; ++y)
    for (int x = 0; x < 290; ++x) {
      auto* p = static_cast<Uint8*>(px->pixels) + y * px->pitch + x * 4;
      p[0] = Uint8(x);
      p[1] = Uint8(y);
      p[2] = Uint8(x * y);
      p[3] = (x / 20 + y / 30) % 4 ? 255 : Uint8(x);
    }
  auto patterned = std::make_shared<Sprite>("pattern", px);
  SpriteRenderer* solid = Picture(kGroundShader, {-3, -2.3f, 0});
  SpriteRenderer* dug = Picture(kGroundShader, {2.1f, -6.05f, 0});
  dug->material->SetInt("_Inverse", 1);
  dug->material->SetVector("_Cut", {1, 0, 1, 1});
  SpriteRenderer* fillet = Picture(kEarthShader, {-1, -4, 0}, {48, 48});
  SpriteRenderer* grass = Picture(kGrassShader, {-2, 6, 0}, {360, 110});
  grass->material->SetInt("_Inverse", 1);
  grass->material->SetVector("_HalfCut", {1, 0.415f, 0, 1});
  SpriteRenderer* tile = Picture(kBackdropShader, {0.37f, 3, 0}, {1080, 1000});
  tile->gameObject()->localRotation(3);
  for (SpriteRenderer* r : {solid, dug, fillet, grass, tile}) {
    r->sprite = patterned;
    r->material->SetFloat("_Max", 12);
  }
  for (float degrees : {3.0f, 0.0f}) {
    SCOPED_TRACE(degrees);
    tile->gameObject()->localRotation(degrees);
    Draw();
    const auto* p = static_cast<const Uint8*>(surface_->pixels);
    const std::vector<Uint8> through(p, p + size_t(surface_->pitch) * surface_->h);
    Draw(surface_);
    size_t differ = 0;
    for (size_t i = 0; i < through.size(); ++i) differ += through[i] != p[i];
    EXPECT_EQ(differ, 0u);
  }
  // And they did go straight there: given another surface, they land in it.
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  Draw(other);
  const auto* o = static_cast<const Uint8*>(other->pixels);
  EXPECT_NE(std::count(o, o + size_t(other->pitch) * other->h, Uint8(0)),
            ptrdiff_t(other->pitch) * other->h);
  SDL_FreeSurface(other);
}

TEST_F(MaterialDrawersTest, AMaterialWithoutAPictureDrawsNothing) {
  SpriteRenderer* r = Picture(kGroundShader, {0, 0, 0});
  r->sprite = nullptr;
  Draw();
  EXPECT_EQ(At({0, 0}), Rgb(kSky));
  // The material's main texture stands in for a missing sprite.
  r->material->mainTexture = Sprite::Solid("earth", 290, 290, Color::Hex(kEarth));
  Draw();
  EXPECT_EQ(At({0, 0}), Rgb(kEarth));
}

}  // namespace
}  // namespace engine::materials

namespace engine {
namespace {

TEST(MaterialTest, PropertiesSetByNameOrIdReadBackEitherWayKindByKind) {
  Material m("Ground");
  const Material::PropertyId max = Material::PropertyToID("_Max");
  EXPECT_EQ(Material::PropertyToID("_Max"), max);
  EXPECT_NE(Material::PropertyToID("_R"), max);
  EXPECT_FALSE(m.HasProperty(max));
  EXPECT_EQ(m.GetFloat(max, 7), 7);  // the default while unset
  m.SetFloat("_Max", 3.5f);
  m.SetInt(max, 2);  // an int of the same name is a property of its own
  m.SetVector(Material::PropertyToID("_Cut"), {1, 0, 1, 0});
  m.SetFloat(max, 4.5f);  // set again: replaced, not added
  EXPECT_EQ(m.GetFloat("_Max"), 4.5f);
  EXPECT_EQ(m.GetInt("_Max"), 2);
  EXPECT_EQ(m.GetVector("_Cut"), (Vec4{1, 0, 1, 0}));
  EXPECT_EQ(m.GetVector("_HalfCut", {0, 1, 0, 1}), (Vec4{0, 1, 0, 1}));
  EXPECT_TRUE(m.HasProperty("_Cut"));
  EXPECT_FALSE(m.HasProperty("_R"));
}

}  // namespace
}  // namespace engine
