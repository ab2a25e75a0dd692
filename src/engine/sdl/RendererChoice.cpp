/*
 * Turns a renderer setting into a decision, with a reason worded for the log. ParseRendererChoice
 * and RendererChoiceName convert between text and choice, and PickRenderer weighs the choice
 * against what the accelerated renderer reported. Nothing is kept between calls.
 */
#include "engine/sdl/RendererChoice.h"

#include "engine/Ascii.h"

namespace ww::engine::sdl {

std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "gl") return RendererChoice::Gl;
    if (text == "software") return RendererChoice::Software;
    return std::nullopt;
}

// Auto leaves the switch, so the last return also gives a value outside the enum a name.
const char* RendererChoiceName(RendererChoice choice) {
    switch (choice) {
        case RendererChoice::Gl:
            return "gl";
        case RendererChoice::Software:
            return "software";
        case RendererChoice::Auto:
            break;
    }
    return "auto";
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    const std::string name = ascii::Lower(glRenderer);
    // Mesa's three CPU drivers, Mesa's generic fallback name, Windows' GDI GL and Google's
    // CPU Vulkan/GL layer.
    for (const char* cpu :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic", "swiftshader"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

RendererPick PickRenderer(RendererChoice choice, std::string_view chosenBy, bool accelerated,
                          std::string_view glRenderer) {
    const std::string chosen = "chosen by " + std::string(chosenBy);
    if (choice == RendererChoice::Software) return {true, chosen};
    // Tested before Gl, so asking for "gl" without a GPU renderer still gives software.
    if (!accelerated) return {true, "no GPU renderer could be opened"};
    if (choice == RendererChoice::Gl) return {false, chosen};
    // Only Auto gets here: "llvmpipe" picks software, while an empty name matches no driver and
    // keeps the GPU.
    if (IsSoftwareRasterizer(glRenderer))
        return {true, "the GL driver (" + std::string(glRenderer) +
                          ") rasterises on the CPU, where the software renderer is faster"};
    return {false,
            glRenderer.empty() ? "a GPU renderer" : "the GL driver is " + std::string(glRenderer)};
}

}  // namespace ww::engine::sdl
