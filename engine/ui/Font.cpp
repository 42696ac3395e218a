/*
 * Turns UTF-8 text into positioned glyphs, and glyphs into bitmaps packed in one atlas texture.
 * Shape splits a line into runs by face and yields face and glyph numbers; Glyph takes those
 * numbers with the same pixel size and returns the atlas rectangle, rasterising on a miss. Both go
 * through SizedFace, because a face object holds one current size at a time. Font files are opened
 * once, by the first call that runs Load, so the font folder has to be set before that.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Textures.h"

namespace engine::ui {

// ---------------------------------------------------------------- types and state

namespace {

struct FontFile {
    const char* fileName;
    const char* systemPath;
    int faceIndex;
};

constexpr FontFile kRegular{"NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0};
constexpr FontFile kBold{"NotoSans-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0};
constexpr FontFile kCjk{"wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0};

struct Face {
    std::string path;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    int size = 0;  // pixel size FreeType and HarfBuzz are set to
    // Drawn bold from a regular face (a face without a bold variant): outlines thickened
    // and every advance widened by the same amount.
    bool emboldened = false;
};

// How much an emboldened glyph grows, in 26.6 pixels: FreeType's own strength for
// FT_GlyphSlot_Embolden (a 24th of the em).
FT_Pos EmboldenStrength(FT_Face ft) {
    // units_per_EM times the 16.16 scale gives the em in 26.6 pixels. At 24 pixels that is about
    // 1536, and a 24th of it is 64, one whole pixel.
    return FT_MulFix(ft->units_per_EM, ft->size->metrics.y_scale) / 24;
}

// Two indexes into Impl::faces; -1 means there is no such face.
struct Set {
    int primary = -1;
    int fallback = -1;
};

uint64_t GlyphKey(uint16_t face, uint32_t glyph, int size) {
    // The face sits in the top 16 bits, the size in the next 16 and the glyph in the low 32: face
    // 1, size 16, glyph 5 gives 0x0001001000000005.
    return (static_cast<uint64_t>(face) << 48) | (static_cast<uint64_t>(size & 0xFFFF) << 32) | glyph;
}

}  // namespace

struct FontSystem::Impl {
    FT_Library library = nullptr;
    std::string folder;
    // A position in this vector is the face number that ShapedGlyph and the glyph keys carry, so
    // entries must not be reordered or removed.
    std::vector<Face> faces;
    Set sets[2];  // regular, bold
    bool loaded = false;
    bool warned = false;
    // An unordered_map keeps its elements in place when it grows, so the pointers Glyph returns
    // survive later insertions and end when the atlas is cleared.
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    std::unordered_map<uint64_t, bool> empty;  // glyphs without pixels
    // Shelf packer.
    int shelfX = 1, shelfY = 1, shelfH = 0;
    hb_buffer_t* buffer = nullptr;

    // Returns an index into faces, or -1 when the file is missing or unreadable. The font folder
    // wins over the system path.
    int Open(const FontFile& file, bool emboldened = false) {
        std::string path;
        if (!folder.empty() && std::filesystem::exists(folder + "/" + file.fileName))
            path = folder + "/" + file.fileName;
        else if (std::filesystem::exists(file.systemPath))
            path = file.systemPath;
        else
            return -1;
        // The emboldened flag is part of the identity: the same file opened both ways gives two
        // entries, and so two sets of glyph keys.
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].path == path && faces[i].emboldened == emboldened)
                return static_cast<int>(i);
        Face f;
        f.path = path;
        f.emboldened = emboldened;
        if (FT_New_Face(library, path.c_str(), file.faceIndex, &f.ft) != 0) {
            engine::Log::Warning("font " + path + " cannot be read");
            return -1;
        }
        // The HarfBuzz font takes its own reference on the FreeType face, which is why the
        // destructor releases both.
        f.hb = hb_ft_font_create_referenced(f.ft);
        faces.push_back(f);
        return static_cast<int>(faces.size() - 1);
    }

    void Load() {
        if (loaded)
            return;
        // Set before the work starts, so a failed start is not tried again on each call.
        loaded = true;
        if (!library && FT_Init_FreeType(&library) != 0) {
            engine::Log::Warning("FreeType cannot start; texts are drawn without glyphs");
            return;
        }
        const int regular = Open(kRegular), bold = Open(kBold), cjk = Open(kCjk);
        // Without the regular Noto face the CJK face becomes the primary one and there is no
        // fallback.
        sets[0] = {regular >= 0 ? regular : cjk, regular >= 0 ? cjk : -1};
        // The CJK face has no bold variant: bold texts draw it emboldened, so that a heading
        // mixing scripts is bold throughout. Its own face object, for its own glyph cache.
        const int cjkBold = cjk >= 0 ? Open(kCjk, true) : -1;
        // If only the bold file is missing, the regular face is opened a second time as an
        // emboldened entry.
        if (regular >= 0)
            sets[1] = {bold >= 0 ? bold : Open(kRegular, true), cjkBold};
        else
            sets[1] = {cjkBold, -1};
        if (sets[0].primary < 0 && !warned) {
            warned = true;
            engine::Log::Warning("no font file found (Noto Sans, WenQuanYi Micro Hei); texts are drawn without glyphs");
        }
    }

    Face& SizedFace(int index, int size) {
        Face& f = faces[static_cast<size_t>(index)];
        if (f.size != size) {
            FT_Set_Pixel_Sizes(f.ft, 0, static_cast<FT_UInt>(size));
            // HarfBuzz keeps scale and metrics of its own; without this call it would go on
            // shaping with the previous size.
            hb_ft_font_changed(f.hb);
            f.size = size;
        }
        return f;
    }
};

// ---------------------------------------------------------------- public

FontSystem& FontSystem::Get() {
    // Never destroyed: components and packages may still go away during the process's exit.
    static FontSystem* system = new FontSystem();
    return *system;
}

FontSystem::FontSystem() : impl_(std::make_unique<Impl>()) {
    // One buffer serves all shaping; Shape clears its contents before each run.
    impl_->buffer = hb_buffer_create();
    Texture atlas;
    atlas.width = atlasW_;
    atlas.height = atlasH_;
    atlas.format = Texture::Format::Alpha8;
    atlas.pixels.assign(static_cast<size_t>(atlasW_) * static_cast<size_t>(atlasH_), 0);
    atlas.smooth = true;
    atlasTexture_ = UiTextures().Add(std::move(atlas));
}

FontSystem::~FontSystem() {
    for (Face& f : impl_->faces) {
        hb_font_destroy(f.hb);
        FT_Done_Face(f.ft);
    }
    hb_buffer_destroy(impl_->buffer);
    // The library goes last, after the faces that were created from it.
    if (impl_->library)
        FT_Done_FreeType(impl_->library);
}

void FontSystem::SetFontFolder(std::string folder) {
    impl_->folder = std::move(folder);
}

int FontSystem::FaceSet(std::string_view fontName, bool bold) {
    (void)fontName;  // every name maps to the one shipped pair
    impl_->Load();
    // The number is an index into Impl::sets. Shape and Metrics mask it with 1, so other values
    // still land on one of the two sets.
    return bold ? 1 : 0;
}

bool FontSystem::HasFaces() const {
    impl_->Load();
    return impl_->sets[0].primary >= 0;
}

size_t FontSystem::CachedGlyphs() const {
    return impl_->glyphs.size();
}

LineMetrics FontSystem::Metrics(int faceSet, int pixelSize) {
    impl_->Load();
    const Set& set = impl_->sets[faceSet & 1];
    // With no face the line is estimated from the size: 20 pixels give an ascender of 16 and a
    // descender of -4.
    if (set.primary < 0)
        return {static_cast<float>(pixelSize) * 0.8f, -static_cast<float>(pixelSize) * 0.2f};
    Face& f = impl_->SizedFace(set.primary, pixelSize);
    // FreeType gives these metrics in 26.6 fixed point, hence the division by 64.
    return {static_cast<float>(f.ft->size->metrics.ascender) / 64.0f,
            static_cast<float>(f.ft->size->metrics.descender) / 64.0f};
}

void FontSystem::Shape(int faceSet, std::string_view text, int pixelSize, std::vector<ShapedGlyph>& out) {
    impl_->Load();
    const Set& set = impl_->sets[faceSet & 1];
    // Without a face one placeholder per code point is added, so text still has a width. At 20
    // pixels a code point from 0x2E80 up advances 20, a lower one 11.
    if (set.primary < 0) {
        for (size_t i = 0; i < text.size();) {
            char32_t cp = 0;
            size_t n = engine::Utf8::Decode(text, i, cp);
            if (n == 0)
                n = 1;
            const float wide = cp >= 0x2E80 ? 1.0f : 0.55f;
            out.push_back({0, 0, static_cast<float>(pixelSize) * wide, 0, 0, static_cast<uint32_t>(i)});
            i += n;
        }
        return;
    }
    // Split into runs by face: a code point the primary face lacks goes to the fallback.
    FT_Face primary = impl_->faces[static_cast<size_t>(set.primary)].ft;
    size_t runStart = 0;
    int runFace = -1;
    auto flush = [&](size_t end) {
        // Shapes the bytes from runStart to end with runFace. The first call comes before any run
        // exists and does nothing.
        if (runFace < 0 || end <= runStart)
            return;
        Face& f = impl_->SizedFace(runFace, pixelSize);
        hb_buffer_t* buf = impl_->buffer;
        hb_buffer_clear_contents(buf);
        // The whole text is passed with the run's offset and length: HarfBuzz then sees the
        // neighbouring characters as context, and the clusters are byte offsets in the full text,
        // not in the run.
        hb_buffer_add_utf8(buf, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(runStart),
                           static_cast<int>(end - runStart));
        hb_buffer_guess_segment_properties(buf);
        hb_shape(f.hb, buf, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        // HarfBuzz measures the unthickened outlines, so the growth has to be added to the
        // advances here.
        const float extra = f.emboldened ? static_cast<float>(EmboldenStrength(f.ft)) / 64.0f : 0.0f;
        for (unsigned i = 0; i < count; ++i) {
            const float advance = static_cast<float>(pos[i].x_advance) / 64.0f;
            // A zero advance stays zero, so a combining mark does not push the following glyph
            // away.
            out.push_back({info[i].codepoint, static_cast<uint16_t>(runFace), advance > 0 ? advance + extra : advance,
                           static_cast<float>(pos[i].x_offset) / 64.0f, static_cast<float>(pos[i].y_offset) / 64.0f,
                           info[i].cluster});
        }
    };
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t n = engine::Utf8::Decode(text, i, cp);
        // An undecodable byte counts as one replacement character; stepping by one byte keeps the
        // loop moving.
        if (n == 0) {
            n = 1;
            cp = 0xFFFD;
        }
        int face = set.primary;
        // ASCII stays with the primary face without a lookup. For "ab", a three-byte character the
        // primary lacks and "c", the runs are bytes 0-2, 2-5 and 5-6.
        if (set.fallback >= 0 && cp > 0x7F && FT_Get_Char_Index(primary, cp) == 0)
            face = set.fallback;
        if (face != runFace) {
            // The old run must be flushed before runStart and runFace are overwritten, since flush
            // reads both.
            flush(i);
            runStart = i;
            runFace = face;
        }
        i += n;
    }
    flush(text.size());
}

const AtlasGlyph* FontSystem::Glyph(uint16_t face, uint32_t glyph, int pixelSize) {
    if (face >= impl_->faces.size())
        return nullptr;
    const uint64_t key = GlyphKey(face, glyph, pixelSize);
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end())
        return &it->second;
    // Blank and failed glyphs are remembered too, so a space is not rasterised again each time it
    // is drawn.
    if (impl_->empty.count(key))
        return nullptr;
    Face& f = impl_->SizedFace(face, pixelSize);
    const bool loaded = FT_Load_Glyph(f.ft, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0;
    // Thickening comes between loading and rendering, while the slot still holds the outline.
    if (loaded && f.emboldened)
        FT_GlyphSlot_Embolden(f.ft->glyph);
    if (!loaded || FT_Render_Glyph(f.ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        impl_->empty[key] = true;
        return nullptr;
    }
    const FT_Bitmap& bm = f.ft->glyph->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    if (w == 0 || h == 0) {
        impl_->empty[key] = true;
        return nullptr;
    }
    // Shelf packing; the atlas grows downwards, and starts over when it would pass 4096 rows.
    Impl& s = *impl_;
    // Glyphs fill a shelf from left to right with one empty pixel between them. At shelfX 1000 a
    // glyph 30 wide would need 1031 of 1024 columns, so a new shelf starts at x 1, one pixel below
    // the tallest glyph of the old one.
    if (s.shelfX + w + 1 > atlasW_) {
        s.shelfX = 1;
        s.shelfY += s.shelfH + 1;
        s.shelfH = 0;
    }
    Texture* tex = UiTextures().Mutable(atlasTexture_);
    while (s.shelfY + h + 1 > atlasH_) {
        if (atlasH_ >= 4096) {
            // Both caches go together with the pixels. Pointers returned earlier now dangle, and
            // the raised generation tells holders of atlas positions to fetch them again.
            s.glyphs.clear();
            s.empty.clear();
            s.shelfX = s.shelfY = 1;
            s.shelfH = 0;
            std::fill(tex->pixels.begin(), tex->pixels.end(), 0);
            ++generation_;
            break;
        }
        // Only the height doubles. The row width stays the same, so existing pixels keep their
        // place in the array and cached positions stay right.
        atlasH_ *= 2;
        tex->height = atlasH_;
        tex->pixels.resize(static_cast<size_t>(atlasW_) * static_cast<size_t>(atlasH_), 0);
    }
    AtlasGlyph g{s.shelfX, s.shelfY, w, h, f.ft->glyph->bitmap_left, f.ft->glyph->bitmap_top};
    for (int row = 0; row < h; ++row) {
        // Source rows are pitch bytes apart, which can be more than the w bytes copied from each.
        const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
        std::memcpy(&tex->pixels[static_cast<size_t>(g.y + row) * static_cast<size_t>(atlasW_) + static_cast<size_t>(g.x)],
                    src, static_cast<size_t>(w));
    }
    UiTextures().Touch(atlasTexture_);
    s.shelfX += w + 1;
    s.shelfH = std::max(s.shelfH, h);
    return &(s.glyphs[key] = g);
}

}  // namespace engine::ui
