/*
 * Gathers the words found on the current level and builds one tappable item for each. Start does
 * it in one pass: solved board lines go into `words` first and extra words after them, and
 * `answerCount` marks the border that later picks each item's colour and kind. A missing board or
 * extra-word counter just adds no words.
 */
#include "game/definitions/FoundWordsScript.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/DialogType.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"
#include "game/definitions/WordTapScript.h"
#include "game/rewards/ExtraWordScript.h"

namespace ww::game {

using engine::GameObject;

void FoundWordsScript::Start() {
    words.clear();
    if (auto* board = WordRegionScript::instance)
        for (const LineWordScript* line : board->lines)
            if (line->isShown) words.push_back(line->answer);
    // Taken before the extra words are appended, so the index alone tells the kinds apart: with 3
    // answers and 2 extra words, items 0 to 2 are answers, 3 and 4 extras.
    answerCount = int(words.size());
    if (auto* extra = ExtraWordScript::instance)
        words.insert(words.end(), extra->extraWords.begin(), extra->extraWords.end());

    if (emptyMessage) emptyMessage->SetActive(words.empty());
    GameObject* parent = content.get();
    if (!parent || !item) return;
    for (size_t i = 0; i < words.size(); ++i) {
        GameObject& object = engine().Instantiate(item, "FoundWord_" + std::to_string(i), parent);
        if (auto* background = object.GetComponent<engine::Image>())
            background->color = int(i) < answerCount ? answerColor : extraColor;
        if (GameObject* label = object.Find("Text"))
            if (auto* text = label->GetComponent<engine::Text>()) text->text = words[i];
        auto& tap = object.AddComponent<WordTapScript>();
        // The closure keeps its own copy, so a tap doesn't depend on `words` staying unchanged.
        tap.word = [word = words[i]] { return word; };
        tap.kind = int(i) < answerCount ? WordKind::Answer : WordKind::Extra;
        // Over the dialog, which stays open beneath the card.
        tap.show = framework::DialogShow::OVER_CURRENT;
    }
}

void FoundWordsScript::DescribeFields(nlohmann::json& out) const {
    out["words"] = words;
    out["answerCount"] = answerCount;
}

}  // namespace ww::game
