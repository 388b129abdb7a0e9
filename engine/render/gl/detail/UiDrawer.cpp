/*
 * Walks the transform tree of each canvas depth first and turns its graphics into quads, which
 * collect in one shared batcher until a flush draws them. Draw does this once for the screen
 * canvases together, DrawWorld once per world canvas. Both set toPixels_ before visiting, because
 * the corner, border and text sizes further down are derived from it. The clip rectangle travels
 * down the recursion as an argument, while the batcher's clip and dissolve are state that
 * DrawGraphic sets for each graphic. Draw also advances frame_, by which cached label layouts age.
 */
#include "engine/render/gl/detail/UiDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/detail/RenderTargets.h"
#include "engine/render/gl/detail/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace engine::gl {

namespace {
// No rectangle in a means no limit, so b alone applies. Rectangles that don't overlap give a min
// beyond the max: 0..10 with 20..30 becomes min 20, max 10.
std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const ClipRect& b)
{
    if (!a) return b;
    return ClipRect{glm::max(a->min, b.min), glm::min(a->max, b.max)};
}

// Grows a box from the first corner, so the corner order doesn't matter and a rotated rect gets
// the upright box around it.
ClipRect Bounds(const glm::vec2 (&corners)[4])
{
    ClipRect r{corners[0], corners[0]};
    for (const glm::vec2& c : corners) r.min = glm::min(r.min, c), r.max = glm::max(r.max, c);
    return r;
}
} // namespace

// The font is built only after the batcher succeeds, so error holds the reason of the first step
// that failed.
bool UiDrawer::Init(std::string& error) { return batcher_.Init(error) && font_.Init(error); }

// Scales by toPixels_, so the result is only right for the canvas being visited after Draw or
// DrawWorld has set that factor.
void UiDrawer::ScreenCorners(const RectTransform& rect, glm::vec2 (&out)[4]) const
{
    const auto corners = rect.screenCorners();
    for (int i = 0; i < 4; ++i) out[i] = corners[static_cast<std::size_t>(i)] * toPixels_;
}

void UiDrawer::Draw(int width, int height, RenderStats& stats)
{
    ++frame_;
    // Pixels per screen unit on each axis: a frame 1920 wide over a screen size of 960 gives 2.
    toPixels_ = glm::vec2(width, height) / Screen::size();
    const auto start = std::chrono::steady_clock::now();
    Canvas::RootCanvasesInDrawOrder(canvases_);
    for (const Canvas* canvas : canvases_) Visit(*canvas->transform(), std::nullopt);
    // Taken before the flush, so this adds only the time spent gathering and visiting the
    // canvases.
    stats.ownSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    batcher_.Flush(width, height, stats);
    // Forget the text of labels that were not drawn for a while.
    if (frame_ % 120 == 0) std::erase_if(texts_, [this](const auto& entry) { return frame_ - entry.second.lastFrame > 120; });
}

// Divides the canvas unit's height in metres by the height the view spans at the canvas's
// distance, then rounds up to a power of two. With 1080 pixels, 0.01 metres per unit and a 60
// degree view, a canvas 10 metres away shows about 0.94 pixels per unit and gets 1; at 5 metres it
// shows about 1.87 and gets 2. The small minimums keep the division and the logarithm defined.
float UiDrawer::WorldPixelsPerUnit(const Camera& camera, const Canvas& canvas, int viewHeight)
{
    const Transform* t = canvas.transform();
    const float metresPerUnit = std::abs(t->lossyScale().y);
    const float distance = glm::length(t->position() - camera.transform()->position());
    const float viewMetres =
        camera.orthographic ? 2.0f * camera.orthographicSize : 2.0f * distance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float pixels = static_cast<float>(viewHeight) * metresPerUnit / std::max(viewMetres, 1e-4f);
    // Whole powers of two, so that walking about lays the text out again only now and then.
    return std::exp2(std::clamp(std::ceil(std::log2(std::max(pixels, 1e-4f))), -3.0f, 1.0f));
}

