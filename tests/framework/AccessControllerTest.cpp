#include "framework/AccessController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NullBackend.h"
#include "engine/Services.h"
#include "framework/AccessOptions.h"
#include "storage/CSecurePrefs.h"
#include "support/EngineFixture.h"
#include "support/TestBackend.h"

namespace ww::framework {
namespace {

using engine::FontFace;

// The game's fonts, with only the faces named installed.
class SomeFaces : public engine::TextMeasurer {
  public:
    explicit SomeFaces(std::set<FontFace> installed) : installed_(std::move(installed)) {}
    engine::TextMetrics Measure(std::string_view utf8, float size, engine::FontWeight weight,
                                FontFace face) override {
        return fonts_->Measure(utf8, size, weight, HasFace(face) ? face : FontFace::Default);
    }
    bool HasFace(FontFace face) override {
        return face == FontFace::Default || installed_.count(face);
    }

  private:
    std::unique_ptr<engine::TextMeasurer> fonts_ = test::GameFonts();
    std::set<FontFace> installed_;
};

// The chosen font is the one drawn where it is installed; where it is not, the default is,
// said once in the log, and the choice stays saved for when the font comes back.
TEST(AccessControllerTest, DrawsTheChosenFontOrTheDefaultWhereItIsMissing) {
    struct Case {
        const char* saved;  // nullptr: nothing saved
        std::set<FontFace> installed;
        FontFace drawn;
        const char* logged;  // nullptr: nothing
    };
    const std::vector<Case> cases{
        {nullptr, {}, FontFace::Default, nullptr},
        {"andika", {FontFace::Andika}, FontFace::Andika, nullptr},
        {"opendyslexic",
         {FontFace::Andika, FontFace::OpenDyslexic},
         FontFace::OpenDyslexic,
         nullptr},
        {"opendyslexic", {FontFace::Andika}, FontFace::Default, "OpenDyslexic is not installed"},
        {"comic", {FontFace::Andika}, FontFace::Default, "saved font \"comic\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "nothing saved");
        engine::Services services;
        engine::Engine engine(
            std::make_unique<engine::NullBackend>(std::make_unique<SomeFaces>(c.installed)));
        if (c.saved) storage::CSecurePrefs::SetString(AccessOptions::FONT_KEY, c.saved);
        engine::LogCapture log;
        engine.RegisterScene(0, "Test", [](engine::Scene& scene) {
            scene.CreateObject("Services").AddComponent<AccessController>();
        });
        engine.LoadScene(0);
        engine.RunFrames(2);
        EXPECT_EQ(engine.fontFace, c.drawn);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Info) ||
                        log.Contains(c.logged, engine::LogLevel::Error));
        } else {
            EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        }
        const bool damaged = c.saved && std::string(c.saved) == "comic";
        if (damaged) continue;
        // Another option changing applies the options again, and a missing font is not
        // said again.
        const size_t said = log.lines().size();
        AccessOptions::SetTextSize(150);
        engine.RunFrame();
        EXPECT_EQ(log.lines().size(), said);
        EXPECT_EQ(engine.fontFace, c.drawn);
        if (c.saved) {
            EXPECT_EQ(AccessOptions::font().key, c.saved) << "the choice stays saved";
        }
    }
}

// A damaged saved choice reads as the default and is said once however often the options are
// applied again (every switch in the settings does); another bad value is said in its turn.
TEST(AccessControllerTest, SaysEachDamagedSavedChoiceOnce) {
    engine::Services services;
    engine::Engine engine(std::make_unique<engine::NullBackend>(
        std::make_unique<SomeFaces>(std::set<FontFace>{FontFace::Andika, FontFace::OpenDyslexic})));
    storage::CSecurePrefs::SetString(AccessOptions::FONT_KEY, "comic");
    storage::CSecurePrefs::SetInt(AccessOptions::TEXT_SIZE_KEY, 137);
    engine::LogCapture log;
    engine.RegisterScene(0, "Test", [](engine::Scene& scene) {
        scene.CreateObject("Services").AddComponent<AccessController>();
    });
    engine.LoadScene(0);
    engine.RunFrames(2);
    auto said = [&](const std::string& fragment) {
        return std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& line) {
            return line.text.find(fragment) != std::string::npos;
        });
    };
    EXPECT_EQ(engine.fontFace, FontFace::Default);
    EXPECT_EQ(engine.letterScale, 1);
    for (bool contrast : {true, false, true, false}) {
        AccessOptions::Set(AccessOptions::Option::HighContrast, contrast);
        engine.RunFrame();
    }
    EXPECT_EQ(said("\"comic\""), 1);
    EXPECT_EQ(said("137 %"), 1);
    storage::CSecurePrefs::SetString(AccessOptions::FONT_KEY, "papyrus");
    AccessOptions::Set(AccessOptions::Option::HighContrast, true);
    engine.RunFrame();
    EXPECT_EQ(said("\"papyrus\""), 1);
    EXPECT_EQ(said("\"comic\""), 1);
    EXPECT_EQ(said("137 %"), 1);
}

}  // namespace
}  // namespace ww::framework
