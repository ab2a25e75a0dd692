#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/NullBackend.h"
#include "engine/sdl/FontLibrary.h"

namespace ww::engine::sdl {
namespace {

constexpr std::uint32_t BLACK = 0x000000, WHITE = 0xffffff;

DrawCommand Shape(ShapeKind kind, Vec2 centre, Vec2 size, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Shape;
    c.shape.kind = kind;
    c.pivotPosition = centre;
    c.size = size;
    c.color = color;
    return c;
}

DrawCommand Label(std::string text, Vec2 centre, float fontSize, Color color = {1, 1, 1, 1}) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = std::move(text);
    c.pivotPosition = centre;
    c.size = {1000, fontSize * 2};
    c.fontSize = fontSize;
    c.weight = FontWeight::Bold;
    c.color = color;
    return c;
}

DrawCommand Line(std::vector<Vec2> points, float width, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Line;
    c.points = std::move(points);
    c.width = width;
    c.color = color;
    return c;
}

std::filesystem::path TempDir() {
    auto dir =
        std::filesystem::temp_directory_path() / ("ww_sdl_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A headless backend that draws every frame, shared by the tests of one suite (opening SDL
// video costs tens of milliseconds).
class SdlBackendTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SdlBackendOptions options;
        options.headless = true;
        options.drawEveryFrame = true;
        options.audio = false;
        backend_ = SdlBackend::Create(options);
    }
    static void TearDownTestSuite() { backend_.reset(); }
    void SetUp() override { ASSERT_NE(backend_, nullptr) << "the offscreen backend did not open"; }

    SdlBackend& backend() { return *backend_; }

    // Renders the frame and reads it back.
    void Frame(const DrawList& frame) {
        backend().Render(frame);
        ASSERT_TRUE(backend().CaptureFrame(pixels_, width_, height_));
    }
    // The output pixel under a canvas point (the output is 540x960: half the canvas).
    std::uint32_t PixelAtCanvas(Vec2 canvas) const {
        int x = std::clamp(int(canvas.x * 0.5f), 0, width_ - 1);
        int y = std::clamp(int(canvas.y * 0.5f), 0, height_ - 1);
        return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] & 0xffffff;
    }

    static inline std::unique_ptr<SdlBackend> backend_;
    std::vector<std::uint32_t> pixels_;
    int width_ = 0, height_ = 0;
};

TEST_F(SdlBackendTest, OpensHeadlessAtTheDefaultSizeWithTheSoftwareRenderer) {
    EXPECT_EQ(backend().videoDriver(), "offscreen");
    EXPECT_EQ(backend().rendererName(), "software");
    EXPECT_EQ(backend().windowSize(), (Vec2{540, 960}));
    EXPECT_EQ(backend().outputSize(), (Vec2{540, 960}));
    EXPECT_TRUE(backend().draws());
}

TEST_F(SdlBackendTest, LineStripHasNoGapsAtASharpBend) {
    DrawList frame;
    frame.clearColor = {0, 0, 0, 1};
    const Vec2 a{200, 400}, joint{540, 1500}, b{880, 400};
    frame.commands.push_back(Line({a, joint, b}, 40, {1, 1, 1, 1}));
    Frame(frame);
    for (float t = 0; t <= 1.f; t += 0.005f) {
        for (Vec2 p : {a + (joint - a) * t, joint + (b - joint) * t}) {
            SCOPED_TRACE(testing::Message() << "canvas " << p.x << "," << p.y);
            EXPECT_EQ(PixelAtCanvas(p), WHITE);
        }
    }
    // Round outside the joint, clear well beyond the half width.
    EXPECT_EQ(PixelAtCanvas(joint + Vec2{0, 14}), WHITE);
    EXPECT_EQ(PixelAtCanvas(joint + Vec2{0, 40}), BLACK);
    EXPECT_EQ(PixelAtCanvas({540, 800}), BLACK);  // inside the V
}

