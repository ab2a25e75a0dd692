// Saved-state costs: the first encrypted read of a key (its PBKDF2 derivation), cached
// encrypted reads and writes, saving 1 or 100 changed keys to a real database file, and the
// engine's end-of-frame commit: a whole frame in which one key changed, and one in which
// nothing did (which must write nothing).
// The file lives in $WW_BENCH_DIR when set, else in the system's temporary directory; run
// it on the disk whose figures you want (synchronous=FULL makes every save wait for it).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/NullBackend.h"
#include "engine/Services.h"
#include "engine/sdl/FontLibrary.h"
#include "game/rewards/CurrencyController.h"
#include "storage/CSecurePrefs.h"
#include "storage/CipherService.h"
#include "storage/Settings.h"
#include "storage/SqlitePreferenceStore.h"
#include "storage/TextEncoding.h"

using namespace ww;
namespace fs = std::filesystem;

namespace {

class TempDir {
  public:
    TempDir() {
        const char* root = std::getenv("WW_BENCH_DIR");
        std::string pattern =
            ((root ? fs::path(root) : fs::temp_directory_path()) / "ww-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

constexpr int FIRST_READS = 300;

void FirstEncryptedRead(benchmark::State& state) {
    engine::Services services;
    // Entries written by another cipher service, as a previous run of the game would have
    // left them: this one has derived nothing yet.
    storage::CipherService previousRun(
        storage::Settings::Load(services.resources).prefsDerivationSalt);
    std::vector<std::string> keys;
    for (int i = 0; i < FIRST_READS; ++i) {
        keys.push_back("first_read_" + std::to_string(i));
        services.prefs().SetString(
            keys.back(),
            previousRun.Encrypt(storage::CSecurePrefs::getEncryptionPassword(keys.back()),
                                storage::ToUtf16LeBytes(u"42")));
    }
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(storage::CSecurePrefs::GetInt(keys[next++]));
}
BENCHMARK(FirstEncryptedRead)->Iterations(FIRST_READS)->Unit(benchmark::kMillisecond);

void CachedEncryptedRead(benchmark::State& state) {
    engine::Services services;
    storage::CSecurePrefs::SetInt("coins", 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(storage::CSecurePrefs::GetInt("coins"));
}
BENCHMARK(CachedEncryptedRead)->Unit(benchmark::kMicrosecond);

void CachedEncryptedWrite(benchmark::State& state) {
    engine::Services services;
    int value = 0;
    for (auto _ : state)
        storage::CSecurePrefs::SetInt("coins", ++value);
}
BENCHMARK(CachedEncryptedWrite)->Unit(benchmark::kMicrosecond);

void SaveChangedKeys(benchmark::State& state) {
    TempDir dir;
    auto store = storage::SqlitePreferenceStore::Open(dir.path);
    if (!store->IsPersistent()) {
        state.SkipWithError("no database file");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < state.range(0); ++i)
        keys.push_back("key_" + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& key : keys)
            store->SetInt(key, value);
        if (!store->Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveChangedKeys)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// What a ruby credit costs the frame it happens in: read, write and a durable save.
void CreditBalanceOnDisk(benchmark::State& state) {
    TempDir dir;
    engine::Services services;
    services.SetPrefs(storage::SqlitePreferenceStore::Open(dir.path));
    for (auto _ : state)
        game::CurrencyController::CreditBalance(1, game::RubyReason::Level);
    services.SetPrefs(std::make_unique<engine::MemoryPreferenceStore>());
}
BENCHMARK(CreditBalanceOnDisk)->Unit(benchmark::kMillisecond);

// Changes one saved key in every Update while `change` is set.
class KeyChanger : public engine::Component {
  public:
    bool change = true;
    void Update() override {
        if (change) Services().prefs().SetInt("frame_key", ++value_);
    }

  private:
    static engine::Services& Services() { return engine::Services::Get(); }
    int value_ = 0;
};

void FrameCommit(benchmark::State& state) {
    const bool changed = state.range(0) == 1;
    TempDir dir;
    engine::Services services;
    services.SetPrefs(storage::SqlitePreferenceStore::Open(dir.path));
    {
        engine::Engine engine(
            std::make_unique<engine::NullBackend>(std::make_unique<engine::sdl::FontLibrary>()));
        KeyChanger* changer = nullptr;
        engine.RegisterScene(0, "Commit", [&](engine::Scene& scene) {
            changer = &scene.CreateObject("Changer").AddComponent<KeyChanger>();
        });
        engine.LoadScene(0);
        engine.RunFrames(2);
        changer->change = changed;
        engine.RunFrame();
        for (auto _ : state)
            engine.RunFrame();
        state.SetLabel(changed ? "one changed key" : "no change");
    }
    services.SetPrefs(std::make_unique<engine::MemoryPreferenceStore>());
}
BENCHMARK(FrameCommit)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, [](const benchmark::BenchmarkReporter::Run& run) {
        const std::string name = run.benchmark_name();
        if (name.rfind("FrameCommit/", 0) != 0) return;
        bench::ReportFigure(
            name == "FrameCommit/1" ? "frame commit: one changed key" : "frame commit: no change",
            bench::Format("%.2f us", run.GetAdjustedRealTime()) + " (" +
                bench::Format("%.2f us", run.GetAdjustedCPUTime()) + " CPU)",
            "(reference)", "", bench::Verdict::None);
    });
}
