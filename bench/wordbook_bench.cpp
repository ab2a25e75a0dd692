// What the book of words costs with a long game's worth of words (10 000, more than the
// catalogue's answers and bonus words together): reading it when the book opens, narrowing
// it by first letters and sorting it as the player types, and the find that adds one word
// (it rewrites only the last page, whatever the book's length).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Services.h"
#include "game/definitions/WordBook.h"

using namespace ww;

namespace {

constexpr int WORDS = 10000;

std::string WordOf(int n) {
    std::string word;
    for (int i = 0; i < 5; ++i, n /= 26)
        word += char('A' + n % 26);
    return word;
}

void Fill(int count) {
    game::WordBook book = game::WordBook::Load();
    for (int i = 0; i < count; ++i)
        book.Add({WordOf(i), i % 3 ? game::WordKind::Answer : game::WordKind::Extra,
                  "World_0/SubWorld_0/Level_0"});
}

void OpenTheBook(benchmark::State& state) {
    engine::Services services;
    Fill(WORDS);
    std::size_t words = 0;
    for (auto _ : state) {
        game::WordBook book = game::WordBook::Load();
        words = book.entries().size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = double(words);
}
BENCHMARK(OpenTheBook)->Unit(benchmark::kMillisecond);

void SearchAndSort(benchmark::State& state) {
    engine::Services services;
    Fill(WORDS);
    const game::WordBook book = game::WordBook::Load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(book.Select("", true));
        benchmark::DoNotOptimize(book.Select("K", true));
        benchmark::DoNotOptimize(book.Select("KA", false));
    }
}
BENCHMARK(SearchAndSort)->Unit(benchmark::kMillisecond);

void AddAWord(benchmark::State& state) {
    engine::Services services;
    Fill(WORDS);
    game::WordBook book = game::WordBook::Load();
    int next = WORDS;
    for (auto _ : state)
        book.Add({WordOf(next++), game::WordKind::Answer, "World_0/SubWorld_0/Level_0"});
}
BENCHMARK(AddAWord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
