/*
 * Turns the program's arguments into Options, or into one error message at the first mistake. The
 * OPTIONS table decides which names exist, which take a value and what the help prints, while the
 * chain in ParseCommandLine gives each name its meaning and checks its value. Rules that involve
 * several options, and the default data folder, are settled after the last argument. Nothing is
 * printed here and no file is touched.
 */
#include "app/CommandLine.h"

#include <charconv>

#include <cstdlib>
#include <type_traits>

#include "engine/Compat.h"
#include "engine/WallClock.h"

namespace ww::app {

namespace {

struct OptionInfo {
    const char* name;
    // Null for a plain switch. Otherwise the option requires a value, and this is its placeholder
    // in the help and in the "needs a value" error.
    const char* argument;
    const char* help;
    bool development = false;  // known only to a development build
};

// Listed in the order the help shows them. A new option also needs a branch in ParseCommandLine:
// with only an entry here it would be accepted and do nothing.
constexpr OptionInfo OPTIONS[] = {
    {"--data-dir", "DIR", "where saved progress lives (default: $XDG_DATA_HOME/wordwheel)"},
    {"--window", "WxH", "window size in pixels (default: the last one, else 540x960)"},
    {"--fullscreen", nullptr, "start in full screen (F11 or Alt+Enter toggles it)"},
    {"--headless", nullptr, "no window: render offscreen (for automation and screenshots)"},
    {"--automation", nullptr, "read JSON commands on stdin, answer on stdout (see README)"},
    {"--seed", "N", "seed of the random source (default: from the time, or 1 when headless)"},
    {"--clock", "SECONDS",
     "start value of the wall clock (seconds since 1970, local time; with --automation)"},
    {"--log-level", "LEVEL", "info, error or silent (default: info)"},
    {"--renderer", "NAME",
     "auto, gl or software (default: the last one chosen, else auto: software where GL has "
     "no GPU)"},
    {"--ads", nullptr, "house banner and cards between levels, whatever the settings say"},
    {"--no-ads", nullptr, "no house banner and no interstitial cards (videos you ask for stay)"},
    {"--speech", nullptr,
     "read aloud through the speech service (turns the setting on; headless: nothing is "
     "spoken)"},
    {"--assets", "DIR",
     "folder of the game's data files (default: beside the program, else installed)"},
    {"--export-progress", "FILE", "write your progress to FILE, to carry it elsewhere, and exit"},
    {"--import-progress", "FILE", "show what FILE holds, ask, replace your progress (kept aside)"},
    {"--dev-ruby", "N", "development: set the ruby balance to N at start", true},
    {"--dev-unlock-all", nullptr, "development: unlock every level", true},
    {"--dev-clear-prefs", nullptr, "development: delete all saved progress at start", true},
    {"--version", nullptr, "print the version and exit"},
    {"--help", nullptr, "print this help and exit"},
};

// True only if the whole text is one number in T's range: "12x", an empty text and, for an
// unsigned T, "-1" all fail. Use `out` only on true, since "12x" may already have stored 12.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = compat::FromChars(text.data(), end, out);
    else
        result = std::from_chars(text.data(), end, out);
    auto [ptr, ec] = result;
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first lower-case x, so "540x960" gives 540 and 960, while "540x960x2" fails on its
// second part "960x2". Both sides must lie in 100..16384, and `out` is written only on success.
bool ParseWindow(const std::string& text, engine::Vec2& out) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 100 || h < 100 || w > 16384 || h > 16384) return false;
    out = {float(w), float(h)};
    return true;
}

// A development option in an ordinary build gives null like a misspelt name, so the error does not
// reveal that it exists.
const OptionInfo* Find(const std::string& name, bool development) {
    for (const auto& o : OPTIONS)
        if (name == o.name && (development || !o.development)) return &o;
    return nullptr;
}

}  // namespace

// A variable that is set but empty counts as unset. The last resort is a relative path, which
// depends on the working directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "wordwheel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "wordwheel";
    return "wordwheel-data";
}

bool DevelopmentBuild() {
    return WW_DEV_OPTIONS;
}