void UiDrawer::DrawWorld(const Camera& camera, const glm::mat4& viewProj, int viewHeight, RenderStats& stats)
{
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    Canvas::WorldCanvases(worldCanvases_);
    const glm::vec3 eye = camera.transform()->position();
    // A canvas is read looking along its forward: from behind it is not drawn.
    std::erase_if(worldCanvases_, [&](const Canvas* c) {
        const Transform* t = c->transform();
        return glm::dot(t->position() - eye, t->forward()) <= 0.0f;
    });
    // Farthest first, because the quads test depth without writing it: only the draw order puts a
    // nearer canvas over a farther one.
    const auto distance = [&](const Canvas* c) { return glm::length(c->transform()->position() - eye); };
    std::sort(worldCanvases_.begin(), worldCanvases_.end(), [&](const Canvas* a, const Canvas* b) { return distance(a) > distance(b); });
    for (const Canvas* canvas : worldCanvases_) {
        // The canvas's plane is laid out in pixels near the size the camera shows it at.
        const float pixels = WorldPixelsPerUnit(camera, *canvas, viewHeight);
        // Each canvas has its own pixel factor and matrix, so it must be visited and flushed
        // before the next one begins.
        toPixels_ = glm::vec2(pixels);
        Visit(*canvas->transform(), std::nullopt);
        stats.ownSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        // Undoes the pixel factor: with 2 pixels per unit, a corner at 50 units is laid out at 100
        // and scaled back to 50 before the canvas's own matrix applies.
        const glm::mat4 toWorld = glm::scale(canvas->transform()->localToWorldMatrix(), glm::vec3(1.0f / pixels, 1.0f / pixels, 1.0f));
        batcher_.FlushInWorld(viewProj * toWorld, stats);
        // The clock restarts after the flush, which keeps the flush out of the time added here.
        start = Clock::now();
    }
    stats.ownSeconds += std::chrono::duration<double>(Clock::now() - start).count();
}

// Draws the object before its children, so children land on top. An inactive object ends the walk
// for its whole subtree. The clip is a copy, so narrowing it affects the descendants but not the
// siblings.
void UiDrawer::Visit(const Transform& transform, std::optional<ClipRect> clip)
{
    const GameObject* object = transform.gameObject();
    if (!object->activeInHierarchy()) return;
    if (const auto* graphic = object->GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled()) DrawGraphic(*graphic, clip);
    // Narrowed only after the object's own graphic was drawn, so a scroll view's background keeps
    // the outer clip. Nested scroll views intersect, and a rotated viewport clips to its bounding
    // box.
    if (const auto* scroll = object->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled() && scroll->viewport()) {
        glm::vec2 corners[4];
        ScreenCorners(*scroll->viewport(), corners);
        clip = Intersect(clip, Bounds(corners));
    }
    for (const Transform* child : transform.children()) Visit(*child, clip);
}

void UiDrawer::DrawGraphic(const Graphic& graphic, const std::optional<ClipRect>& clip)
{
    const float alpha = graphic.visibleAlpha();
    if (alpha <= 0.0f) return;
    const RectTransform* rect = graphic.rectTransform();
    if (!rect) return;
    glm::vec2 corners[4];
    ScreenCorners(*rect, corners);
    glm::vec4 color = graphic.color();
    // The share of the alpha that doesn't come from the graphic's own colour: a colour alpha of
    // 0.5 and a visible alpha of 0.25 give 0.5. Labels need it apart, since their laid-out quads
    // carry their own colours.
    const float groupAlpha = color.w > 0.0f ? alpha / color.w : 0.0f;
    color.w = alpha;
    batcher_.SetClip(clip);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        const Canvas* canvas = graphic.canvas();
        batcher_.SetDissolve(image->materialFloat(Image::kDissolveCutoff, -1.0f), image->materialFloat(Image::kDissolveEdge));
        // Border sizes are in canvas units, so they take the canvas's scale factor and then the
        // pixel factor; a world-space canvas uses the pixel factor alone.
        DrawImage(*image, corners, color, (canvas && !canvas->worldSpace() ? canvas->scaleFactor() : 1.0f) * toPixels_.y, clip);
        // Dissolve stays in force in the batcher until changed, so without this reset the raw
        // images and labels that follow would dissolve too.
        batcher_.SetDissolve(-1.0f, 0.0f);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        // A render target found for the path wins; the texture cache is asked only when there is
        // none.
        GLuint texture = targets_.Find(raw->texture());
        if (!texture) texture = textures_.Get(raw->texture());
        const glm::vec4 uv = raw->uvRect();
        // The rect holds an origin in x, y and a size in z, w, while the batcher wants two
        // opposite corners.
        batcher_.Corners(corners, {uv.x, uv.y}, {uv.x + uv.z, uv.y + uv.w}, color, texture);
    } else if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
        DrawLabel(*label, corners, groupAlpha, clip);
    }
}

