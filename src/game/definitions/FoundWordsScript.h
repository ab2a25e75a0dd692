// The words of the level found so far, listed in the extra-word dialog: the solved answers in
// board order, then the extra words in the order found. Each is a button named
// "FoundWord_<i>" that opens its definition card over the dialog. The list is made before
// the dialog's first frame from the scene's board and extra-word counter.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace ww::game {

class FoundWordsScript : public engine::Component {
  public:
    // Set in the scene.
    engine::Ref<engine::GameObject> content;  // the items' parent (a grid in a scroll view)
    // One item: a button with an Image (it takes the kind's colour) and a Text child "Text".
    engine::Template item;
    engine::Color answerColor, extraColor;
    engine::Ref<engine::GameObject> emptyMessage;  // on while nothing is found yet

    // As listed, upper case; the first `answerCount` are answers.
    std::vector<std::string> words;
    int answerCount = 0;

    void Start() override;
    void DescribeFields(nlohmann::json& out) const override;
};

}  // namespace ww::game
