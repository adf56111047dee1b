/*
 * Draws small scenes and reads the pixels back, to check sorting, culling, blending, masks,
 * cameras, shaders, sprites and the atlas. The stage tests build nodes, call Shoot for a bitmap of
 * the screen and ask PixelAt for the colour at a world position; at the design size one world unit
 * is 100 pixels and the origin is in the middle. The Pictures tests work on bitmaps and sprites
 * without a stage. The atlas, the screen's size and the draw observer outlive a single test, so
 * tests that depend on them use fresh ids or put back what they change.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_observer.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

using namespace engine;

namespace {

// kNothing is opaque black, the colour of the screen where nothing was drawn; a texture's
// unwritten part reads as zero in all four channels instead.
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kNothing{0, 0, 0, 255};

/// Red in its upper left quarter, green elsewhere.
SpritePtr CornerSprite(const std::string& attributes = "") {
    // The attributes go into the svg tag itself. Every sprite from here has the same name, so the
    // text alone tells two pictures apart.
    return Sprite::FromSvg("corner", "<svg width='100' height='100' " + attributes + R"(>
        <rect width='100' height='100' fill='#0f0'/><rect width='50' height='50' fill='#f00'/></svg>)");
}

/// An id for a picture that this process has not placed yet, however many tests ran in it before: the atlas keeps the
/// place of every picture that it was given for as long as the process lives.
std::string UnplacedId(std::string_view name) {
    static int made = 0;
    // The number counts on through the whole process, so a test that is repeated gets another id
    // under the same name.
    return Format("id='{0} {1}'", name, ++made);
}

/// Draws whatever a test says.
struct Scribble : Renderer {
    void Draw(DrawList& list) override { draw(list); }
    std::function<void(DrawList&)> draw;
};

using Drawing = StageTest;

// The pairs go from the strongest rule to the weakest: a wins by layer despite its low order and
// greater distance, c by order despite its distance, and e because it is nearer to the camera,
// which looks from z -10. The last two pairs lose their red square altogether, h to the culling
// mask and j to being inactive.
TEST_F(Drawing, SortsByLayerThenOrderThenDistanceAndCullsByLayer) {
    // Each pair has a green square that must win over the red one after it.
    Build(R"(children:
      a: {position: [-4, 0, 5], MeshRenderer: {color: "#00ff00", sortingLayer: Popup, sortingOrder: -9}}
      b: {position: [-4, 0, 0], MeshRenderer: {color: "#ff0000", sortingOrder: 9}}
      c: {position: [-2, 0, 5], MeshRenderer: {color: "#00ff00", sortingOrder: 1}}
      d: {position: [-2, 0, 0], MeshRenderer: {color: "#ff0000"}}
      e: {position: [0, 0, -1], MeshRenderer: {color: "#00ff00"}}
      f: {position: [0, 0, 0], MeshRenderer: {color: "#ff0000"}}
      g: {position: [2, 0], MeshRenderer: {color: "#00ff00"}}
      h: {position: [2, 0], MeshRenderer: {color: "#ff0000"}, layer: OutUI}
      i: {position: [4, 0], MeshRenderer: {color: "#00ff00"}}
      j: {position: [4, 0], MeshRenderer: {color: "#ff0000"}, active: false})");
    camera->cullingMask = 1;
    const Bitmap screen = Shoot();
    for (const float x : {-4, -2, 0, 2, 4}) EXPECT_EQ(PixelAt(screen, {x, 0, 0}), kGreen) << x;
    EXPECT_EQ(Display::LastCost().batches, 1);
}

TEST_F(Drawing, SpritesKeepTheirPivotFlipAndBorder) {
    const Ref<SpriteRenderer> renderer = Node::Create("sprite")->Add<SpriteRenderer>();
    renderer->sprite = CornerSprite("data-pivot='0 0' data-border='50'");
    // A pivot of 0, 0 puts the lower left corner on the node, so the 100 pixels span 0 to 1 both
    // ways and red fills x 0 to 0.5, y 0.5 to 1.
    EXPECT_EQ(PixelAt(Shoot(), {0.25f, 0.75f, 0}), kRed);
    EXPECT_EQ(PixelAt(Shoot(), {0.25f, 0.25f, 0}), kGreen);

    // The flip mirrors about the pivot and not the sprite's middle, so the picture moves to x -1
    // to 0.
    renderer->flipX = true;
    EXPECT_EQ(PixelAt(Shoot(), {-0.25f, 0.75f, 0}), kRed);
    EXPECT_EQ(PixelAt(Shoot(), {0.25f, 0.75f, 0}), kNothing);

    renderer->flipX = false;
    renderer->sprite->border = {60, 10, 10, 60};
    renderer->size = {4, 3};
    // The left and top borders of 60 pixels hold the whole red quarter, so it keeps its 50 pixels
    // and ends at x 0.5 and y 2.5. Stretched with the rest to 4 by 3 it would reach x 2 and y 1.5.
    EXPECT_EQ(PixelAt(Shoot(), {0.45f, 2.55f, 0}), kRed);
    EXPECT_EQ(PixelAt(Shoot(), {0.55f, 2.55f, 0}), kGreen);
}

TEST_F(Drawing, ImagesFillFromTheirEdgeOrClockwiseAreNineSlicedGrayedAndTakeTheirSpritesSize) {
    const Ref<Node> canvas = Build(R"(
      use: canvas
      children:
        half: {position: [-300, 0], size: [200, 200], Image: {fill: horizontal, fillAmount: 0.5}}
        low: {size: [200, 200], Image: {fill: vertical, fillAmount: 0.25}}
        clock: {position: [300, 0], size: [200, 200], Image: {fill: radial, fillAmount: 0.25}})");
    constexpr Pixel kWhite{255, 255, 255, 255};
    const Bitmap screen = Shoot();
    // A canvas pixel is a hundredth of a world unit from the centre: half spans x -4 to -2, so its
    // filled half ends at -3, and low spans y -1 to 1, so its filled quarter ends at -0.5.
    const std::pair<Vec3, Pixel> cases[] = {
        {{-3.5f, 0, 0}, kWhite},   {{-2.5f, 0, 0}, kNothing},                                   // the left half
        {{0, -0.75f, 0}, kWhite},  {{0, 0.25f, 0}, kNothing},                                   // the bottom quarter
        {{3.5f, 0.5f, 0}, kWhite}, {{2.5f, 0.5f, 0}, kNothing}, {{3.5f, -0.5f, 0}, kNothing}};  // noon to three
    for (const auto& [point, colour] : cases) EXPECT_EQ(PixelAt(screen, point), colour) << point.x << ", " << point.y;

    const Ref<Image> image = Node::Create("native", canvas)->Add<Image>();
    image->sprite = CornerSprite();
    image->SetNativeSize();
    EXPECT_EQ(image->GetNode()->Size(), (Vec2{100, 100}));

    // A red frame 20 pixels wide keeps its width when the picture is stretched to 400 x 300.
    for (const Ref<Node>& child : canvas->Children()) DestroyImmediate(child);
    const Ref<Image> framed = Node::Create("framed", canvas)->Add<Image>();
    framed->sprite = Sprite::FromSvg("frame", R"(<svg width='100' height='100' data-border='20'>
        <rect width='100' height='100' fill='#f00'/><rect x='20' y='20' width='60' height='60' fill='#0f0'/></svg>)");
    framed->GetNode()->SetSize({400, 300});
    const Bitmap sliced = Shoot();
    for (const Vec3 edge : {Vec3{-1.9f, 0, 0}, Vec3{1.9f, 0, 0}, Vec3{0, 1.4f, 0}, Vec3{-1.9f, -1.4f, 0}})
        EXPECT_EQ(PixelAt(sliced, edge), kRed) << edge.x << ", " << edge.y;
    // The picture spans 2 units either way and 1.5 up and down, so the frame ends at 1.8 and 1.3.
    // Scaled as a whole, its sides would be 0.8 wide and -1.7 would be red.
    for (const Vec3 inside : {Vec3{-1.7f, 0, 0}, Vec3{1.7f, 0, 0}, Vec3{0, 1.2f, 0}, Vec3{0, -1.2f, 0}})
        EXPECT_EQ(PixelAt(sliced, inside), kGreen) << inside.x << ", " << inside.y;

    framed->SetGray(true);
    EXPECT_PRED2(LooksLike, PixelAt(Shoot(), {-1.9f, 0, 0}), (Pixel{76, 76, 76, 255}));
    framed->SetGray(false);
    EXPECT_EQ(PixelAt(Shoot(), {-1.9f, 0, 0}), kRed);
}

TEST_F(Drawing, BlendsAndAddsInOneBatchAndGraysThroughAMaterial) {
    Build(R"(children:
      back: {scale: 6, MeshRenderer: {color: "#0000ff"}}
      over: {position: [-2, 0], MeshRenderer: {color: [1, 0, 0, 0.5]}}
      light: {MeshRenderer: {color: [1, 0, 0, 0.5], additive: true}}
      gray: {position: [2, 0], MeshRenderer: {color: "#ff0000", material: {shader: UI/Gray}}})");
    const Bitmap screen = Shoot();
    // Half red over blue mixes to 128, 0, 128, while additive red leaves the blue at 255 and adds
    // its 128.
    EXPECT_PRED2(LooksLike, PixelAt(screen, {-2, 0, 0}), (Pixel{128, 0, 128, 255}));
    EXPECT_PRED2(LooksLike, PixelAt(screen, {0, 0, 0}), (Pixel{128, 0, 255, 255}));
    EXPECT_PRED2(LooksLike, PixelAt(screen, {2, 0, 0}), (Pixel{76, 76, 76, 255}));
    EXPECT_EQ(Display::LastCost().batches, 2);
}

TEST_F(Drawing, ASchoolSharesABatchUntilOneFishFlashes) {
    const Ref<Node> school = Build(R"(children:
      fish$n: {repeat: 200, SwimmingSprite: {sprite: art/star, material: {shader: Sprites/Flash}}})");
    Shoot();
    EXPECT_EQ(Display::LastCost().batches, 1);

    // OwnMaterial parts this fish from the material that the others share, so setting its values
    // leaves them alone. It is the last child, so it is drawn over the rest at the same spot and
    // adds one batch; from the middle it could split the others in two.
    const MaterialPtr flashing = school->Child(199)->Get<Renderer>()->OwnMaterial();
    flashing->SetColor("_OverlayColor", {0, 0, 1, 1});
    flashing->SetFloat("_OverlayMultiple", 1);
    EXPECT_EQ(PixelAt(Shoot(), {}), kBlue);
    EXPECT_EQ(Display::LastCost().batches, 2);
}

TEST_F(Drawing, ASwimmerMovesOnlyWhileItHasSpeed) {
    const Ref<SwimmingSprite> fish = Node::Create("fish")->Add<SwimmingSprite>();
    fish->sprite = CornerSprite();
    const Bitmap before = Shoot();
    Run(0.2f);
    const Bitmap after = Shoot();
    EXPECT_FALSE(before.pixels == after.pixels);
    fish->speed = 0;
    Run(0.2f);
    // Equal to the picture before the stop: a speed of 0 freezes the pose where it is and does not
    // take it back to its start.
    EXPECT_TRUE(Shoot().pixels == after.pixels);
}

TEST_F(Drawing, ClipsAndMasksNestAndEnd) {
    const SpritePtr disc = Sprite::FromSvg("disc", "<svg viewBox='0 0 64 64'><circle cx='32' cy='32' r='32'/></svg>");
    Node::Create("scribble")->Add<Scribble>()->draw = [&](DrawList& list) {
        constexpr Rect kEverywhere{-9, -9, 18, 18};
        list.BeginMask();
        list.AddSprite({-2, -2, 4, 4}, *disc, {});
        list.EndMask();
        // This mask nests in the disc, so red lands where both let it through: the right half of
        // the disc. The point 1.9, -1.9 is in the half plane but about 2.7 from the centre, beyond
        // the disc's radius of 2.
        list.BeginMask();
        list.AddRect({0, -9, 9, 18}, {});
        list.EndMask();
        list.AddRect(kEverywhere, {{1, 0, 0, 1}});
        // Ends the half plane but not the disc, which is why green shows at x -0.5 as well.
        list.PopMask();
        list.PushClip({-9, 0, 18, 9});
        // Clips meet rather than replace each other: y 0 to 9 from the first and x -1 to 1 from
        // this one. The point -1.2, 1 lies in the disc but outside this strip.
        list.PushClip({-1, -9, 2, 18});
        list.AddRect(kEverywhere, {{0, 1, 0, 1}});
        list.PopClip();
        list.PopClip();
        list.PopMask();
        // Drawn when the masks and clips have been popped; at x 3 to 4 it lies outside the disc,
        // so a disc still in force would hide it.
        list.AddRect({3, 0, 1, 1}, {{0, 0, 1, 1}});
    };
    const Bitmap screen = Shoot();
    const std::pair<Vec2, Pixel> expected[] = {{{1, -1}, kRed},       {{-1, -1}, kNothing}, {{1.9f, -1.9f}, kNothing},
                                               {{0.5f, 1}, kGreen},   {{-0.5f, 1}, kGreen}, {{-1.2f, 1}, kNothing},
                                               {{0, 2.5f}, kNothing}, {{3.5f, 0.5f}, kBlue}};
    for (const auto& [point, pixel] : expected) EXPECT_EQ(PixelAt(screen, point), pixel) << point.x << ", " << point.y;
}

// A texture reaches GL in the middle of a drawing, inside a clip: the rest of the frame must still land on the screen.
TEST_F(Drawing, ATextureIsTransparentWhereNothingWasWrittenAndUploadsMidDrawing) {
    const auto half = std::make_shared<Texture>(4, 4);
    half->Write(0, 0, Bitmap(2, 4, kRed));
    const auto whole = std::make_shared<Texture>(Bitmap(4, 4, kBlue));
    Node::Create("scribble")->Add<Scribble>()->draw = [&](DrawList& list) {
        list.PushClip({-2, -2, 4, 2});
        list.AddQuad({-2, -2, 4, 4}, *half, kWholeTexture, {});
        list.PopClip();
        list.AddQuad({3, 0, 1, 1}, *whole, kWholeTexture, {});
    };
    const Bitmap screen = Shoot();
    const std::pair<Vec2, Pixel> expected[] = {
        {{-1, -1}, kRed}, {{1, -1}, kNothing}, {{-1, 1}, kNothing}, {{3.5f, 0.5f}, kBlue}};
    for (const auto& [point, pixel] : expected) EXPECT_EQ(PixelAt(screen, point), pixel) << point.x << ", " << point.y;

    const Bitmap read = half->Read();
    EXPECT_EQ(read.At(0, 0), kRed);
    EXPECT_EQ(read.At(3, 3), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(whole->Read().At(2, 2), kBlue);
}

TEST_F(Drawing, APerspectiveCameraDrawsWhereItProjects) {
    camera->orthographic = false;
    camera->GetNode()->SetLocalEuler({10, -15, 0});
    const Vec3 point{-3, -2, 6};
    Build(R"({position: [-3, -2, 6], scale: 0.2, MeshRenderer: {color: "#ff0000"}})");
    EXPECT_EQ(PixelAt(Shoot(), point), kRed);

    const Vec3 onScreen = camera->WorldToScreen(point);
    EXPECT_LT((camera->ScreenToWorld(onScreen) - point).Length(), 0.001f);
    const Ray ray = camera->ScreenPointToRay(onScreen.xy());
    // With a direction of length one, the length of this cross product is the distance from the
    // point to the ray's line.
    EXPECT_LT((point - ray.origin).Cross(ray.direction).Length(), 0.001f);
}

TEST_F(Drawing, TheOrthographicViewFollowsTheScreen) {
    EXPECT_EQ(Camera::Main(), camera);
    // 1136 by 640 pixels at 100 a unit reach 5.68 and 3.2 from the centre; the lower right corner
    // is at 1136, 0 on the screen, since y goes up there.
    EXPECT_LT((camera->WorldToScreen({5.68f, -3.2f, 0}) - Vec3{1136, 0, 10}).Length(), 0.01f);
    Screen::Resize(400, 320);
    // The height stays at 6.4 units and the width follows the shape: 400 / 320 x 3.2 = 4.
    EXPECT_LT((camera->ScreenToWorld({400, 320, 10}) - Vec3{4, 3.2f, 0}).Length(), 0.001f);
    EXPECT_EQ(Shoot().width, 400);
    Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
}

TEST_F(Drawing, ACameraWithATextureLeavesTheScreenAlone) {
    const Ref<Camera> side = Build(R"({position: [50, 0, -10], Camera: {clear: true, backgroundColor: "#0000ff"},
        children: {square: {position: [0, 3, 10], scale: 2, MeshRenderer: {color: "#ff0000"}}}})")
                                 ->Get<Camera>();
    side->targetTexture = std::make_shared<RenderTarget>(64, 64);
    EXPECT_EQ(PixelAt(Shoot(), {}), kNothing);
    const Bitmap picture = side->targetTexture->Read();
    // Row 0 is the top. The square's centre is 3 units above the camera's, so it fills the first
    // rows, and row 60 shows the background.
    EXPECT_EQ(picture.At(32, 2), kRed);
    EXPECT_EQ(picture.At(32, 60), kBlue);
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceAndDrawsPlainly) {
    ExpectError("shader Broken");
    const auto shader =
        std::make_shared<Shader>("#pragma name Broken\n#pragma fragment\nvec4 Shade() { return nope; }");
    Build(R"(MeshRenderer: {color: "#ff0000"})")->Get<Renderer>()->SetMaterial(std::make_shared<Material>(shader));
    Shoot();
    EXPECT_EQ(PixelAt(Shoot(), {}), kRed);
    EXPECT_FALSE(shader->IsSupported());
    EXPECT_EQ(LoggedLines(LogLevel::Error).size(), 1u);
}

TEST(Pictures, SurviveEncodingAndRefuseOtherBytes) {
    Bitmap picture(16, 16, kBlue);
    picture.At(1, 0) = {10, 20, 30, 40};
    EXPECT_EQ(Bitmap::Decode(picture.EncodePng()).pixels, picture.pixels);
    EXPECT_PRED2(LooksLike, Bitmap::Decode(Bitmap(16, 16, kBlue).EncodeJpeg(95)).At(8, 8), kBlue);
    // 40 bytes hold a PNG's signature and header but cut off the chunk after them, so a good
    // beginning is not enough.
    for (const std::string& bytes : {std::string(), std::string("<html>"), picture.EncodePng().substr(0, 40)})
        EXPECT_THROW(Bitmap::Decode(bytes), Error);
}

TEST(Pictures, GradientsMayBeWrittenInFractions) {
    const Bitmap picture = Bitmap::FromSvg(R"svg(<svg width="100" height="100">
        <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000"/>
        <stop offset="1" stop-color="#f00"/></linearGradient><rect width="100" height="100" fill="url(#g)"/></svg>)svg",
                                           100, 100);
    // A fraction of 1 stands for the full height, so row 50 of 100 is halfway from black to red.
    // Read as pixels, the gradient would end after the first row.
    EXPECT_PRED2(LooksLike, picture.At(10, 50), (Pixel{128, 0, 0, 255}));
}

TEST(Pictures, ASpriteNeedsASoundSize) {
    // The last has a size, so what it is refused for is a border of two numbers.
    for (const char* source : {"", "<svg>", "<svg width='0' height='4'>", "<svg viewBox='0 0 4 4' data-border='1 2'>"})
        EXPECT_THROW(Sprite::FromSvg("bad", source), Error) << source;
}

TEST(Pictures, ASpriteIsRasterisedAsFinelyAsTheWindowShowsIt) {
    // uv is a fraction of the whole texture, so this gives the region's size in its own pixels.
    const auto pixelsOf = [](const TextureRegion& region) { return region.uv.Size() * region.texture->Size(); };
    // A picture already placed at a finer size would keep it, and the first check would not find
    // 100 by 100.
    const std::string picture = UnplacedId("rasterised as finely as the window shows it");
    const SpritePtr sprite = CornerSprite(picture), twin = CornerSprite(picture);
    EXPECT_EQ(pixelsOf(sprite->Region()), (Vec2{100, 100}));
    Screen::Resize(Screen::kDesignWidth * 3 / 2, Screen::kDesignHeight * 3 / 2);
    EXPECT_EQ(pixelsOf(sprite->Region()), (Vec2{150, 150}));
    Screen::Resize(Screen::kDesignWidth * 3, Screen::kDesignHeight * 3);
    EXPECT_EQ(pixelsOf(sprite->Region()), (Vec2{200, 200})) << "at most twice";
    Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
    EXPECT_EQ(pixelsOf(sprite->Region()), (Vec2{200, 200})) << "a smaller window keeps the finer picture";
    EXPECT_EQ(twin->Region().texture, sprite->Region().texture) << "the same picture shares its place";
    EXPECT_EQ(twin->Region().uv, sprite->Region().uv);

    const Bitmap drawn = sprite->Region().texture->Read().Cropped(
        Rect::Between(sprite->Region().uv.Min() * sprite->Region().texture->Size(),
                      sprite->Region().uv.Max() * sprite->Region().texture->Size()));
    EXPECT_EQ(drawn.At(50, 50), kRed);
    EXPECT_EQ(drawn.At(150, 150), kGreen);
}

TEST(PictureThreads, APictureRasterisedAheadIsTheOneDrawnUnlessTheWindowChangedMeanwhile) {
    const auto pictureOf = [](const TextureRegion& region) {
        return region.texture->Read().Cropped(
            Rect::Between(region.uv.Min() * region.texture->Size(), region.uv.Max() * region.texture->Size()));
    };
    const SpritePtr ahead = CornerSprite(UnplacedId("ahead")), resized = CornerSprite(UnplacedId("resized"));
    ahead->RasteriseAhead();
    resized->RasteriseAhead();

    const Bitmap drawn = pictureOf(ahead->Region());
    EXPECT_EQ(drawn.width, 100);
    EXPECT_EQ(drawn.At(25, 25), kRed);
    EXPECT_EQ(drawn.At(75, 75), kGreen);

    Screen::Resize(Screen::kDesignWidth * 3 / 2, Screen::kDesignHeight * 3 / 2);
    // The picture prepared for the smaller window is 100 pixels wide, so it must not be taken as
    // it is.
    const Bitmap finer = pictureOf(resized->Region());
    Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
    EXPECT_EQ(finer.width, 150);
    EXPECT_EQ(finer.At(40, 40), kRed);
    EXPECT_EQ(finer.At(110, 110), kGreen);

    // Together they hold more than may wait, so the first gives way to the second and is rasterised when drawn.
    const auto large = [](const std::string& id) {
        return Sprite::FromSvg(id, "<svg width='800' height='800' id='" + id + R"('>
            <rect width='800' height='800' fill='#0f0'/><rect width='400' height='400' fill='#f00'/></svg>)");
    };
    // Pictures from elsewhere may still be waiting, so the counts are compared with this one and
    // not with zero.
    const int64_t waitingBefore = Sprite::PixelsWaiting();
    const SpritePtr first = large("first"), second = large("second");
    first->RasteriseAhead();
    second->RasteriseAhead();
    EXPECT_EQ(Sprite::PixelsWaiting(), waitingBefore + 800 * 800) << "the first gave way";
    for (const SpritePtr& sprite : {first, second}) {
        const Bitmap picture = pictureOf(sprite->Region());
        EXPECT_EQ(picture.width, 800) << sprite->name;
        EXPECT_EQ(picture.At(100, 100), kRed) << sprite->name;
        EXPECT_EQ(picture.At(600, 600), kGreen) << sprite->name;
    }
    EXPECT_EQ(Sprite::PixelsWaiting(), waitingBefore) << "what was drawn waits no more";

    // However many pictures have waited and been drawn, a new one may wait for its drawing.
    for (int round = 0; round < 3; ++round) {
        const SpritePtr each = large("round" + std::to_string(round));
        each->RasteriseAhead();
        // Region takes the picture out of the waiting ones; were it still counted, the rounds
        // would use up the room.
        each->Region();
    }
    const SpritePtr last = large("last");
    last->RasteriseAhead();
    EXPECT_EQ(Sprite::PixelsWaiting(), waitingBefore + 800 * 800);
}

// A canvas is painted after GL has been handed what lies before it, from the same page. What it shows for the first
// time reaches the page only with the next drawing, so as not to wait for GL, and shows from a page of its own until
// then; the screen is the same either way.
TEST_F(Drawing, WhatACanvasShowsFirstIsDrawnAtOnceAndMovesToItsPageAfterward) {
    const Ref<SpriteRenderer> sea = Node::Create("sea")->Add<SpriteRenderer>();
    sea->sprite = CornerSprite(UnplacedId("sea"));
    sea->GetNode()->SetLocalPosition({-3, 0, 0});
    // Puts the sea on its page first, so the page is known before the canvas is there.
    Shoot();
    const TexturePtr page = sea->sprite->Region().texture;

    const Ref<Node> canvas = Build(R"(
      use: canvas
      children:
        label: {position: [150, 0], size: [400, 100], Text: {fontSize: 40}}
        picture: {position: [-50, -150], size: [100, 100], Image: {}})");
    const auto font = std::make_shared<Font>();
    font->weight = FontWeight::Heavy;
    font->outlineWidth = 0.137f;
    canvas->Find("label")->Get<Text>()->font = font;
    // Glyphs that nothing before has made in this process, however many tests ran in it: ideographs of its own.
    static char32_t unwritten = U'\u5A00';
    std::u32string word;
    for (int letter = 0; letter < 6; ++letter) word += unwritten++;
    canvas->Find("label")->Get<Text>()->text = EncodeUtf8(word);
    canvas->Find("picture")->Get<Image>()->sprite = CornerSprite(UnplacedId("first shown on a canvas"));

    std::set<const Texture*> drawnFrom;
    drawObserver = [&](const DrawnGeometry& drawn) {
        for (const DrawList::Batch& batch : drawn.batches) drawnFrom.insert(batch.texture);
    };
    const Bitmap first = Shoot();
    const std::set<const Texture*> firstTextures = std::exchange(drawnFrom, {});
    const Bitmap second = Shoot();
    // The observer refers to the local set, so it must be gone before the test returns.
    drawObserver = nullptr;

    EXPECT_GT(firstTextures.size(), 1U) << "the new glyphs and picture show from elsewhere";
    EXPECT_EQ(drawnFrom, std::set<const Texture*>{page.get()}) << "and then from the page";
    EXPECT_EQ(PixelAt(first, {-0.75f, -1.25f, 0}), kRed);
    EXPECT_GT(std::ranges::count_if(first.pixels, [](Pixel p) { return p.r > 128 && p.g > 128 && p.b > 128; }), 500)
        << "the label shows";
    EXPECT_EQ(first.pixels, second.pixels);
}

TEST(Pictures, TheAtlasKeepsEveryPictureWhenItTurnsAPage) {
    std::vector<TextureRegion> regions;
    // Each picture has its own red value, so a pixel overwritten by a neighbour or cut from the
    // wrong place would be counted out below. Sizes run from 300 x 450 to 573 x 99.
    for (uint8_t i = 0; i < 40; ++i) regions.push_back(Atlas::Add(Bitmap(300 + i * 7, 450 - i * 9, {i, 0, 0, 255})));
    EXPECT_NE(regions.front().texture, regions.back().texture);

    std::map<TexturePtr, Bitmap> pages;
    for (size_t i = 0; i < regions.size(); ++i) {
        const auto& [texture, uv] = regions[i];
        if (!pages.contains(texture)) pages[texture] = texture->Read();
        const Bitmap picture =
            pages[texture].Cropped(Rect::Between(uv.Min() * texture->Size(), uv.Max() * texture->Size()));
        EXPECT_EQ(std::ranges::count(picture.pixels, i, &Pixel::r), std::ssize(picture.pixels)) << i;
    }
}

}  // namespace