TEST_F(SdlBackendTest, TranslucentLineIsEvenAtItsJoints) {
    DrawList frame;
    frame.clearColor = {0, 0, 0, 1};
    const Vec2 a{200, 400}, joint{540, 1500}, b{880, 400};
    frame.commands.push_back(Line({a, joint, b}, 40, {1, 1, 1, 0.5f}));
    Frame(frame);
    std::uint32_t middle = PixelAtCanvas(a + (joint - a) * 0.5f);
    EXPECT_NEAR(int(middle & 0xff), 128, 2);
    // Where the two segments overlap, a line drawn as two strips would be brighter.
    EXPECT_EQ(PixelAtCanvas(joint - Vec2{0, 6}), middle);
}

TEST_F(SdlBackendTest, RotationTurnsCounterClockwiseAboutThePivot) {
    // A 200x100 quad hung from its top-left corner and turned by 90 degrees stands up
    // from that corner to the right. Plain rectangles and textured shapes take different
    // paths through the renderer; both must agree.
    for (ShapeKind kind : {ShapeKind::Rect, ShapeKind::RoundedRect}) {
        SCOPED_TRACE(int(kind));
        DrawCommand quad = Shape(kind, {400, 800}, {200, 100}, {1, 1, 1, 1});
        quad.shape.cornerRadius = 2;
        quad.pivot = {0, 1};
        quad.rotation = 90;
        DrawList frame;
        frame.clearColor = {0, 0, 0, 1};
        frame.commands.push_back(quad);
        Frame(frame);
        EXPECT_EQ(PixelAtCanvas({450, 700}), WHITE);  // right of the pivot, above it
        EXPECT_EQ(PixelAtCanvas({450, 620}), WHITE);
        EXPECT_EQ(PixelAtCanvas({550, 700}), BLACK);  // beyond the quad's 100 px height
        EXPECT_EQ(PixelAtCanvas({450, 850}), BLACK);  // where the unturned quad would be
        EXPECT_EQ(PixelAtCanvas({350, 700}), BLACK);
    }
}

TEST_F(SdlBackendTest, ScaleMirrorsAndClipCuts) {
    DrawList frame;
    frame.clearColor = {0, 0, 0, 1};
    // Scaled by 2 about its centre: 100 px becomes 200.
    DrawCommand grown = Shape(ShapeKind::Circle, {300, 300}, {100, 100}, {1, 1, 1, 1});
    grown.scale = {2, 2};
    frame.commands.push_back(grown);
    // A clip keeps only the left half of this square.
    DrawCommand clipped = Shape(ShapeKind::RoundedRect, {700, 1200}, {200, 200}, {1, 1, 1, 1});
    clipped.shape.cornerRadius = 4;
    clipped.clip = Rect{0, 0, 700, 1920};
    frame.commands.push_back(clipped);
    Frame(frame);
    EXPECT_EQ(PixelAtCanvas({300 + 90, 300}), WHITE);
    EXPECT_EQ(PixelAtCanvas({300 + 110, 300}), BLACK);
    EXPECT_EQ(PixelAtCanvas({650, 1200}), WHITE);
    EXPECT_EQ(PixelAtCanvas({750, 1200}), BLACK);
}

