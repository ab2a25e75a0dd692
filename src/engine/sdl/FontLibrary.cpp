#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace ww::engine::sdl {

#ifdef __EMSCRIPTEN__
// The browser has no fontconfig: the page packs the game's font files in this folder.
namespace {
constexpr const char* PAGE_FONTS = "/fonts/";
struct PageFont {
    const char* pattern;
    const char* file;
};
constexpr PageFont PAGE_FONT_FILES[] = {
    {"Open Sans:semibold", "OpenSans-Semibold.ttf"},
    {"Open Sans:bold", "OpenSans-Bold.ttf"},
    {"DejaVu Sans", "DejaVuSans.ttf"},
    {"DejaVu Sans:bold", "DejaVuSans-Bold.ttf"},
    {"Andika", "Andika-Regular.ttf"},
    {"Andika:bold", "Andika-Bold.ttf"},
    {"OpenDyslexic", "OpenDyslexic-Regular.otf"},
    {"OpenDyslexic:bold", "OpenDyslexic-Bold.otf"},
};
}  // namespace

std::string FindFontFile(const std::string& pattern) {
    for (const PageFont& font : PAGE_FONT_FILES)
        if (pattern == font.pattern) {
            std::string file = std::string(PAGE_FONTS) + font.file;
            if (std::filesystem::exists(file)) return file;
        }
    return {};
}
#else
std::string FindFontFile(const std::string& pattern) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

namespace {
// The upright, normal-width file of `family` nearest to each weight (fontconfig's scale),
// from one listing: a match runs fontconfig's whole rule set each time, which was most of
// opening the fonts.
std::array<std::string, 2> ListFamily(const char* family, const std::array<int, 2>& weights) {
    std::array<std::string, 2> files;
    std::array<int, 2> off{1 << 20, 1 << 20};
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
    FcFontSet* set = nullptr;
    if (pattern && objects &&
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family)))
        set = FcFontList(nullptr, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        int weight = 0, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file ||
            FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight) != FcResultMatch)
            continue;
        FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
        FcPatternGetInteger(set->fonts[i], FC_WIDTH, 0, &width);
        if (slant != FC_SLANT_ROMAN || width != FC_WIDTH_NORMAL) continue;
        // A family may come as web fonts too; the plain files are the ones every FreeType
        // opens.
        const std::string ext =
            std::filesystem::path(reinterpret_cast<const char*>(file)).extension().string();
        if (ext != ".ttf" && ext != ".otf") continue;
        for (std::size_t w = 0; w < 2; ++w)
            if (std::abs(weight - weights[w]) < off[w]) {
                off[w] = std::abs(weight - weights[w]);
                files[w] = reinterpret_cast<const char*>(file);
            }
    }
    if (set) FcFontSetDestroy(set);
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    return files;
}
}  // namespace
#endif

namespace {
bool IsFamily(const std::string& file, std::string_view family) {
    return std::filesystem::path(file).filename().string().find(family) != std::string::npos;
}

// The families of the faces to choose, after the default; their files carry the name too.
constexpr const char* CHOSEN_FAMILIES[] = {"Andika", "OpenDyslexic"};

std::size_t Slot(FontFace face) {
    return std::min(std::size_t(face), FACE_COUNT - 1);
}
std::size_t Slot(FontWeight weight) {
    return weight == FontWeight::Bold ? 1 : 0;
}
}  // namespace

