/*
 * Renders UI canvases through the real drawing path and judges them by the pixels that come back.
 * Each test places elements under canvas_ with Element(), sets them up, calls Render() and then
 * counts lit pixels over the frame or samples single ones. Elements are laid out with y up while
 * Pixel() counts rows from the top, so the helpers flip y. The frame behind the canvas is black,
 * which lets a lit pixel stand for something drawn.
 */
#include "GlTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

// Canvases over an empty (black) frame, the screen the size of the window.
class UiRenderTest : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so it has to be
        // checked here before anything is built on it.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/render/content");
        // Rects and sampled pixels share the same numbers in these tests, which holds only while
        // the screen and the frame are the same size.
        engine::Screen::SetSize(width, height);
        canvas_ = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    // An element with its lower-left corner at (x, y) (screen pixels, y up) and a size.
    engine::RectTransform* Element(const std::string& name, engine::Component* parent, glm::vec2 lowerLeft, glm::vec2 size)
    {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        auto* rect = engine::RectTransform::Of(object);
        // With both anchors on the parent's lower-left corner and the pivot on the element's own,
        // the size delta is the whole size and the anchored position is the corner. Under a nested
        // parent the corner counts from that parent: {-30, -200} inside a view at {100, 40} starts
        // at (70, -160) on the screen.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(lowerLeft);
        return rect;
    }
    // Sums the colour channels and ignores alpha, so a dim pixel of any hue counts.
    static bool Lit(glm::vec4 c) { return c.x + c.y + c.z > 0.05f; }
    // Counts lit pixels inside and outside a box given in screen pixels (y up).
    std::pair<int, int> LitInsideOutside(glm::vec2 lowerLeft, glm::vec2 size) const
    {
        int inside = 0, outside = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (!Lit(Pixel(x, y))) continue;
                // Tests the pixel's centre, so a box from 40 to 160 takes in columns 40 (40.5) to
                // 159 (159.5), exactly 120 of them. Row 0 is the top one and maps to height - 0.5.
                const float sx = x + 0.5f, sy = height - y - 0.5f;
                const bool in = sx >= lowerLeft.x && sx <= lowerLeft.x + size.x && sy >= lowerLeft.y && sy <= lowerLeft.y + size.y;
                ++(in ? inside : outside);
            }
        return {inside, outside};
    }
    // The pixel at a screen point (y up).
    glm::vec4 ScreenPixel(float x, float y) const { return Pixel(int(x), height - 1 - int(y)); }

    engine::Canvas* canvas_ = nullptr;
};

TEST_F(UiRenderTest, ALabelsTextStaysInsideItsRect)
{
    // Sizes, bold, italic, a colour and more lines than fit: the overflow is cut at the rect.
    auto* rect = Element("Label", canvas_, {40, 60}, {120, 50});
    auto* label = rect->gameObject()->AddComponent<engine::Label>();
    label->SetFontSize(18);
    label->SetText("Hello <b>bold</b> <i>italic</i> <color=#FF0000>red words</color> <size=40>BIG</size> and a long tail "
                   "that wraps onto more lines than the rect can hold");
    Render();
    auto [inside, outside] = LitInsideOutside({40, 60}, {120, 50});
    // An empty frame would also have nothing outside the rect; this floor, 200 of its 6000 pixels,
    // proves that text was drawn.
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    // White and grey have equal channels, so only a truly red pixel can have red above 0.6 and
    // green below 0.2.
    bool red = false;
    for (int y = 0; y < height && !red; ++y)
        for (int x = 0; x < width && !red; ++x) red = Pixel(x, y).x > 0.6f && Pixel(x, y).y < 0.2f;
    EXPECT_TRUE(red) << "the coloured run is drawn in its colour";

    // Without text nothing is drawn.
    label->SetText("");
    Render();
    // A box of no size holds no pixel centre, so the outside count covers every lit pixel of the
    // frame.
    EXPECT_EQ(LitInsideOutside({0, 0}, {0, 0}).second, 0);
}

TEST_F(UiRenderTest, AClippedScrollViewDrawsNothingOutsideItsViewport)
{
    auto* view = Element("View", canvas_, {100, 40}, {80, 60});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // Larger than the 80 x 60 viewport on both axes: as placed it sticks out 30 pixels to the left
    // and 30 to the right, so sideways clipping is tested too.
    auto* content = Element("Content", view, {-30, -200}, {140, 400});
    content->gameObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.6f, 1.0f, 1.0f});
    auto* text = Element("Text", content, {0, 0}, {140, 400});
    text->gameObject()->AddComponent<engine::Label>()->SetText("rows of text that run far past the viewport");
    scroll->SetContent(content);
    // Both ends of the scroll range and its middle, since content overhangs the viewport
    // differently at each.
    for (float position : {0.0f, 0.5f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(position);
        Render();
        auto [inside, outside] = LitInsideOutside({100, 40}, {80, 60});
        EXPECT_EQ(outside, 0) << position;
        EXPECT_GT(inside, 80 * 60 / 2) << position;
    }
}

