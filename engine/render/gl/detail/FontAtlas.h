#pragma once
#include "engine/render/gl/detail/Gl.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace engine::gl {

// One rasterised glyph in the atlas: its place (texture coordinates) and its box around the pen
// position in pixels (x right, y up from the baseline).
struct AtlasGlyph {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec2 offset{0.0f}; // lower-left corner from the pen
    glm::vec2 size{0.0f};
};

// A glyph placed by shaping: its index in the face and where it goes from the run's start.
struct ShapedGlyph {
    unsigned index = 0;
    glm::vec2 position{0.0f}; // pen position from the run's start, pixels
    float advance = 0.0f;
};

// The packaged sans-serif faces (regular, bold, italic, bold italic), shaped through HarfBuzz and
// rasterised through FreeType into one alpha texture.
class FontAtlas {
public:
    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Opens the faces and makes the texture; false with the reason.
    bool Init(std::string& error);
    // Shapes a text in a style (bit 0 bold, bit 1 italic) and pixel size; the glyphs go into out.
    void Shape(int style, int pixelSize, std::string_view text, std::vector<ShapedGlyph>& out);
    // The glyph's place in the atlas, rasterised on first use.
    const AtlasGlyph& Glyph(int style, int pixelSize, unsigned index);
    // Height above the baseline of a style at a pixel size.
    float Ascender(int style, int pixelSize);
    // The alpha texture.
    GLuint texture() const { return texture_; }
    // Changes whenever the atlas was cleared (places handed out before are then stale).
    int generation() const { return generation_; }

private:
    void SetSize(int style, int pixelSize);
    void Clear();

    static constexpr int atlasSize = 1024;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* faces_[4] = {};
    hb_font_t* fonts_[4] = {};
    int sizes_[4] = {};
    hb_buffer_t* buffer_ = nullptr;
    GLuint texture_ = 0;
    std::map<std::tuple<int, int, unsigned>, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int generation_ = 0;
    std::vector<unsigned char> scratch_;
};

} // namespace engine::gl
