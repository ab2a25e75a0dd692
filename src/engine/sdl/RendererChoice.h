// Which renderer draws the game. A GPU draws through SDL's GL renderer; where the GL driver
// is a rasteriser on the CPU (Mesa's llvmpipe, softpipe or swrast, and their kin) SDL's own
// software renderer into a plain-memory framebuffer draws the same frame several times faster
// and with a third of the memory, so `Auto` takes it there. `Gl` and `Software` are the
// player's override (the command line or the saved setting). No SDL in this header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ww::engine::sdl {

enum class RendererChoice { Auto, Gl, Software };

// "auto", "gl" or "software"; nullopt for anything else.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text);
const char* RendererChoiceName(RendererChoice choice);

// True when a GL_RENDERER string names a driver that rasterises on the CPU.
bool IsSoftwareRasterizer(std::string_view glRenderer);

struct RendererPick {
    bool software = false;
    std::string why;  // for the log's video line
};

// What draws, given the choice (`chosenBy` says who made it: the command line, a setting)
// and what the accelerated renderer turned out to be (`accelerated` false: none could be
// created; an empty `glRenderer`: it is not GL, or GL did not say).
RendererPick PickRenderer(RendererChoice choice, std::string_view chosenBy, bool accelerated,
                          std::string_view glRenderer);

}  // namespace ww::engine::sdl
