// The game's fonts, found through fontconfig and opened with SDL_ttf: a clean bold sans
// ("Open Sans"), with DejaVu Sans (on every machine) as the fallback, and the faces a player
// may choose (Andika, OpenDyslexic), each looked for the first time it is asked about; a
// face that is not installed measures and draws as the default. Measuring needs no
// video, so the null backend and the SDL backend share this code and report identical text
// metrics. Fonts are opened once per pixel size and kept; the files are read once.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/Backend.h"

typedef struct _TTF_Font TTF_Font;

namespace ww::engine::sdl {

class FontLibrary : public TextMeasurer {
  public:
    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    TextMetrics Measure(std::string_view utf8, float fontSize, FontWeight weight,
                        FontFace face) override;
    bool HasFace(FontFace face) override;

    // The font for a whole pixel size (at least 1), or nullptr when no font file exists.
    TTF_Font* Font(int pixelSize, FontWeight weight, FontFace face);
    // The file drawn for the face (the default's where the face is missing).
    const std::string& FontFile(FontWeight weight, FontFace face);

  private:
    struct Face {
        std::array<std::string, 2> files;  // regular, bold; empty when not installed
        std::array<std::string, 2> data;   // the files' bytes, read at the first size asked for
        bool looked = false;
    };
    Face& Look(FontFace face);

    std::array<Face, FACE_COUNT> faces_;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
    bool ttfReady_ = false;
};

// The path of the best match for a fontconfig pattern such as "Open Sans:bold", or "".
std::string FindFontFile(const std::string& pattern);

}  // namespace ww::engine::sdl