TEST_F(UiRenderTest, ADraggedPictureFollowsThePointerOverAScrollViewUncut)
{
    auto* view = Element("View", canvas_, {100, 40}, {80, 60});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = Element("Content", view, {0, 0}, {80, 200});
    content->gameObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.6f, 1.0f, 1.0f});
    Element("Text", content, {0, 150}, {80, 40})->gameObject()->AddComponent<engine::Label>()->SetText("cut away");
    scroll->SetContent(content);
    auto* picture = Element("Dragged", canvas_, {0, 0}, {20, 20});
    // A centred pivot puts the picture's middle on the pointer: at {180, 70} it spans x 170 to
    // 190, half of it past the viewport's right edge at 180.
    picture->SetPivot({0.5f, 0.5f});
    picture->gameObject()->AddComponent<engine::Image>()->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    picture->SetScreenPosition({180, 70});
    Render();
    // 6 pixels beyond the viewport but still 4 inside the picture.
    const glm::vec4 beyond = ScreenPixel(186, 70);
    EXPECT_GT(beyond.x, 0.8f) << "the picture sits on the pointer and is not cut to the viewport";
    EXPECT_LT(beyond.y + beyond.z, 0.2f);
    EXPECT_GT(ScreenPixel(150, 70).z, 0.8f) << "the scroll view's content is drawn beneath";
    // The viewport ends at y 100, while the content as placed reaches from 40 to 240, so only
    // clipping keeps this point dark.
    EXPECT_FALSE(Lit(ScreenPixel(150, 130))) << "the content beyond the viewport is cut";
}

TEST_F(UiRenderTest, NineSlicedSpriteKeepsItsBorderAndGroupsFadeTheirElements)
{
    auto* frame = Element("Frame", canvas_, {20, 20}, {100, 60});
    frame->gameObject()->AddComponent<engine::Image>()->SetSprite(engine::Sprite("Sprites/Frame", {2, 2, 2, 2}));
    auto* plain = Element("Plain", canvas_, {200, 20}, {100, 60});
    plain->gameObject()->AddComponent<engine::Image>()->SetSprite(engine::Sprite("Sprites/Frame"));
    auto* faded = Element("Faded", canvas_, {200, 120}, {40, 40});
    faded->gameObject()->AddComponent<engine::Image>();
    faded->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Render();
    // The 2-pixel red border stays 2 pixels; stretched, it would be 25 pixels wide.
    EXPECT_GT(ScreenPixel(21, 50).x, 0.8f);
    // 10 pixels in from the left edge: past a 2-pixel border, yet still within a stretched one.
    // The plain sprite is sampled at the same depth, x 210, and must be red there.
    EXPECT_GT(ScreenPixel(30, 50).y, 0.8f);
    EXPECT_LT(ScreenPixel(30, 50).x, 0.2f);
    EXPECT_GT(ScreenPixel(210, 50).x, 0.8f) << "the plain sprite stretches its border";
    // The middle of the faded element: white at alpha 0.5 over black gives 0.5.
    EXPECT_NEAR(ScreenPixel(220, 140).x, 0.5f, 0.03f);
}

