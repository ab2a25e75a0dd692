// Coverage-guided fuzzing of the saved-text readers with libFuzzer (clang only, so it is not
// part of the normal build). From the source root:
//   clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Isrc -Itests \
//     tests/fuzz/PrefsFuzzer.cpp src/storage/*.cpp src/engine/Log.cpp \
//     src/engine/PreferenceStore.cpp src/engine/Services.cpp src/engine/Resources.cpp \
//     src/engine/Json.cpp src/engine/Random.cpp src/engine/WallClock.cpp \
//     src/engine/AdService.cpp src/engine/Links.cpp -lcrypto -lsqlite3 -o prefs_fuzzer
//   ./prefs_fuzzer -max_total_time=60
#include <cstddef>
#include <cstdint>

#include "engine/Log.h"
#include "storage/PrefsFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ww::engine::Services services;
    static ww::engine::LogCapture quiet;
    quiet.Clear();
    ww::test::PrefsFuzzOne(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