FontLibrary::FontLibrary() {
    // TTF_Init counts its callers, so every library takes and releases its own reference
    // and a second library (a test's null backend next to the SDL one) never shuts down
    // the fonts of the first.
    if (TTF_Init() != 0) {
        Log::Error(std::string("Fonts: SDL_ttf could not start: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
#ifdef __EMSCRIPTEN__
    const std::array<std::string, 2> wanted{FindFontFile("Open Sans:semibold"),
                                            FindFontFile("Open Sans:bold")};
#else
    const auto wanted = ListFamily("Open Sans", {FC_WEIGHT_SEMIBOLD, FC_WEIGHT_BOLD});
#endif
    const char* fallback[2] = {"DejaVu Sans", "DejaVu Sans:bold"};
    auto& files = faces_[0].files;
    for (std::size_t i = 0; i < 2; ++i)
        files[i] = IsFamily(wanted[i], "OpenSans") ? wanted[i] : FindFontFile(fallback[i]);
    if (!IsFamily(files[1], "OpenSans"))
        Log::Info("Fonts: Open Sans is not installed; using " + files[1]);
    faces_[0].looked = true;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

FontLibrary::Face& FontLibrary::Look(FontFace face) {
    Face& f = faces_[Slot(face)];
    if (f.looked || face == FontFace::Default) return f;
    f.looked = true;
    // Looked for only when asked: listing a family costs a share of the start-up.
    const char* family = CHOSEN_FAMILIES[Slot(face) - 1];
#ifdef __EMSCRIPTEN__
    const std::array<std::string, 2> found{FindFontFile(family),
                                           FindFontFile(std::string(family) + ":bold")};
#else
    // Their regular and bold stand for the game's two weights (semibold would pick bold).
    const auto found = ListFamily(family, {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD});
#endif
    if (IsFamily(found[0], family) && IsFamily(found[1], family))
        f.files = found;
    else
        Log::Info(std::string("Fonts: ") + family + " is not installed");
    return f;
}

bool FontLibrary::HasFace(FontFace face) {
    return ttfReady_ && !Look(face).files[0].empty();
}

const std::string& FontLibrary::FontFile(FontWeight weight, FontFace face) {
    const Face& f = HasFace(face) ? Look(face) : faces_[0];
    return f.files[Slot(weight)];
}

TTF_Font* FontLibrary::Font(int pixelSize, FontWeight weight, FontFace face) {
    if (!ttfReady_) return nullptr;
    if (!HasFace(face)) face = FontFace::Default;
    pixelSize = std::max(1, pixelSize);
    const auto key = std::make_tuple(pixelSize, int(weight), int(face));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    Face& f = faces_[Slot(face)];
    const std::string& file = f.files[Slot(weight)];
    // Every size of a weight shares one copy of the file in memory: FreeType reads glyphs
    // as it renders them, and from a file that is a seek and a read each.
    std::string& data = f.data[Slot(weight)];
    if (data.empty() && !file.empty()) {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
        data.resize(std::size_t(std::max<std::streamoff>(size, 0)));
        if (!in.seekg(0).read(data.data(), std::streamsize(data.size()))) data.clear();
    }
    SDL_RWops* source = data.empty() ? nullptr : SDL_RWFromConstMem(data.data(), int(data.size()));
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (!font) Log::Error("Fonts: cannot open " + file + ": " + TTF_GetError());
    // Unhinted: at the game's sizes the outlines look the same, and running each glyph's
    // hinting program was a third of the cost of drawing the first screen's text.
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    fonts_.emplace(key, font);
    return font;
}

TextMetrics FontLibrary::Measure(std::string_view utf8, float fontSize, FontWeight weight,
                                 FontFace face) {
    if (fontSize <= 0) return {};
    // Metrics are taken at a whole pixel size and scaled, so fractional sizes measure
    // smoothly and every backend reports the same figures.
    int px = std::max(1, int(std::lround(fontSize)));
    TTF_Font* font = Font(px, weight, face);
    if (!font) return {fontSize * 0.55f * float(utf8.size()), fontSize * 1.36f};
    float k = fontSize / float(px);
    // Lines broken by '\n' are measured one by one: the widest, and one line skip each.
    int widest = 0, lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = utf8.find('\n', start);
        std::string line(utf8.substr(start, end == std::string_view::npos ? end : end - start));
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
        widest = std::max(widest, w);
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {float(widest) * k, float(TTF_FontLineSkip(font) * lines) * k};
}

}  // namespace ww::engine::sdl