void UiDrawer::DrawImage(const Image& image, const glm::vec2 (&corners)[4], glm::vec4 color, float canvasScale,
                         const std::optional<ClipRect>& clip)
{
    const float fill = image.fillAmount();
    if (fill <= 0.0f) return;
    const GLuint texture = textures_.Get(image.sprite().path());
    const glm::vec4 border = image.sprite().border();
    int w = 0, h = 0;
    textures_.Size(texture, w, h);
    // A texture without a size also takes the plain quad, because the slice coordinates divide by
    // it.
    if (border == glm::vec4(0.0f) || w == 0 || h == 0) {
        // Filled from the left edge: the right edge and the texture move in by the unfilled part.
        const glm::vec2 filled[4] = {corners[0], corners[1], corners[1] + (corners[2] - corners[1]) * fill,
                                     corners[0] + (corners[3] - corners[0]) * fill};
        batcher_.Corners(filled, {0, 0}, {fill, 1}, color, texture);
        return;
    }
    // Nine slices: the border keeps its size (in canvas units), shrunk when the rect is too small;
    // a fill cuts the slices at the filled part.
    const ClipRect box = Bounds(corners);
    // Cutting by clip keeps the slices at their full-rect places instead of squeezing them.
    // DrawGraphic sets the clip again for the next graphic, so nothing is restored here.
    if (fill < 1.0f) batcher_.SetClip(Intersect(clip, {box.min, {box.min.x + (box.max.x - box.min.x) * fill, box.max.y}}));
    const glm::vec2 size = box.max - box.min;
    glm::vec2 low(border.x, border.y), high(border.z, border.w);
    // Taken from the unscaled border in texture pixels: a border of 16 on a 64 pixel texture gives
    // 0.25 and 0.75. This must come before low and high are scaled to the screen.
    const glm::vec2 uvLow = low / glm::vec2(w, h), uvHigh = glm::vec2(1.0f) - high / glm::vec2(w, h);
    low *= canvasScale, high *= canvasScale;
    // Worked out per axis: borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each,
    // leaving a middle slice of no width. The factor never exceeds 1, so borders don't grow.
    const glm::vec2 fit = glm::min(glm::vec2(1.0f), size / glm::max(low + high, glm::vec2(1e-4f)));
    low *= fit, high *= fit;
    const float xs[4] = {box.min.x, box.min.x + low.x, box.max.x - high.x, box.max.x};
    const float ys[4] = {box.min.y, box.min.y + low.y, box.max.y - high.y, box.max.y};
    const float us[4] = {0.0f, uvLow.x, uvHigh.x, 1.0f};
    const float vs[4] = {0.0f, uvLow.y, uvHigh.y, 1.0f};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            batcher_.Quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color, texture);
}

// Returns the label's cached quads, laying them out again when an input or the font's generation
// has changed. The box is a size without a position, so a label that only moves keeps its layout.
UiDrawer::TextCache& UiDrawer::Layout(const Label& label, glm::vec2 box, float scale)
{
    TextCache& entry = texts_[&label];
    // Stamped before the comparison, so a reused layout counts as drawn as well.
    entry.lastFrame = frame_;
    if (entry.generation == font_.generation() && entry.text == label.text() && entry.fontSize == label.fontSize() && entry.box == box &&
        entry.scale == scale && entry.color == label.color() && entry.rich == label.richText() && entry.alignment == label.alignment())
        return entry;
    entry.text = label.text();
    entry.fontSize = label.fontSize();
    entry.box = box;
    entry.alignment = label.alignment();
    entry.scale = scale;
    entry.color = label.color();
    entry.rich = label.richText();
    entry.quads.clear();
    entry.textures.clear();
    const int before = font_.generation();
    TextLayout::Layout(font_, label.runs(), box, scale, entry.alignment, entry.quads);
    if (font_.generation() != before) {
        // The atlas started again while laying out: lay out once more into the fresh atlas.
        entry.quads.clear();
        TextLayout::Layout(font_, label.runs(), box, scale, entry.alignment, entry.quads);
    }
    entry.generation = font_.generation();
    // Runs parallel to quads by index, which DrawLabel relies on; a quad without a sprite name is
    // a glyph from the atlas.
    for (const LaidQuad& q : entry.quads)
        entry.textures.push_back(q.sprite.empty() ? font_.texture() : textures_.Get("Sprites/" + q.sprite));
    return entry;
}

void UiDrawer::DrawLabel(const Label& label, const glm::vec2 (&corners)[4], float groupAlpha, const std::optional<ClipRect>& clip)
{
    const ClipRect box = Bounds(corners);
    const float rectHeight = label.rectTransform()->size().y;
    // Pixels per label unit, measured from the rect as it appears: 48 pixels for a height of 24
    // gives 2. A rect without height falls back to the canvas's factor.
    const float scale = rectHeight > 0.0f ? (box.max.y - box.min.y) / rectHeight : toPixels_.y;
    TextCache& text = Layout(label, box.max - box.min, scale);
    // The text never leaves the label's rect.
    batcher_.SetClip(Intersect(clip, box));
    // Quad positions are offsets from the box's upper-left corner.
    const glm::vec2 origin(box.min.x, box.max.y);
    for (std::size_t i = 0; i < text.quads.size(); ++i) {
        const LaidQuad& q = text.quads[i];
        glm::vec4 color = q.color;
        color.w *= groupAlpha;
        batcher_.Quad(origin + q.min, origin + q.max, q.uvMin, q.uvMax, color, text.textures[i], q.sprite.empty());
    }
}

} // namespace engine::gl
