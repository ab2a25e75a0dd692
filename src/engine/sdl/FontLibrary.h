// The game's fonts, found through fontconfig and opened with SDL_ttf: a clean bold sans
// ("Open Sans"), with DejaVu Sans (on every machine) as the fallback. Measuring needs no
// video, so the null backend and the SDL backend share this code and report identical text
// metrics. Fonts are opened once per pixel size and kept; the files are read once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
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

    TextMetrics Measure(std::string_view utf8, float fontSize, FontWeight weight) override;

    // The font for a whole pixel size (at least 1), or nullptr when no font file exists.
    TTF_Font* Font(int pixelSize, FontWeight weight);
    const std::string& FontFile(FontWeight weight) const;

  private:
    std::string files_[2];
    std::string data_[2];  // the files' bytes, read at the first size asked for
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    bool ttfReady_ = false;
};

// The path of the best match for a fontconfig pattern such as "Open Sans:bold", or "".
std::string FindFontFile(const std::string& pattern);

}  // namespace ww::engine::sdl
