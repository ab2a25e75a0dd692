/*
 * Turns a frame's list of shape, text and line commands into SDL draw calls, painting looks into
 * textures and reusing them on later frames. The view and its visible area are set before the
 * first command, and the later steps read them to go from canvas units to output pixels. A shape
 * or text looks for a texture of its exact size and colours; while its size or opacity is changing
 * it borrows one painted at a nearby stepped scale. Plain rectangles need no texture, and lines
 * keep theirs by their order in the frame. A frame counter stamps what is drawn, so that unused
 * textures can be dropped when the frame ends.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Compat.h"
#include "engine/Log.h"
#include "engine/sdl/ShapeRasterizer.h"

namespace ww::engine::sdl {

namespace {

// Limits the sides of shape textures. A shape that needs more pixels is painted at this size and
// stretched by DrawTexture, which takes its target size from the command and not from the texture.
constexpr int MAX_TEXTURE_SIDE = 4096;

Uint8 Byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Red goes in the top byte and alpha in the lowest. This order serves comparison in cache keys;
// the pixels written into textures are ARGB. Colours that round to the same bytes share a key, and
// so a texture.
std::int32_t Pack(Color c, bool withAlpha = true) {
    std::uint32_t v = std::uint32_t(Byte(c.r)) << 24 | std::uint32_t(Byte(c.g)) << 16 |
                      std::uint32_t(Byte(c.b)) << 8 | (withAlpha ? Byte(c.a) : 255u);
    return std::int32_t(v);
}

// Lengths enter the keys in quarter-pixel steps, so tiny differences do not cost a new texture:
// 2.3 and 2.35 pixels both become 9.
std::int32_t QuarterPixels(float v) {
    return std::int32_t(std::lround(v * 4.f));
}

// The quad of a command relative to its pivot point, unscaled, canvas px, y down.
Rect QuadLocal(const DrawCommand& c) {
    // The pivot's y counts upwards from the bottom edge while the result's y runs down. For a
    // 100x40 quad, pivot (0, 0) gives a top of -40, so the quad stands above its pivot, and pivot
    // (0.5, 0.5) gives (-50, -20).
    return {-c.pivot.x * c.size.x, -(1.f - c.pivot.y) * c.size.y, c.size.x, c.size.y};
}

// Besides saving work, this keeps scales near zero away from DrawText, which divides by the raster
// scale.
bool Invisible(const DrawCommand& c) {
    return c.color.a <= 0.f || std::fabs(c.scale.x) < 1e-4f || std::fabs(c.scale.y) < 1e-4f;
}

// Rotates a pivot-relative offset counter-clockwise on screen (y down).
Vec2 TurnOnScreen(Vec2 v, float degrees) {
    // With y pointing down, (1, 0) turned by 90 degrees becomes (0, -1), which is up on the
    // screen. SDL's own turned copies go clockwise, so the calls to them pass the negated angle.
    float c = std::cos(degrees * DEG2RAD), s = std::sin(degrees * DEG2RAD);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

}  // namespace

// Rounds a scale to the nearest quarter of a doubling, so a growing or shrinking item passes
// through few texture sizes: 1.1 has a log2 of about 0.14, which rounds to 0.25 and gives about
// 1.19. The sign is dropped because mirroring happens when drawing, and the lower clamp keeps zero
// out of the logarithm.
float QuantizeScale(float scale) {
    scale = std::clamp(std::fabs(scale), 1.f / 64.f, 1024.f);
    return std::exp2(std::round(std::log2(scale) * 4.f) / 4.f);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info{};
    // A null renderer or a failed query counts as not in memory, which selects the upload path in
    // PaintTexture and turns DrawTurnedText off.
    pixelsInMemory_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                      (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Drops the cached textures along with the record of which looks and sizes were seen, so the next
// frame treats everything as new and paints it at its exact size. The byte count has to go to zero
// together with the entries it sums up; the count of texture creations runs on.
void SdlRenderer::Reset() {
    shapes_ = {};
    texts_ = {};
    lines_.clear();
    stats_.cachedBytes = 0;
    stats_.shapeEntries = stats_.textEntries = 0;
}

void SdlRenderer::Draw(const DrawList& frame, Vec2 outputSize) {
    // The scene draws beyond the canvas up to the window's edges (a wide window's sides, a
    // tall phone's top and bottom): the scene's backgrounds fill what would be bars.
    DrawView(frame, Letterbox::Fit(outputSize), true, Rect{0, 0, outputSize.x, outputSize.y});
}

void SdlRenderer::DrawView(const DrawList& frame, const Letterbox& view, bool opaque,
                           std::optional<Rect> area) {
    // These two must be set before any command is handled: keys, positions, clips and line masks
    // are computed from them. Without an area, drawing is limited to the canvas itself.
    box_ = view;
    canvasPixels_ = area ? *area : box_.CanvasRect();
    stats_.drawCalls = 0;
    usedStandIns_ = false;

    SDL_RenderSetClipRect(renderer_, nullptr);
    // A width of -1 matches no clip that ApplyClip computes, so the first command hands its clip
    // to SDL even if it equals the last one of the previous frame.
    currentClip_ = {0, 0, -1, -1};
    const Color bars = opaque ? frame.clearColor : Color{0, 0, 0, 0};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(bars.r), Byte(bars.g), Byte(bars.b), opaque ? 255 : 0);
    SDL_RenderClear(renderer_);

    // Lines have no key; the n-th line that gets past the clip test uses the n-th slot. When a
    // line is added or dropped before others, those behind it change slots and are rasterised
    // again. A line that DrawLine rejects still takes up its slot, so the ones after it keep
    // theirs.
    std::size_t lineSlot = 0;
    for (const DrawCommand& cmd : frame.commands) {
        ApplyClip(cmd);
        // ApplyClip records an empty clip but does not pass it to SDL, which still holds the
        // previous one. Without this skip the command would be drawn inside that older clip.
        if (currentClip_.w == 0 || currentClip_.h == 0) continue;
        switch (cmd.kind) {
            case DrawCommand::Kind::Shape:
                DrawShape(cmd);
                break;
            case DrawCommand::Kind::Text:
                DrawText(cmd);
                break;
            case DrawCommand::Kind::Line:
                DrawLine(cmd, lineSlot++);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Eviction comes before the counter moves on, so whatever this frame drew has an idle time of
    // 0 and survives even a sweep for being over budget.
    Evict();
    ++frame_;
}

void SdlRenderer::ApplyClip(const DrawCommand& cmd) {
    // The command's clip can only narrow the visible area. Both corners are mapped to output
    // pixels and sorted, then cut to the area; clips that do not overlap it end with a width or
    // height of 0 rather than a negative one.
    Rect r = canvasPixels_;
    if (cmd.clip) {
        Vec2 a = box_.ToTarget({cmd.clip->x, cmd.clip->y});
        Vec2 b = box_.ToTarget({cmd.clip->x + cmd.clip->w, cmd.clip->y + cmd.clip->h});
        float x0 = std::max(r.x, std::min(a.x, b.x)), y0 = std::max(r.y, std::min(a.y, b.y));
        float x1 = std::min(r.x + r.w, std::max(a.x, b.x));
        float y1 = std::min(r.y + r.h, std::max(a.y, b.y));
        r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    // The two edges are rounded and the width is taken from their difference, so neighbouring
    // clips meet without a gap or overlap. A clip from 10.4 to 15.6 becomes 10 to 16, and one that
    // begins at 15.6 begins at 16.
    int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    SDL_Rect clip{x0, y0, int(std::lround(r.x + r.w)) - x0, int(std::lround(r.y + r.h)) - y0};
    if (clip.x == currentClip_.x && clip.y == currentClip_.y && clip.w == currentClip_.w &&
        clip.h == currentClip_.h)
        return;
    currentClip_ = clip;
    if (clip.w > 0 && clip.h > 0) SDL_RenderSetClipRect(renderer_, &clip);
}

// Creates a texture of w by h pixels and lets `paint` fill it. The painter gets the distance
// between rows in pixels, which can be more than w, and must write every pixel because the memory
// is not cleared here. On failure the result is null and `paint` has not run.
TexturePtr SdlRenderer::PaintTexture(int w, int h, const Painter& paint) {
    // Where SDL keeps a texture's pixels in memory they are painted in place: no second
    // buffer and no copy, which is most of what a large shape costs at start-up.
    TexturePtr texture(SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888,
        pixelsInMemory_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture) {
        Log::Error("Renderer: cannot create a " + std::to_string(w) + "x" + std::to_string(h) +
                   " texture: " + SDL_GetError());
        return texture;
    }
    ++stats_.textureCreations;
    void* locked = nullptr;
    int pitch = 0;
    // If the lock fails, the texture is still filled through the separate buffer below.
    if (pixelsInMemory_ && SDL_LockTexture(texture.get(), nullptr, &locked, &pitch) == 0) {
        paint(static_cast<std::uint32_t*>(locked), pitch / 4);
        SDL_UnlockTexture(texture.get());
    } else {
        auto pixels =
            compat::MakeUniqueForOverwrite<std::uint32_t[]>(std::size_t(w) * std::size_t(h));
        paint(pixels.get(), w);
        SDL_UpdateTexture(texture.get(), nullptr, pixels.get(), w * 4);
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Finds or makes the texture entry for a look. `exact` includes the true scale and opacity,
// `quantised` the stepped scale with opacity left out, and `family` ignores size altogether.
// `make(true)` must build what `exact` describes and `make(false)` what `quantised` describes, or
// later lookups return the wrong picture. The caller has to stamp `lastUsed` on the returned
// entry, since a hit does not do it here.
template <class Key, class View, class Make>
SdlRenderer::Entry& SdlRenderer::Resolve(Cache<Key>& cache, const View& exact,
                                         const View& quantised, const View& family, Make&& make) {
    if (auto it = cache.entries.find(exact); it != cache.entries.end()) return it->second;
    // A look seen for the first time this frame is layout, not animation: it gets its exact
    // texture. A new size of a known look waits until it has held still for a few frames.
    auto fam = cache.families.find(family);
    const bool isNew = fam == cache.families.end();
    if (isNew) fam = cache.families.emplace(Key(family), Seen{frame_, frame_}).first;
    fam->second.last = frame_;
    // The second test lets several sizes of one look, all first shown in the same frame, each get
    // an exact texture at once.
    bool steady = isNew || fam->second.first == frame_;
    if (!steady) {
        auto seen = cache.pending.find(exact);
        const bool fresh = seen == cache.pending.end();
        if (fresh) seen = cache.pending.emplace(Key(exact), Seen{frame_, frame_}).first;
        // A size that was missing for a frame starts its wait again. Seen in frames 10 and 11 and
        // then in 14, it has a last use of 11, which is below 13, so its count restarts at 14. The
        // sweep that forgets such sizes does not run on every frame, so the gap has to be checked
        // here as well.
        if (!fresh && seen->second.last < frame_ - 1) seen->second.first = frame_;
        seen->second.last = frame_;
        steady = frame_ - seen->second.first >= STEADY_FRAMES;
        if (steady) cache.pending.erase(seen);
    }
    if (!steady) {
        usedStandIns_ = true;
        if (auto it = cache.entries.find(quantised); it != cache.entries.end()) return it->second;
    }
    // An entry whose texture could not be made is stored too, so the failure is not repeated and
    // logged on every frame. The chosen key is known to be absent at this point: both were looked
    // up, and they differ in their baked-alpha field. Adding the bytes without subtracting a
    // replaced entry's is therefore correct.
    Entry entry = make(steady);
    stats_.cachedBytes += entry.bytes();
    return cache.entries.insert_or_assign(Key(steady ? exact : quantised), std::move(entry))
        .first->second;
}

// Lists what can change the pixels of a shape. Fields that a kind does not use stay 0, so a
// leftover blur on a ring, for example, does not split the cache. Radii, borders and blur follow
// the smaller of the two scales, the same unit that MakeShape rasterises with.
SdlRenderer::ShapeKey SdlRenderer::MakeShapeKey(const DrawCommand& cmd, Vec2 rasterScale,
                                                bool bakeAlpha) const {
    const ShapeStyle& s = cmd.shape;
    const float unit = box_.scale * std::min(rasterScale.x, rasterScale.y);
    ShapeKey key{};
    key[0] = std::int32_t(s.kind);
    key[1] = s.kind == ShapeKind::Icon ? std::int32_t(s.icon) : 0;
    // Sizes round up so that no edge is cut off, but the 0.01 absorbs float error: 100.004 gives
    // 100 and not 101, while 12.3 gives 13.
    key[2] = std::clamp(int(std::ceil(cmd.size.x * rasterScale.x * box_.scale - 0.01f)), 1,
                        MAX_TEXTURE_SIDE);
    key[3] = std::clamp(int(std::ceil(cmd.size.y * rasterScale.y * box_.scale - 0.01f)), 1,
                        MAX_TEXTURE_SIDE);
    key[4] = QuarterPixels(s.cornerRadius * unit);
    key[5] = QuarterPixels(s.borderWidth * unit);
    key[6] = s.kind == ShapeKind::Ring || s.kind == ShapeKind::Frame
                 ? QuarterPixels(s.thickness * unit)
                 : 0;
    key[7] = s.kind == ShapeKind::Shadow ? QuarterPixels(s.blur * unit) : 0;
    key[8] = Pack(bakeAlpha ? cmd.color : cmd.color.WithAlpha(1));
    if (s.borderWidth > 0 && (s.kind == ShapeKind::Rect || s.kind == ShapeKind::RoundedRect))
        key[9] = Pack(s.borderColor);
    if (s.kind == ShapeKind::Gradient) key[10] = Pack(s.colorBottom);
    key[11] = bakeAlpha;
    return key;
}

SdlRenderer::Entry SdlRenderer::MakeShape(const DrawCommand& cmd, Vec2 rasterScale,
                                          bool bakeAlpha) {
    ShapeKey key = MakeShapeKey(cmd, rasterScale, bakeAlpha);
    const float unit = box_.scale * std::min(rasterScale.x, rasterScale.y);
    Entry entry;
    // The size is read back from the key, so the texture has the clamped and rounded size under
    // which it is cached.
    entry.width = key[2];
    entry.height = key[3];
    entry.rasterScale = rasterScale;
    entry.alphaBaked = bakeAlpha;
    entry.texture = PaintTexture(entry.width, entry.height, [&](std::uint32_t* pixels, int pitch) {
        entry.opaque = RasterizeShapeInto(cmd.shape, bakeAlpha ? cmd.color : cmd.color.WithAlpha(1),
                                          entry.width, entry.height, unit, pixels, pitch);
    });
    return entry;
}

SdlRenderer::TextView SdlRenderer::MakeTextKey(const DrawCommand& cmd, float rasterScale,
                                               bool bakeAlpha) const {
    // The font size is a whole number of output pixels: size 20 at a view scale of 1.5 and raster
    // scale 1 asks for 30. Very small text still asks for at least 1.
    const int px = std::max(1, int(std::lround(cmd.fontSize * box_.scale * rasterScale)));
    const bool multiline = cmd.text.find('\n') != std::string::npos;
    return {cmd.text,
            px,
            int(cmd.weight),
            int(cmd.face),
            multiline ? int(cmd.hAlign) : 0,
            Pack(bakeAlpha ? cmd.color : cmd.color.WithAlpha(1)),
            bakeAlpha};
}

// Gives the glyphs as a surface, or null without a font or when SDL_ttf fails. It serves both the
// normal texture and the source of turned copies, so the two show the same glyphs and opacity.
SurfacePtr SdlRenderer::RenderTextSurface(const DrawCommand& cmd, float rasterScale,
                                          bool bakeAlpha) {
    const std::string& text = cmd.text;
    const auto key = MakeTextKey(cmd, rasterScale, bakeAlpha);
    const int px = std::get<1>(key);
    TTF_Font* font = fonts_.Font(px, cmd.weight, cmd.face);
    if (!font) return nullptr;
    const SDL_Color colour{Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b), 255};
    SurfacePtr surface;
    // Wrapped texts come broken into lines (BreakLines), so SDL_ttf breaks only at '\n' and
    // draws exactly the lines the layout measured.
    if (text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font, cmd.hAlign == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : cmd.hAlign == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
        surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, 0));
    } else {
        surface.reset(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
    }
    const Uint8 alpha = Byte(cmd.color.a);
    if (surface && bakeAlpha && alpha < 255 &&
        surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        SDL_LockSurface(surface.get()) == 0) {
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                                         y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                // Only the coverage in the top byte is scaled; the colour stays as it is because
                // blending multiplies it by alpha later. Coverage 200 at opacity 128 becomes 100.
                std::uint32_t a = (row[x] >> 24) * alpha / 255;
                row[x] = a << 24 | (row[x] & 0xffffff);
            }
        }
        SDL_UnlockSurface(surface.get());
    }
    return surface;
}

SdlRenderer::Entry SdlRenderer::MakeText(const DrawCommand& cmd, float rasterScale,
                                         bool bakeAlpha) {
    Entry entry;
    entry.rasterScale = {rasterScale, rasterScale};
    entry.alphaBaked = bakeAlpha;
    // Without a font the entry stays empty and the error below is not logged. The empty entry is
    // cached like any other, so the text is tried again only after it has been swept out.
    if (!fonts_.Font(std::get<1>(MakeTextKey(cmd, rasterScale, bakeAlpha)), cmd.weight, cmd.face))
        return entry;
    SurfacePtr surface = RenderTextSurface(cmd, rasterScale, bakeAlpha);
    if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        entry.width = surface->w;
        entry.height = surface->h;
    }
    if (!entry.texture) {
        Log::Error("Renderer: cannot render the text \"" + cmd.text + "\": " + TTF_GetError());
        entry.width = entry.height = 0;
        return entry;
    }
    ++stats_.textureCreations;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    return entry;
}

void SdlRenderer::DrawTexture(Entry& entry, const DrawCommand& cmd, Rect local) {
    // Stamped before the texture test, so an entry that failed also stays cached for as long as it
    // is asked for.
    entry.lastUsed = frame_;
    if (!entry.texture) return;
    const float f = box_.scale;
    // Scale about the pivot; a negative scale mirrors.
    float ax = local.x * cmd.scale.x, bx = (local.x + local.w) * cmd.scale.x;
    float ay = local.y * cmd.scale.y, by = (local.y + local.h) * cmd.scale.y;
    int flip =
        (cmd.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (cmd.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    Vec2 origin = box_.ToTarget(cmd.pivotPosition);
    // SDL needs positive sizes, so the mirrored case is sorted here and left to the flip flags. A
    // quad from -50 to 50 at scale -0.5 has edges 25 and -25, giving a left edge of -25 and a
    // width of 50 before the view scale.
    SDL_FRect dst{origin.x + std::min(ax, bx) * f, origin.y + std::min(ay, by) * f,
                  std::fabs(bx - ax) * f, std::fabs(by - ay) * f};

    // Colours are in the texture; only an opacity that is still changing is modulated.
    SDL_Texture* tex = entry.texture.get();
    // Both settings stay on the texture after a draw, and commands with different opacities can
    // share one, so they are set again each time. Blending can be switched off only when neither
    // the pixels nor the modulation let anything through.
    Uint8 alpha = entry.alphaBaked ? 255 : Byte(cmd.color.a);
    SDL_SetTextureAlphaMod(tex, alpha);
    SDL_SetTextureBlendMode(
        tex, entry.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ++stats_.drawCalls;
    if (cmd.rotation == 0.f && flip == 0) {
        // Drawn at its own size: snap to whole pixels so text and edges stay crisp.
        if (std::fabs(dst.w - float(entry.width)) < 0.5f &&
            std::fabs(dst.h - float(entry.height)) < 0.5f) {
            dst = {std::round(dst.x), std::round(dst.y), float(entry.width), float(entry.height)};
        }
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        return;
    }
    // SDL turns about a point measured from the target's top left corner, so the pivot is
    // expressed relative to `dst`.
    SDL_FPoint centre{origin.x - dst.x, origin.y - dst.y};
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -double(cmd.rotation), &centre,
                      SDL_RendererFlip(flip));
}

// Draws turned text from a copy that was turned once and kept, which spares the software renderer
// from turning it on every frame. Returns false when this does not apply or the copy cannot be
// made, and the caller then has to draw the text with DrawTexture.
bool SdlRenderer::DrawTurnedText(Entry& entry, const DrawCommand& cmd, Rect local) {
    if (!pixelsInMemory_ || cmd.rotation == 0.f || !entry.texture) return false;
    // The box DrawTexture would turn, and its whole-pixel form as SDL's software renderer
    // takes it, so the copy is the very pixels a direct turned draw would blend.
    const float f = box_.scale;
    float ax = local.x * cmd.scale.x, bx = (local.x + local.w) * cmd.scale.x;
    float ay = local.y * cmd.scale.y, by = (local.y + local.h) * cmd.scale.y;
    const int flip =
        (cmd.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (cmd.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    const Vec2 origin = box_.ToTarget(cmd.pivotPosition);
    const SDL_FRect dst{origin.x + std::min(ax, bx) * f, origin.y + std::min(ay, by) * f,
                        std::fabs(bx - ax) * f, std::fabs(by - ay) * f};
    // Only at its own size: a scale that is still changing would make a copy a frame.
    if (std::fabs(dst.w - float(entry.width)) >= 0.5f ||
        std::fabs(dst.h - float(entry.height)) >= 0.5f)
        return false;
    const SDL_Rect box{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    const SDL_FPoint centre{origin.x - dst.x, origin.y - dst.y};
    entry.lastUsed = frame_;

    // The angle must match exactly, so text that is still turning makes a new copy per step. The
    // centre is relative to the box, which lets a copy be reused when the text merely moves.
    auto same = [&](const Turned& t) {
        return t.angle == cmd.rotation && t.flip == flip && t.centre.x == centre.x &&
               t.centre.y == centre.y;
    };
    auto found = std::find_if(entry.turned.begin(), entry.turned.end(), same);
    if (found == entry.turned.end()) {
        Turned made = MakeTurned(entry, cmd, box, centre, flip);
        if (!made.texture) return false;
        // Making room before adding keeps the list within MAX_TURNED. The bytes are subtracted
        // first, while the oldest copy still exists to be measured.
        if (entry.turned.size() >= MAX_TURNED) {
            auto oldest = std::min_element(
                entry.turned.begin(), entry.turned.end(),
                [](const Turned& a, const Turned& b) { return a.lastUsed < b.lastUsed; });
            stats_.cachedBytes -= TurnedBytes(*oldest);
            entry.turned.erase(oldest);
        }
        stats_.cachedBytes += TurnedBytes(made);
        entry.turned.push_back(std::move(made));
        found = entry.turned.end() - 1;
    }
    found->lastUsed = frame_;
    SDL_Texture* tex = found->texture.get();
    SDL_SetTextureAlphaMod(tex, entry.alphaBaked ? 255 : Byte(cmd.color.a));
    // The area is an offset from the unturned box and can start at negative coordinates, since
    // turned corners stick out of it.
    const SDL_Rect at{box.x + found->area.x, box.y + found->area.y, found->area.w, found->area.h};
    ++stats_.drawCalls;
    SDL_RenderCopy(renderer_, tex, nullptr, &at);
    return true;
}

// Turns the text on a scratch surface and keeps the part that has visible pixels. On every failure
// the texture stays null, which sends the caller back to a direct draw.
SdlRenderer::Turned SdlRenderer::MakeTurned(const Entry& entry, const DrawCommand& cmd,
                                            SDL_Rect box, SDL_FPoint centre, int flip) {
    Turned turned;
    turned.angle = cmd.rotation;
    turned.centre = centre;
    turned.flip = flip;
    SurfacePtr glyphs = RenderTextSurface(cmd, entry.rasterScale.x, entry.alphaBaked);
    if (!glyphs) return turned;
    // Turned about a point inside the box, the run stays within half a diagonal of it.
    const int margin = int(std::ceil(std::hypot(float(box.w), float(box.h)))) + 2;
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, box.w + 2 * margin, box.h + 2 * margin, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return turned;
    SDL_FillRect(canvas.get(), nullptr, 0);
    {
        RendererPtr painter(SDL_CreateSoftwareRenderer(canvas.get()));
        if (!painter) return turned;
        TexturePtr source(SDL_CreateTextureFromSurface(painter.get(), glyphs.get()));
        if (!source) return turned;
        // Copied as they are, transparency included: the frame blends the copy.
        SDL_SetTextureBlendMode(source.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(source.get(), SDL_ScaleModeLinear);
        const SDL_FRect at{float(margin), float(margin), float(box.w), float(box.h)};
        SDL_RenderCopyExF(painter.get(), source.get(), nullptr, &at, -double(cmd.rotation), &centre,
                          SDL_RendererFlip(flip));
        // SDL may queue draw commands, so they are flushed before the pixels are read below. The
        // surface is declared outside this block because it must outlive the renderer that paints
        // on it.
        SDL_RenderFlush(painter.get());
    }
    // Cut to the pixels the turned run covers.
    const auto* pixels = static_cast<const std::uint32_t*>(canvas->pixels);
    const int stride = canvas->pitch / 4;
    // The bounds start inside out, so x1 is still -1 if no pixel has any alpha; then there is
    // nothing to keep. Otherwise subtracting the margin makes them relative to the box: a first
    // column of 50 with a margin of 52 starts 2 pixels left of it.
    int x0 = canvas->w, y0 = canvas->h, x1 = -1, y1 = -1;
    for (int y = 0; y < canvas->h; ++y)
        for (int x = 0; x < canvas->w; ++x)
            if (pixels[y * stride + x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return turned;
    turned.area = {x0 - margin, y0 - margin, x1 - x0 + 1, y1 - y0 + 1};
    turned.texture = PaintTexture(turned.area.w, turned.area.h, [&](std::uint32_t* out, int pitch) {
        for (int y = 0; y < turned.area.h; ++y)
            std::copy_n(pixels + (y0 + y) * stride + x0, turned.area.w, out + y * pitch);
    });
    return turned;
}

// A borderless rectangle is one flat colour, so it is filled directly and leaves the cache alone,
// however its size or colour changes.
void SdlRenderer::FillRect(const DrawCommand& cmd) {
    const Color& c = cmd.color;
    Uint8 alpha = Byte(c.a);
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), alpha);
    const Rect q = QuadLocal(cmd);
    const float f = box_.scale;
    Vec2 origin = box_.ToTarget(cmd.pivotPosition);
    ++stats_.drawCalls;
    if (cmd.rotation == 0.f) {
        float ax = q.x * cmd.scale.x, bx = (q.x + q.w) * cmd.scale.x;
        float ay = q.y * cmd.scale.y, by = (q.y + q.h) * cmd.scale.y;
        SDL_FRect r{origin.x + std::min(ax, bx) * f, origin.y + std::min(ay, by) * f,
                    std::fabs(bx - ax) * f, std::fabs(by - ay) * f};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_Color colour{Byte(c.r), Byte(c.g), Byte(c.b), alpha};
    Vec2 corners[4] = {{q.x, q.y}, {q.x + q.w, q.y}, {q.x + q.w, q.y + q.h}, {q.x, q.y + q.h}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Scaling comes before turning, as in the textured path, so the rectangle stretches along
        // its own axes and stays a rectangle.
        Vec2 scaled{corners[i].x * cmd.scale.x, corners[i].y * cmd.scale.y};
        Vec2 p = origin + TurnOnScreen(scaled, cmd.rotation) * f;
        v[i] = {{p.x, p.y}, colour, {0, 0}};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2 cover the quad.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderer::DrawShape(const DrawCommand& cmd) {
    if (Invisible(cmd) || cmd.size.x <= 0 || cmd.size.y <= 0) return;
    if (cmd.shape.kind == ShapeKind::Rect && cmd.shape.borderWidth <= 0) {
        FillRect(cmd);
        return;
    }
    if (cmd.shape.kind == ShapeKind::Icon && cmd.shape.icon == Icon::None) return;
    const Vec2 exact{std::fabs(cmd.scale.x), std::fabs(cmd.scale.y)};
    const Vec2 quantised{QuantizeScale(exact.x), QuantizeScale(exact.y)};
    ShapeKey family = MakeShapeKey(cmd, {1, 1}, false);
    family[2] = family[3] = family[4] = family[5] = family[6] = family[7] = 0;
    Entry& entry = Resolve(
        shapes_, MakeShapeKey(cmd, exact, true), MakeShapeKey(cmd, quantised, false), family,
        [&](bool steady) { return MakeShape(cmd, steady ? exact : quantised, steady); });
    DrawTexture(entry, cmd, QuadLocal(cmd));
}

void SdlRenderer::DrawText(const DrawCommand& cmd) {
    if (Invisible(cmd) || cmd.text.empty() || cmd.fontSize <= 0) return;
    // Glyphs have one size for both axes, so the larger scale is used and the other axis is
    // squeezed when drawn. At scale (1, 0.5) the text is rasterised at 1 and halved in height,
    // which keeps it sharper than stretching would.
    const float exact = std::max(std::fabs(cmd.scale.x), std::fabs(cmd.scale.y));
    const float quantised = QuantizeScale(exact);
    TextView family = MakeTextKey(cmd, 1, false);
    std::get<1>(family) = 0;
    Entry& entry =
        Resolve(texts_, MakeTextKey(cmd, exact, true), MakeTextKey(cmd, quantised, false), family,
                [&](bool steady) { return MakeText(cmd, steady ? exact : quantised, steady); });
    if (!entry.texture) {
        entry.lastUsed = frame_;
        return;
    }
    // Lay the glyph run out inside the quad at its own size (canvas px, before scaling).
    const float toCanvas = 1.f / (box_.scale * entry.rasterScale.x);
    const float tw = float(entry.width) * toCanvas, th = float(entry.height) * toCanvas;
    const Rect quad = QuadLocal(cmd);
    Rect local{quad.x, quad.y, tw, th};
    if (cmd.hAlign == HAlign::Center) local.x += (quad.w - tw) * 0.5f;
    if (cmd.hAlign == HAlign::Right) local.x += quad.w - tw;
    if (cmd.vAlign == VAlign::Middle) local.y += (quad.h - th) * 0.5f;
    if (cmd.vAlign == VAlign::Bottom) local.y += quad.h - th;
    if (!DrawTurnedText(entry, cmd, local)) DrawTexture(entry, cmd, local);
}

void SdlRenderer::DrawLine(const DrawCommand& cmd, std::size_t slotIndex) {
    if (cmd.points.empty() || cmd.width <= 0 || cmd.color.a <= 0) return;
    if (lines_.size() <= slotIndex) lines_.resize(slotIndex + 1);
    LineSlot& slot = lines_[slotIndex];

    // Only a line that moved is rasterised again, only a line that moved or changed colour
    // is uploaded again.
    const float width = cmd.width * box_.scale;
    // Points are compared in output pixels, so a changed view scale or offset counts as movement
    // too.
    bool same = slot.width == width && slot.points.size() == cmd.points.size();
    for (std::size_t i = 0; same && i < cmd.points.size(); ++i)
        same = slot.points[i] == box_.ToTarget(cmd.points[i]);
    if (!same) {
        slot.points.resize(cmd.points.size());
        for (std::size_t i = 0; i < cmd.points.size(); ++i)
            slot.points[i] = box_.ToTarget(cmd.points[i]);
        slot.width = width;
        RasterizeLine(slot.points, width, canvasPixels_, slot.mask);
    }
    const LineMask& m = slot.mask;
    if (m.width == 0) return;
    const std::int32_t colour = Pack(cmd.color);
    if (!same || colour != slot.colour || !slot.texture) {
        if (!slot.texture || slot.capacityW < m.width || slot.capacityH < m.height) {
            // Grow in steps so a line that lengthens while dragging rarely reallocates.
            int cw = std::max(slot.capacityW, (m.width + 127) / 128 * 128);
            int ch = std::max(slot.capacityH, (m.height + 127) / 128 * 128);
            slot.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, cw, ch));
            if (!slot.texture) {
                Log::Error(std::string("Renderer: cannot create a line texture: ") +
                           SDL_GetError());
                // No visible line has a negative width, so the next frame takes this one as
                // changed and tries again from the rasterising step.
                slot.width = -1;
                return;
            }
            ++stats_.textureCreations;
            slot.capacityW = cw;
            slot.capacityH = ch;
            SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
        }
        slot.colour = colour;
        // Texture pixels are ARGB, unlike the order Pack uses for the comparison above.
        const std::uint32_t rgb = (std::uint32_t(Byte(cmd.color.r)) << 16) |
                                  (std::uint32_t(Byte(cmd.color.g)) << 8) | Byte(cmd.color.b);
        const std::uint32_t alpha = Byte(cmd.color.a);
        SDL_Rect area{0, 0, m.width, m.height};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(slot.texture.get(), &area, &pixels, &pitch) == 0) {
            for (int y = 0; y < m.height; ++y) {
                auto* row =
                    reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(pixels) + y * pitch);
                const std::uint8_t* src = &m.alpha[std::size_t(y) * std::size_t(m.width)];
                for (int x = 0; x < m.width; ++x)
                    row[x] = (std::uint32_t(src[x]) * alpha / 255) << 24 | rgb;
            }
            SDL_UnlockTexture(slot.texture.get());
        }
    }
    // The texture can be larger than the mask and hold remains of an earlier, longer line, so only
    // the freshly written corner is copied.
    SDL_Rect src{0, 0, m.width, m.height};
    SDL_Rect dst{m.x, m.y, m.width, m.height};
    SDL_RenderCopy(renderer_, slot.texture.get(), &src, &dst);
    ++stats_.drawCalls;
}

// Removes entries unused for too long or, when over budget, everything this frame did not use. An
// entry that stays has its turned copies aged one by one, as a text may be in use while its older
// angles are not. Bytes are subtracted before each removal to keep the total in step.
template <class Key>
void SdlRenderer::Sweep(Cache<Key>& cache, bool overBudget) {
    for (auto it = cache.entries.begin(); it != cache.entries.end();) {
        long idle = frame_ - it->second.lastUsed;
        if (idle > EVICT_AFTER_FRAMES || (overBudget && idle > 0)) {
            stats_.cachedBytes -= it->second.bytes();
            it = cache.entries.erase(it);
        } else {
            std::erase_if(it->second.turned, [&](const Turned& t) {
                const long unused = frame_ - t.lastUsed;
                const bool drop = unused > EVICT_AFTER_FRAMES || (overBudget && unused > 0);
                if (drop) stats_.cachedBytes -= TurnedBytes(t);
                return drop;
            });
            ++it;
        }
    }
    // Once its family is forgotten, a look that comes back counts as new and gets its exact
    // texture without waiting.
    std::erase_if(cache.families,
                  [&](const auto& f) { return frame_ - f.second.last > EVICT_AFTER_FRAMES; });
    std::erase_if(cache.pending, [&](const auto& p) { return frame_ - p.second.last > 1; });
}

void SdlRenderer::Evict() {
    // Routine sweeps run on every 30th frame to save the walk through the caches, so an entry can
    // outlive its limit by up to 29 frames.
    if (frame_ % 30 == 0) {
        Sweep(shapes_, false);
        Sweep(texts_, false);
    }
    // Line textures are not part of this total. It can stay above the budget after the sweeps when
    // one frame alone needs more, since what is on screen is kept.
    if (stats_.cachedBytes > CACHE_BUDGET_BYTES) {
        // Over budget (a scene showing a great many different things): keep only what this
        // frame used.
        Sweep(shapes_, true);
        Sweep(texts_, true);
    }
    stats_.shapeEntries = int(shapes_.entries.size());
    stats_.textEntries = int(texts_.entries.size());
}

}  // namespace ww::engine::sdl