TEST_F(SdlBackendTest, SteadySceneStopsMakingTexturesWithinAFewFrames) {
    DrawList frame;
    DrawCommand bg = Shape(ShapeKind::Gradient, {540, 960}, {1080, 1920}, Color::Hex(0x1D3557));
    bg.shape.colorBottom = Color::Hex(0x2C6475);
    frame.commands.push_back(bg);
    DrawCommand disc = Shape(ShapeKind::Circle, {540, 1490}, {660, 660}, Color::Hex(0x933A16));
    frame.commands.push_back(disc);
    for (int i = 0; i < 12; ++i) {
        DrawCommand cell = Shape(ShapeKind::RoundedRect,
                                 {100.f + 80.f * float(i % 6), 300.f + 90.f * float(i / 6)},
                                 {70, 70}, {1, 1, 1, 1});
        cell.shape.cornerRadius = 14;
        frame.commands.push_back(cell);
        frame.commands.push_back(
            Label(std::string(1, char('A' + i)), cell.pivotPosition, 44, Color::Hex(0x1E293B)));
    }
    DrawCommand icon = Shape(ShapeKind::Icon, {900, 110}, {72, 72}, {1, 1, 1, 1});
    icon.shape.icon = Icon::Bulb;
    frame.commands.push_back(icon);
    frame.commands.push_back(Line({{300, 1400}, {540, 1300}, {780, 1400}}, 26, {1, 1, 1, 0.9f}));

    // Looks this backend has drawn at other sizes before wait a few frames for their exact
    // texture; after that, nothing new is made.
    const long before = backend().stats().textureCreations;
    for (int i = 0; i < 5; ++i)
        backend().Render(frame);
    const long settled = backend().stats().textureCreations;
    EXPECT_GT(settled, before);
    EXPECT_LE(settled - before, 2 * 18) << "about one texture per look";
    for (int i = 0; i < 30; ++i)
        backend().Render(frame);
    EXPECT_EQ(backend().stats().textureCreations, settled);
    EXPECT_GT(backend().stats().drawCalls, 20);
}

TEST_F(SdlBackendTest, AnimatedScaleReusesAFewTexturesAndSettlesOnAnExactOne) {
    // A cell pulsing for a while, as a tween would drive it, then resting.
    auto frameAt = [](float scale) {
        DrawList frame;
        DrawCommand cell = Shape(ShapeKind::RoundedRect, {540, 960}, {120, 120}, {1, 1, 1, 1});
        cell.shape.cornerRadius = 24;
        cell.scale = {scale, scale};
        frame.commands.push_back(cell);
        frame.commands.push_back(Label("Q", {540, 960}, 80));
        frame.commands.back().scale = {scale, scale};
        return frame;
    };
    const long before = backend().stats().textureCreations;
    auto pulse = [&] {
        for (int i = 0; i < 120; ++i)
            backend().Render(frameAt(1.f + 0.4f * std::sin(float(i) * 0.11f)));
    };
    pulse();
    const long firstPulse = backend().stats().textureCreations - before;
    EXPECT_LE(firstPulse, 20) << "one texture per frame would be 240";
    pulse();
    EXPECT_EQ(backend().stats().textureCreations - before, firstPulse)
        << "the second pulse reuses them";

    // At rest it is drawn from a texture of its exact size after a few frames.
    for (int i = 0; i < 5; ++i)
        Frame(frameAt(1.3f));
    const long resting = backend().stats().textureCreations;
    for (int i = 0; i < 10; ++i)
        backend().Render(frameAt(1.3f));
    EXPECT_EQ(backend().stats().textureCreations, resting);
}

TEST_F(SdlBackendTest, UnusedTexturesAreEvicted) {
    DrawList shown;
    shown.commands.push_back(Label("Only once", {540, 960}, 60));
    backend().Render(shown);
    const int withText = backend().stats().textEntries;
    EXPECT_GE(withText, 1);
    DrawList empty;
    // Sweeps run every few frames, so give it a little longer than the limit.
    for (long i = 0; i <= CACHE_EVICT_FRAMES + 30; ++i)
        backend().Render(empty);
    EXPECT_EQ(backend().stats().textEntries, 0);
    EXPECT_EQ(backend().stats().shapeEntries, 0);
    EXPECT_EQ(backend().stats().cachedBytes, 0u);
}

