/*
 * Polls the letter scale and the watched texts every Update, and calls `apply` only when either
 * differs from the last pass.
 */
#include "engine/ui/LetterScaleLayout.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace ww::engine {

void LetterScaleLayout::Update() {
    if (!apply) return;
    const float scale = engine().letterScale;
    std::vector<std::string> texts;
    texts.reserve(watched.size());
    for (const Ref<Text>& text : watched)
        texts.push_back(text ? text->text : std::string());
    if (scale == applied_ && texts == texts_) return;
    // Stored before the call, so a watched text that `apply` itself changes brings another pass
    // next Update.
    applied_ = scale;
    texts_ = std::move(texts);
    apply(scale);
}

void LetterScaleLayout::DescribeFields(nlohmann::json& out) const {
    out["letterScale"] = applied_;
}

}  // namespace ww::engine
