/*
 * Checks how the engine decides between drawing through the GPU and drawing in software.
 * IsSoftwareRasterizer judges a GL renderer string, and PickRenderer weighs that kind of string
 * with the user's choice and whether an accelerated renderer exists, returning the decision and a
 * reason. Everything goes in as plain values, so the tests need neither a window nor a GPU.
 */
#include "engine/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ww::engine::sdl {
namespace {

TEST(RendererChoice, TellsACpuRasteriserFromAGpuByTheGlRendererString) {
    struct Case {
        std::string glRenderer;
        bool cpu;
    };
    // Some strings are there to catch a match that is too loose. The Radeon's names LLVM although
    // it is a GPU, and "Mesa" stands on both sides. Letter case must not matter, and an empty
    // string does not count as a CPU.
    const std::vector<Case> cases{
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11", false},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"GDI Generic", true},
        {"Google SwiftShader", true},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Mesa 22.3.6)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glRenderer);
        EXPECT_EQ(IsSoftwareRasterizer(c.glRenderer), c.cpu);
    }
}

TEST(RendererChoice, PicksTheSoftwareRendererWhereGlHasNoGpuUnlessToldOtherwise) {
    struct Case {
        RendererChoice choice;
        bool accelerated;
        std::string glRenderer;
        bool software;
        std::string whyHas;
    };
    // Without an accelerated renderer the pick is software even when GL was asked for, and the
    // reason then names the missing GPU and not the option.
    const std::vector<Case> cases{
        {RendererChoice::Auto, true, "llvmpipe (LLVM 15.0.6, 256 bits)", true, "llvmpipe"},
        {RendererChoice::Auto, true, "Mesa Intel(R) UHD Graphics 620", false, "UHD Graphics"},
        {RendererChoice::Auto, true, "", false, "GPU"},  // Direct3D, Metal: not GL
        {RendererChoice::Auto, false, "", true, "no GPU renderer"},
        {RendererChoice::Gl, true, "llvmpipe (LLVM 15.0.6, 256 bits)", false, "--renderer"},
        {RendererChoice::Gl, false, "", true, "no GPU renderer"},
        {RendererChoice::Software, true, "NVIDIA GeForce GTX 1060", true, "--renderer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(RendererChoiceName(c.choice)) + " / " + c.glRenderer);
        // The second argument names where the choice came from; the reason must repeat it when
        // that choice decides the outcome.
        const RendererPick pick = PickRenderer(c.choice, "--renderer", c.accelerated, c.glRenderer);
        EXPECT_EQ(pick.software, c.software);
        // Only a fragment of the reason is compared, so its wording may change around it.
        EXPECT_NE(pick.why.find(c.whyHas), std::string::npos) << pick.why;
    }
}

TEST(RendererChoice, ParsesItsThreeNamesAndNothingElse) {
    for (RendererChoice choice :
         {RendererChoice::Auto, RendererChoice::Gl, RendererChoice::Software})
        EXPECT_EQ(ParseRendererChoice(RendererChoiceName(choice)), choice);
    // The match is exact: other letter case, a shortened name or a trailing space is refused.
    for (const char* bad : {"", "GL", "opengl", "soft", "auto "})
        EXPECT_FALSE(ParseRendererChoice(bad)) << bad;
}

}  // namespace
}  // namespace ww::engine::sdl
