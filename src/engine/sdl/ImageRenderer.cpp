#include "engine/sdl/ImageRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/AtomicFile.h"

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"

namespace ww::engine::sdl {

namespace {

// SDL's blending onto a surface with alpha computes rgb = src * srcA + dst * (1 - srcA) and
// a = srcA + dstA * (1 - srcA): premultiplied "over" when the surface starts transparent.
// Files want straight alpha, or every soft edge would be darkened.
void Unpremultiply(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& p : pixels) {
        std::uint32_t a = p >> 24;
        if (a == 0) {
            p = 0;
            continue;
        }
        if (a == 255) continue;
        auto channel = [&](int shift) {
            std::uint32_t c = (p >> shift) & 0xFF;
            return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
        };
        p = a << 24 | channel(16) | channel(8) | channel(0);
    }
}

}  // namespace

Picture RenderImage(const DrawList& frame, Rect region, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || region.w <= 0 ||
        region.h <= 0) {
        error = "bad image size or canvas region";
        return {};
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("cannot make an image: ") + SDL_GetError();
        return {};
    }
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        error = std::string("cannot draw into an image: ") + SDL_GetError();
        return {};
    }
    FontLibrary fonts;
    SdlRenderer painter(renderer.get(), fonts);

    Letterbox view;
    view.scale = std::min(float(width) / region.w, float(height) / region.h);
    view.offset = {(float(width) - region.w * view.scale) * 0.5f - region.x * view.scale,
                   (float(height) - region.h * view.scale) * 0.5f - region.y * view.scale};
    // A look is drawn from its exact texture once it has held still; until then it may be
    // drawn from a nearby size.
    for (long i = 0; i <= SdlRenderer::STEADY_FRAMES; ++i)
        painter.DrawView(frame, view, false);
    SDL_RenderFlush(renderer.get());

    Picture image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.pixels[std::size_t(y) * std::size_t(width)],
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    std::size_t(width) * 4);
    Unpremultiply(image.pixels);
    return image;
}

bool SavePng(const Picture& image, const std::string& path, std::string& error) {
    if (image.pixels.empty()) {
        error = "no image to save";
        return false;
    }
    // SDL only reads the pixels, whatever the pointer's constness says.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("cannot make an image: ") + SDL_GetError();
        return false;
    }
    auto out = AtomicFile::Create(path, error);
    if (!out) return false;
    // SDL writes through a stream of its own; it gets a copy of the descriptor and closes
    // that, and the file is flushed and renamed through the original.
    int copy = ::dup(out->fd());
    FILE* stream = copy >= 0 ? ::fdopen(copy, "wb") : nullptr;
    if (!stream && copy >= 0) ::close(copy);
    SDL_RWops* rw = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
    if (!rw) {
        if (stream) std::fclose(stream);
        error = "cannot write " + path + ": no stream";
        return false;
    }
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return out->Commit(error);
}

}  // namespace ww::engine::sdl