// Every element must be an option or its value, so the program's own name must not be in `args`.
// On an error the options are only partly filled; check `error` before using them. A repeated
// option takes its last value, except for the progress files.
ParseResult ParseCommandLine(const std::vector<std::string>& args, bool development) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits "--name=value" at the first equals sign, so "--assets=a=b" keeps "a=b" as its
        // value. An argument without the leading dashes stays whole and is refused as unknown.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionInfo* info = Find(arg, development);
        if (!info) {
            r.error = "unknown option '" + args[i] + "' (see --help)";
            return r;
        }
        // The next argument is taken as the value whatever it looks like, even if it starts with
        // dashes. "--window=" has an inline value that is empty, so it does not reach for the next
        // argument and fails its own check instead.
        if (info->argument && !inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = arg + " needs a value " + info->argument;
                return r;
            }
            value = args[++i];
        } else if (!info->argument && inlineValue) {
            r.error = arg + " takes no value";
            return r;
        }
        // Records the error and returns a copy of the result, so a branch can report and leave in
        // one statement.
        auto bad = [&](const char* what) {
            r.error = "bad value '" + value + "' for " + arg + ": " + what;
            return r;
        };
        if (arg == "--data-dir") {
            if (value.empty()) return bad("expected a folder");
            o.dataDir = value;
        } else if (arg == "--assets") {
            if (value.empty()) return bad("expected a folder");
            o.assetsDir = value;
        } else if (arg == "--window") {
            if (!ParseWindow(value, o.window)) return bad("expected WIDTHxHEIGHT, e.g. 540x960");
            o.windowGiven = true;
        } else if (arg == "--renderer") {
            o.renderer = engine::sdl::ParseRendererChoice(value);
            if (!o.renderer) return bad("expected auto, gl or software");
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--no-ads") {
            o.noAds = true;
        } else if (arg == "--ads") {
            o.ads = true;
        } else if (arg == "--speech") {
            o.speech = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--automation") {
            o.automation = true;
        } else if (arg == "--seed") {
            // Unsigned and 64 bits wide, so a negative seed is refused and 0 is allowed.
            std::uint64_t seed = 0;
            if (!ParseNumber(value, seed)) return bad("expected a whole number");
            o.seed = seed;
        } else if (arg == "--clock") {
            double clock = 0;
            // from_chars reads "nan" and "inf" too: neither is a moment.
            if (!ParseNumber(value, clock) || !engine::WallClock::InRange(clock))
                return bad("expected seconds from 0 to 253402300799, e.g. 1700000000");
            o.clock = clock;
        } else if (arg == "--log-level") {
            if (!engine::Log::ParseLevel(value, o.logLevel))
                return bad("expected info, error or silent");
        } else if (arg == "--export-progress" || arg == "--import-progress") {
            if (value.empty()) return bad("expected a file");
            // Looks at both fields, so it refuses the same option twice as well as one export with
            // one import.
            if (o.importProgress || o.exportProgress)
                return bad("export and import one file at a time");
            (arg == "--export-progress" ? o.exportProgress : o.importProgress) = value;
        } else if (arg == "--dev-ruby") {
            int ruby = 0;
            if (!ParseNumber(value, ruby) || ruby < 0)
                return bad("expected a whole number of rubies");
            o.devRuby = ruby;
        } else if (arg == "--dev-unlock-all") {
            o.devUnlockAll = true;
        } else if (arg == "--dev-clear-prefs") {
            o.devClearPrefs = true;
        } else if (arg == "--version") {
            o.showVersion = true;
        } else if (arg == "--help") {
            o.showHelp = true;
        }
    }
    // The clock is what absences and daily puzzles are measured by: a player's game follows
    // the system's.
    if (o.clock && !o.automation && !development) {
        // Tested after the loop, so --clock may stand before or after --automation.
        r.error = "--clock works only with --automation";
        return r;
    }
    // Empty can only mean that --data-dir was not given, as an empty value was refused above. The
    // environment is read only in that case.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return r;
}

// Leaves out the development options unless they are accepted, so the help matches what the parser
// takes.
std::string HelpText(bool development) {
    std::string out =
        "Usage: wordwheel [options]\n"
        "A word puzzle: drag across the letters on the wheel to spell the words of each level.\n\n"
        "Options:\n";
    for (const auto& o : OPTIONS) {
        if (o.development && !development) continue;
        std::string left =
            std::string("  ") + o.name + (o.argument ? std::string(" ") + o.argument : "");
        // Help texts line up at column 24. "  --data-dir DIR" is 16 characters and gets 8 spaces;
        // "  --export-progress FILE" already fills 24, so two spaces keep it apart from its text.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        out += left + o.help + "\n";
    }
    return out;
}

std::string VersionText() {
    return std::string("wordwheel ") + WW_VERSION + "\n";
}

}  // namespace ww::app