TEST_F(UiRenderTest, ARawImageShowsWhatACameraDrewIntoItsTexture)
{
    auto* eye = engine::GameObject::Create("MapCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->transform()->SetEulerAngles({-60, 0, 0}); // looking up into the sky
    auto* shown = Element("Map", canvas_, {50, 50}, {64, 32})->gameObject()->AddComponent<engine::RawImage>();
    // A texture from content, and one made at run time with multisampling.
    for (auto texture :
         {engine::Assets::Load<engine::RenderTexture>("Looks/Map"), engine::RenderTexture::Create("Runtime/Map", 64, 32, 24, 2)}) {
        // Stops the test here, because the texture is dereferenced below.
        ASSERT_NE(texture, nullptr);
        camera->targetTexture = texture;
        // The image is given the texture's path, not the object, so the run-time texture must be
        // found under the name it was created with.
        shown->SetTexture(texture->path());
        Render();
        const glm::vec4 inside = ScreenPixel(80, 66);
        // Blue has to beat red by a margin, which neither an untouched black texture nor a plain
        // white image can do.
        EXPECT_GT(inside.z, inside.x + 0.1f) << texture->path() << ": sky blue " << inside.x << " " << inside.y << " " << inside.z;
        EXPECT_FALSE(Lit(ScreenPixel(20, 20))) << "no screen camera: the rest stays black";
    }
}

TEST_F(UiRenderTest, ALabelsAlignmentPlacesItsTextInTheRect)
{
    // A short word in a wide, tall rect: the middle of its pixels, as a fraction of the rect, per anchor.
    const glm::vec2 at{40, 40}, size{240, 100};
    auto* rect = Element("Label", canvas_, at, size);
    auto* label = rect->gameObject()->AddComponent<engine::Label>();
    label->SetFontSize(18);
    label->SetText("Hi");
    const struct {
        engine::TextAnchor anchor;
        float across, up; // 0 left or bottom, 1 right or top
    } cases[] = {
        {engine::TextAnchor::UpperLeft, 0.0f, 1.0f},    {engine::TextAnchor::UpperCenter, 0.5f, 1.0f},
        {engine::TextAnchor::UpperRight, 1.0f, 1.0f},   {engine::TextAnchor::MiddleLeft, 0.0f, 0.5f},
        {engine::TextAnchor::MiddleCenter, 0.5f, 0.5f}, {engine::TextAnchor::MiddleRight, 1.0f, 0.5f},
        {engine::TextAnchor::LowerLeft, 0.0f, 0.0f},    {engine::TextAnchor::LowerCenter, 0.5f, 0.0f},
        {engine::TextAnchor::LowerRight, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        label->SetAlignment(c.anchor);
        Render();
        glm::vec2 sum(0.0f);
        int lit = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Lit(Pixel(x, y))) {
                    // Adds up pixel centres with y up, to be averaged into the middle of the drawn
                    // text.
                    sum += glm::vec2(x + 0.5f, height - y - 0.5f);
                    ++lit;
                }
        // Must be fatal: the sum is divided by this count below.
        ASSERT_GT(lit, 20) << static_cast<int>(c.anchor);
        EXPECT_EQ(LitInsideOutside(at, size).second, 0) << static_cast<int>(c.anchor);
        // A middle at (52, 130) becomes (12 / 240, 90 / 100) = (0.05, 0.9), which passes for
        // UpperLeft. The tolerances, 36 pixels across and 20 up, allow for the word's own size,
        // which keeps its middle off the rect's edges.
        const glm::vec2 middle = (sum / static_cast<float>(lit) - at) / size;
        EXPECT_NEAR(middle.x, c.across, 0.15f) << "anchor " << static_cast<int>(c.anchor);
        EXPECT_NEAR(middle.y, c.up, 0.2f) << "anchor " << static_cast<int>(c.anchor);
    }
}

TEST_F(UiRenderTest, AFilledImageDrawsItsFractionFromTheLeft)
{
    const glm::vec2 at{40, 40}, size{200, 50};
    auto* image = Element("Bar", canvas_, at, size)->gameObject()->AddComponent<engine::Image>();
    for (bool sliced : {false, true}) {
        image->SetSprite(sliced ? engine::Sprite("Sprites/Frame", {2, 2, 2, 2}) : engine::Sprite());
        for (float fill : {0.0f, 0.25f, 0.5f, 1.0f}) {
            image->SetFillAmount(fill);
            Render();
            // The box is narrowed to the filled part: at 0.25 it ends at x 90, and any lit pixel
            // to the right of that fails. At 0 it has no width, so nothing may be lit at all.
            EXPECT_EQ(LitInsideOutside(at, {size.x * fill, size.y}).second, 0) << sliced << " " << fill;
            // Checks the amount where the line above checks the place: 0.25 of 200 x 50 is 2500
            // pixels, give or take 300.
            EXPECT_NEAR(LitInsideOutside(at, size).first, fill * size.x * size.y, 0.03f * size.x * size.y) << sliced << " " << fill;
        }
    }
}

TEST_F(UiRenderTest, AnImagesDissolveCutoffLeavesOutItsPixelsBelowTheNoise)
{
    // Covers the whole frame, so the share below is taken over every pixel.
    const glm::vec2 at{0, 0}, size{width, height};
    auto* image = Element("Dissolve", canvas_, at, size)->gameObject()->AddComponent<engine::Image>();
    const struct {
        float cutoff, edge;
        float least, most; // share of the pixels drawn
    } cases[] = {
        {1.0f, 0.0f, 0.0f, 0.0f}, // where the dissolve fade starts: nothing drawn
        {0.5f, 0.0f, 0.2f, 0.8f}, // half way: a part
        {0.0f, 0.0f, 1.0f, 1.0f}, // every noise value reaches 0
        {-0.2f, 0.2f, 1.0f, 1.0f}, // the end of the fade, minus the soft edge: all of it
        {-1.0f, 0.0f, 1.0f, 1.0f}, // no dissolve
    };
    for (const auto& c : cases) {
        // Both values are set for each case, as the same image is reused and would otherwise keep
        // those of the case before.
        image->SetMaterialFloat(engine::Image::kDissolveCutoff, c.cutoff);
        image->SetMaterialFloat(engine::Image::kDissolveEdge, c.edge);
        Render();
        const float share = static_cast<float>(LitInsideOutside(at, size).first) / (size.x * size.y);
        // The bounds are inclusive, so 0 to 0 demands an empty frame and 1 to 1 a full one.
        EXPECT_GE(share, c.least) << c.cutoff;
        EXPECT_LE(share, c.most) << c.cutoff;
    }
}
