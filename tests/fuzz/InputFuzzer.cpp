// Coverage-guided fuzzing of the readers of outside input with libFuzzer (clang only, so it
// is not part of the normal build). The first byte picks the reader: 0 the level catalogue,
// 1 the stored configuration, 2 the link check, 3 the automation command parser. Build it
// like PrefsFuzzer.cpp, with every src/ folder's sources but src/app/main.cpp, plus
// tests/support/TestBackend.cpp, and the SDL, fontconfig, OpenSSL and SQLite libraries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/InputFuzzTargets.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static ww::engine::LogCapture quiet;
    quiet.Clear();
    std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: {
            static ww::engine::Services services;
            ww::test::FuzzCatalogue(input);
            break;
        }
        case 1:
            ww::test::FuzzConfig(input);
            break;
        case 2:
            if (!ww::test::FuzzLink(input)) std::abort();
            break;
        default: {
            static ww::test::AutomationTarget game;
            if (input.find("frames") == std::string::npos &&
                input.find("quit") == std::string::npos)
                (void)game.Run(input);
            break;
        }
    }
    return 0;
}
