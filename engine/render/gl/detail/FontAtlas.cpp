/*
 * Turns text into positioned glyphs and keeps their rasterised images in one texture. Shape gives
 * glyph indices and pen positions, and Glyph looks up or rasterises each index for the same style
 * and size. Both share four faces that hold one pixel size at a time, so SetSize runs before a
 * face is used. When the texture is full, everything is forgotten and the generation number
 * changes, which makes earlier coordinates stale.
 */
#include "engine/render/gl/detail/FontAtlas.h"

#include "engine/core/Log.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace engine::gl {

namespace {
// The order follows the style bits: 1 is bold, 2 is oblique and 3 is both.
const char* const faceFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
}

// The HarfBuzz fonts use the FreeType faces without owning them, and the faces belong to the
// library, so the order is fonts, faces, library. The null checks cover an Init that stopped
// halfway.
FontAtlas::~FontAtlas()
{
    for (hb_font_t* font : fonts_)
        if (font) hb_font_destroy(font);
    if (buffer_) hb_buffer_destroy(buffer_);
    for (FT_Face face : faces_)
        if (face) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::Init(std::string& error)
{
    if (FT_Init_FreeType(&library_) != 0) {
        error = "the font library cannot start";
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        const std::string file = std::string(QUORVIX_FONT_DIR) + "/" + faceFiles[i];
        if (FT_New_Face(library_, file.c_str(), 0, &faces_[i]) != 0) {
            error = "font " + file + " cannot be read";
            return false;
        }
        // The face needs a size before its HarfBuzz font is created, because the font takes its
        // scale from the face. sizes_ records it so that SetSize can tell when nothing changes.
        FT_Set_Pixel_Sizes(faces_[i], 0, 16);
        sizes_[i] = 16;
        fonts_[i] = hb_ft_font_create(faces_[i], nullptr);
    }
    buffer_ = hb_buffer_create();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<unsigned char> empty(static_cast<std::size_t>(atlasSize) * atlasSize, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize, atlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Clear();
    return true;
}

// Forgets the places without touching the texture. Packing starts again at the first shelf, and
// the new generation tells holders of old coordinates to fetch them again.
void FontAtlas::Clear()
{
    glyphs_.clear();
    shelfX_ = 2, shelfY_ = 2, shelfHeight_ = 0;
    ++generation_;
}

// Expects a style already masked to 0..3. HarfBuzz keeps its own copy of the scale, so without the
// change call it would go on shaping at the old size.
void FontAtlas::SetSize(int style, int pixelSize)
{
    if (sizes_[style] == pixelSize) return;
    FT_Set_Pixel_Sizes(faces_[style], 0, static_cast<FT_UInt>(pixelSize));
    hb_ft_font_changed(fonts_[style]);
    sizes_[style] = pixelSize;
}

// Appends to out without clearing it. Positions come in 1/64 pixel: advances of 640 and 512 put
// the second glyph at x = 10 and leave the pen at 18.
void FontAtlas::Shape(int style, int pixelSize, std::string_view text, std::vector<ShapedGlyph>& out)
{
    // Only the bold and italic bits count, so a style of 5 becomes 1 and the array index stays in
    // range.
    style &= 3;
    pixelSize = std::clamp(pixelSize, 1, 512);
    SetSize(style, pixelSize);
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf8(buffer_, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    // Shaping needs a direction and script; they are worked out from the text itself.
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(fonts_[style], buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
    float x = 0.0f, y = 0.0f;
    for (unsigned i = 0; i < count; ++i) {
        const float advance = static_cast<float>(pos[i].x_advance) / 64.0f;
        // After shaping, codepoint holds a glyph index in the face and no longer a Unicode
        // character. That index is what Glyph expects.
        out.push_back({info[i].codepoint,
                       {x + static_cast<float>(pos[i].x_offset) / 64.0f, y + static_cast<float>(pos[i].y_offset) / 64.0f},
                       advance});
        x += advance;
        y += static_cast<float>(pos[i].y_advance) / 64.0f;
    }
}

float FontAtlas::Ascender(int style, int pixelSize)
{
    style &= 3;
    SetSize(style, std::clamp(pixelSize, 1, 512));
    return static_cast<float>(faces_[style]->size->metrics.ascender) / 64.0f;
}

// The reference points into the map, so it survives the adding of other glyphs but not a Clear.
// Glyphs without pixels, such as a space, or that fail to load are stored with size zero and are
// not tried again.
const AtlasGlyph& FontAtlas::Glyph(int style, int pixelSize, unsigned index)
{
    style &= 3;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_tuple(style, pixelSize, index);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    SetSize(style, pixelSize);
    AtlasGlyph glyph;
    FT_Face face = faces_[style];
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        if (w > 0 && h > 0 && w < atlasSize && h < atlasSize) {
            // Glyphs fill shelves from left to right. With shelfX_ at 1000, a glyph 30 wide would
            // end past 1024, so it opens a new shelf; after a first shelf 20 high, that one starts
            // at y = 2 + 20 + 1 = 23.
            if (shelfX_ + w + 1 > atlasSize) shelfX_ = 2, shelfY_ += shelfHeight_ + 1, shelfHeight_ = 0;
            if (shelfY_ + h + 1 > atlasSize) {
                Log::Warning("the glyph atlas is full; it starts again");
                Clear();
                return Glyph(style, pixelSize, index);
            }
            scratch_.resize(static_cast<std::size_t>(w) * h);
            // Rows go bottom-up into the texture, so v grows upwards like screen y.
            for (int row = 0; row < h; ++row)
                std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, w,
                            scratch_.begin() + static_cast<std::ptrdiff_t>(h - 1 - row) * w);
            glBindTexture(GL_TEXTURE_2D, texture_);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, w, h, GL_RED, GL_UNSIGNED_BYTE, scratch_.data());
            const float inv = 1.0f / static_cast<float>(atlasSize);
            glyph.uvMin = glm::vec2(shelfX_, shelfY_) * inv;
            glyph.uvMax = glm::vec2(shelfX_ + w, shelfY_ + h) * inv;
            glyph.size = {w, h};
            // bitmap_top measures from the baseline up to the top row. A glyph 15 high with a top
            // of 12 gets -3, so its lower edge hangs 3 pixels below the baseline.
            glyph.offset = {face->glyph->bitmap_left, face->glyph->bitmap_top - h};
            // The pixel left between neighbours keeps linear filtering from mixing in the next
            // glyph's edge.
            shelfX_ += w + 1;
            shelfHeight_ = std::max(shelfHeight_, h);
        }
    }
    return glyphs_.emplace(key, glyph).first->second;
}

} // namespace engine::gl