TEST_F(SdlBackendTest, TextMetricsMatchTheNullBackendAndTheDrawnGlyphs) {
    NullBackend null(std::make_unique<FontLibrary>());
    struct Case {
        const char* text;
        float size;
        FontWeight weight;
    };
    for (const Case& c : std::vector<Case>{{"WORDWHEEL", 120, FontWeight::Bold},
                                           {"Level 12", 44, FontWeight::Regular},
                                           {"Ünïcödé — 150", 36.5f, FontWeight::Bold},
                                           {"", 40, FontWeight::Bold}}) {
        SCOPED_TRACE(c.text);
        TextMetrics sdl = backend().text().Measure(c.text, c.size, c.weight, FontFace::Default);
        TextMetrics reference = null.text().Measure(c.text, c.size, c.weight, FontFace::Default);
        EXPECT_EQ(sdl.width, reference.width);
        EXPECT_EQ(sdl.height, reference.height);
        EXPECT_GT(sdl.height, c.size);
    }

    // The glyphs on screen span what the metrics promise, so layout that follows
    // preferred widths is what the player sees.
    const float size = 120;
    const float measured =
        backend().text().Measure("WORDWHEEL", size, FontWeight::Bold, FontFace::Default).width;
    DrawList frame;
    frame.clearColor = {0, 0, 0, 1};
    frame.commands.push_back(Label("WORDWHEEL", {540, 960}, size));
    Frame(frame);
    int first = width_, last = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if ((pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] & 0xff) > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    const float ink = float(last - first + 1) * 2.f;  // output is half the canvas
    EXPECT_LE(ink, measured * 1.02f);
    EXPECT_GE(ink, measured * 0.85f);
    EXPECT_NEAR(float(first + last) * 0.5f * 2.f, 540.f, 8.f) << "centred";
}

std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof(header));
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(signature, signature + 8, header)) return {0, 0};
    auto be32 = [&](int at) {
        return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
               int(header[at + 3]);
    };
    return {be32(16), be32(20)};
}

