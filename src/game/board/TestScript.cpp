/*
 * Walks the level catalogue through one shared loop, ForEachRecord, which hands each loadable
 * record to a visitor; Test_1 gathers the words and Test_2 the addresses that pass its filter.
 */
#include "game/board/TestScript.h"

#include "engine/Log.h"
#include "framework/CUtils.h"
#include "game/board/ConstScript.h"
#include "game/board/UtilsScript.h"

namespace ww::game {

namespace {

template <class Visit>
void ForEachRecord(Visit visit) {
    // GetNumLevels throws for a world it does not know, so WORLDS_VISITED must not exceed
    // UtilsScript::NUM_WORLD.
    for (int world = 0; world < TestScript::WORLDS_VISITED; ++world)
        for (int subWorld = 0; subWorld < ConstScript::NUM_SUBWORLD; ++subWorld)
            for (int level = 0; level < UtilsScript::GetNumLevels(world, subWorld); ++level)
                if (auto record = UtilsScript::Load(world, subWorld, level))
                    visit(world, subWorld, level, *record);
}

}  // namespace

std::string TestScript::Test_1() {
    std::string text;
    ForEachRecord([&](int, int, int, const GameLevelScript& record) {
        text += record.word;
        text += '\n';
    });
    engine::Log::Info(text);
    return text;
}

std::vector<std::string> TestScript::Test_2() {
    std::vector<std::string> found;
    ForEachRecord([&](int world, int subWorld, int level, const GameLevelScript& record) {
        auto answers = framework::CUtils::BuildListFromString<std::string>(record.answers, '|');
        // The letters are matched in lower case. The word "ham" with the answers "am|ham" passes;
        // an unreadable or empty answer list is rejected before front() is read.
        if (record.word.find('a') == std::string::npos ||
            record.word.find('m') == std::string::npos || !answers.ok() ||
            answers.value().empty() || answers.value().front().size() != 2)
            return;
        std::string address =
            std::to_string(world) + "|" + std::to_string(subWorld) + "|" + std::to_string(level);
        engine::Log::Info(address);
        found.push_back(std::move(address));
    });
    return found;
}

}  // namespace ww::game
