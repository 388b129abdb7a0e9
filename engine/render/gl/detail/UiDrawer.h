#pragma once
#include "engine/render/RenderStats.h"
#include "engine/render/gl/detail/FontAtlas.h"
#include "engine/render/gl/detail/TextLayout.h"
#include "engine/render/gl/detail/UiBatcher.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

namespace engine {
class Camera;
class Canvas;
class Graphic;
class Image;
class Label;
class RawImage;
class RectTransform;
class Transform;
} // namespace engine

namespace engine::gl {

class RenderTargets;
class TextureCache;

// Draws every screen-space root canvas in order over the frame: images (nine-sliced where their
// sprite has a border, filled from the left, dissolved by their material), raw images (a render
// texture by its path, else a PNG), and labels placed by their alignment; the content of a scroll
// view is cut to its viewport, a label's text to its rect. World-space canvases are drawn the same
// way into a camera's view, where the scene does not hide them, their text rasterised near the size
// the camera shows it at.
class UiDrawer {
public:
    UiDrawer(TextureCache& textures, RenderTargets& targets) : textures_(textures), targets_(targets) {}
    // Builds the program, buffers and font; false with the reason.
    bool Init(std::string& error);
    // Draws the canvases into the default framebuffer of this size.
    void Draw(int width, int height, RenderStats& stats);
    // Draws the world-space canvases that face away from the camera (so it reads them) into the bound
    // target, of this height in pixels, over its depth, farthest first.
    void DrawWorld(const Camera& camera, const glm::mat4& viewProj, int viewHeight, RenderStats& stats);

private:
    // A label's laid-out text, kept while its inputs stay the same.
    struct TextCache {
        std::string text;
        float fontSize = 0.0f, scale = 0.0f;
        glm::vec2 box{0.0f};
        TextAnchor alignment = TextAnchor::UpperLeft;
        glm::vec4 color{0.0f};
        bool rich = true;
        int generation = -1;
        std::vector<LaidQuad> quads;
        std::vector<GLuint> textures; // per quad: the atlas or the sprite's texture
        int lastFrame = 0;
    };

    void Visit(const Transform& transform, std::optional<ClipRect> clip);
    void DrawGraphic(const Graphic& graphic, const std::optional<ClipRect>& clip);
    void DrawImage(const Image& image, const glm::vec2 (&corners)[4], glm::vec4 color, float canvasScale,
                   const std::optional<ClipRect>& clip);
    void DrawLabel(const Label& label, const glm::vec2 (&corners)[4], float groupAlpha, const std::optional<ClipRect>& clip);
    void ScreenCorners(const RectTransform& rect, glm::vec2 (&out)[4]) const;
    TextCache& Layout(const Label& label, glm::vec2 box, float scale);
    // Pixels per canvas unit to lay a world-space canvas out in: about as many as the camera shows, a power of two
    // from 1/8 to 2.
    static float WorldPixelsPerUnit(const Camera& camera, const Canvas& canvas, int viewHeight);

    TextureCache& textures_;
    RenderTargets& targets_;
    FontAtlas font_;
    UiBatcher batcher_;
    glm::vec2 toPixels_{1.0f};
    std::unordered_map<const Label*, TextCache> texts_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> worldCanvases_;
    int frame_ = 0;
};

} // namespace engine::gl