TEST_F(SdlBackendTest, ScreenshotIsAPngOfTheOutputOrAClearError) {
    DrawList frame;
    frame.commands.push_back(Shape(ShapeKind::Circle, {540, 960}, {400, 400}, {1, 0, 0, 1}));
    backend().Render(frame);
    auto file = TempDir() / "shot.png";
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(backend().SaveScreenshot(file.string(), w, h, error)) << error;
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_EQ(PngSize(file), (std::pair{540, 960}));

    std::string missing = (TempDir() / "no such folder" / "shot.png").string();
    EXPECT_FALSE(backend().SaveScreenshot(missing, w, h, error));
    EXPECT_NE(error.find("no such folder"), std::string::npos) << error;
    EXPECT_FALSE(backend().SaveScreenshot("", w, h, error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(TempDir());
}

TEST_F(SdlBackendTest, APictureIsACropOfAnotherFrameAndLeavesTheWindowAlone) {
    DrawList shown;
    shown.commands.push_back(Shape(ShapeKind::Rect, {540, 960}, {1080, 1920}, {0, 0, 1, 1}));
    Frame(shown);
    DrawList other;
    other.commands.push_back(Shape(ShapeKind::Rect, {540, 960}, {1080, 1920}, {1, 0, 0, 1}));
    auto file = TempDir() / "picture.png";
    std::string error;
    ASSERT_TRUE(backend().SavePicture(other, {100, 50, 200, 120}, file.string(), error)) << error;
    EXPECT_EQ(PngSize(file), (std::pair{200, 120}));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    int w = 0, h = 0;
    ASSERT_TRUE(backend().CaptureFrame(pixels_, w, h));
    EXPECT_EQ(PixelAtCanvas({540, 960}), 0x0000ffu) << "the window still shows its frame";

    EXPECT_TRUE(backend().SavePicture(other, {500, 900, 400, 400}, file.string(), error))
        << "clipped to the window";
    EXPECT_EQ(PngSize(file), (std::pair{40, 60}));
    EXPECT_FALSE(backend().SavePicture(other, {600, 0, 50, 50}, file.string(), error));
    EXPECT_NE(error.find("outside"), std::string::npos) << error;
    std::filesystem::remove_all(TempDir());
}

TEST_F(SdlBackendTest, AHeadlessRunHasNoClipboard) {
    EXPECT_FALSE(backend().SetClipboardText("Help me"));
}

TEST_F(SdlBackendTest, TextBrokenIntoLinesMeasuresItsWidestLine) {
    TextMetrics one =
        backend().text().Measure("Board picture saved", 44, FontWeight::Regular, FontFace::Default);
    TextMetrics two = backend().text().Measure("Copied\nBoard picture saved", 44,
                                               FontWeight::Regular, FontFace::Default);
    EXPECT_FLOAT_EQ(two.width, one.width);
    EXPECT_FLOAT_EQ(two.height, 2 * one.height);
}

// Headless runs draw only what a screenshot looks at; the picture must still be the last
// frame handed to Render.
TEST(SdlBackendHeadless, DrawsTheLastFrameWhenAScreenshotAsks) {
    SdlBackendOptions options;
    options.headless = true;
    options.audio = false;
    options.windowSize = {700, 600};  // wider than the canvas, not yet landscape: bars
    auto backend = SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    std::string error;
    EXPECT_FALSE(backend->SaveScreenshot((TempDir() / "early.png").string(), w, h, error));
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;

    DrawList frame;
    frame.clearColor = {1, 0, 0, 1};
    frame.commands.push_back(Shape(ShapeKind::Rect, {540, 960}, {1080, 1920}, {0, 0, 1, 1}));
    // Beyond the canvas: the scene shows there too, what it does not cover is the clear colour.
    frame.commands.push_back(Shape(ShapeKind::Circle, {-150, 960}, {300, 300}, {0, 1, 0, 1}));
    backend->Render(frame);
    EXPECT_EQ(backend->stats().drawCalls, 0) << "nothing drawn until asked";
    ASSERT_TRUE(backend->CaptureFrame(pixels, w, h));
    ASSERT_EQ(w, 700);
    auto at = [&](int x, int y) {
        return pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] & 0xffffff;
    };
    // The canvas is 337.5 px wide, pillar-boxed from x 181.
    EXPECT_EQ(at(350, 300), 0x0000ffu);  // the canvas, pillar-boxed in the middle
    EXPECT_EQ(at(10, 300), 0xff0000u);   // a bar in the clear colour
    EXPECT_EQ(at(170, 300), 0x00ff00u);  // the circle beside the canvas
    EXPECT_EQ(at(690, 300), 0xff0000u);

    // A landscape window shows the scene beyond the canvas's sides, up to its edges.
    ASSERT_TRUE(backend->ResizeWindow({800, 600}));
    backend->Render(frame);
    ASSERT_TRUE(backend->CaptureFrame(pixels, w, h));
    ASSERT_EQ(w, 800);
    EXPECT_EQ(at(400, 300), 0x0000ffu);
    EXPECT_EQ(at(225, 300), 0x00ff00u) << "the circle left of the canvas is drawn";
    EXPECT_EQ(at(10, 300), 0xff0000u) << "nothing drawn there: the clear colour";
    std::filesystem::remove_all(TempDir());
}

TEST(SdlBackendFallback, AWindowWithoutADisplayIsRefusedNotMadeInvisible) {
    LogCapture log(false);
    SdlBackendOptions options;
    options.audio = false;
    for (const char* driver : {"no-such-driver", ""}) {
        SCOPED_TRACE(driver);
        // The tests run with SDL_VIDEODRIVER=offscreen: a window asked for without --headless
        // must not settle for it.
        options.videoDriver = driver;
        EXPECT_EQ(CreateBackend(options), nullptr);
    }
    options.videoDriver.clear();
    options.headless = true;
    auto backend = CreateBackend(options);
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->draws()) << "headless still renders for screenshots";
}

}  // namespace
}  // namespace ww::engine::sdl
