/*
 * Spells the dragged slots into a label and fits a pill and an optional outcome mark around it.
 * SetIndexes writes the text, which SetActive then checks before it shows the bubble. The outcome
 * setters pair a background colour with a mark, and through ShowMark they lay the bubble out
 * again. FadeIn and FadeOut work on the tweens of the same game object, so a new word can cancel a
 * fade that is still running.
 */
#include "game/wheel/TextPreviewScript.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "framework/ConfigController.h"

namespace ww::game {

TextPreviewScript* TextPreviewScript::instance = nullptr;

namespace {

engine::CanvasGroup* GroupOf(const engine::Ref<engine::GameObject>& content) {
    return content ? content->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void TextPreviewScript::Awake() {
    instance = this;
}

void TextPreviewScript::OnDestroy() {
    // Another preview may have taken the pointer in its own Awake; the check leaves that one
    // reachable.
    if (instance == this) instance = nullptr;
}

// Each index is a position in `word`, and one outside it is skipped. With the word CAT, the
// indexes 2, 0, 1 spell TCA, or ACT when the configuration is right to left, since the chain is
// then walked backwards.
void TextPreviewScript::SetIndexes(const std::vector<int>& indexes) {
    std::string spelled;
    auto append = [&](int k) {
        if (k >= 0 && k < int(word.size())) spelled += word[size_t(k)];
    };
    if (!framework::ConfigController::Config().isWordRightToLeft) {
        for (int k : indexes)
            append(k);
    } else {
        for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
            append(*it);
    }
    if (!text) return;
    text->text = std::move(spelled);
    Layout();
}

void TextPreviewScript::Layout() {
    if (!text) return;
    const bool marked = shownMark_ != Mark::None && mark;
    // The word and its mark are centred as one group. For a width of 200, a mark of 40 and a gap
    // of 10, markSide is 50: the word moves to x = -25 and spans -125 to 75, and the mark is
    // centred at 105 and spans 85 to 125.
    const float markSide = marked ? mark->size.x + markGap : 0;
    const float width = text->preferredWidth();
    if (backgroundRT) {
        backgroundRT->size.x = width + BACKGROUND_PADDING + markSide;
        // Large letters get a taller pill, so they never stand out of it.
        if (backgroundHeight > 0 && text->fontSize > 0)
            backgroundRT->size.y = backgroundHeight * text->drawnFontSize() / text->fontSize;
    }
    if (textRT) textRT->localPosition.x = -markSide / 2;
    if (engine::GameObject* m = mark.get()) {
        m->SetActive(marked);
        m->localPosition.x = width / 2 - markSide / 2 + markGap + m->size.x / 2;
    }
}

void TextPreviewScript::ShowMark(Mark kind) {
    // With the option off the kind is dropped here, so Layout hides the mark and keeps no room for
    // it.
    shownMark_ = framework::AccessOptions::shapeMarks() ? kind : Mark::None;
    if (engine::GameObject* m = mark.get())
        if (auto* image = m->GetComponent<engine::Image>()) {
            // None ends up as the Close icon below, but it is not seen because Layout deactivates
            // the mark.
            image->shape.kind =
                kind == Mark::Circle ? engine::ShapeKind::Ring : engine::ShapeKind::Icon;
            image->shape.thickness = m->size.x * 0.16f;
            image->shape.icon = kind == Mark::Tick   ? engine::Icon::Check
                                : kind == Mark::Star ? engine::Icon::Star
                                                     : engine::Icon::Close;
        }
    Layout();
}

void TextPreviewScript::SetActive(bool isActive) {
    // The label is read at the time of the call, so the text has to be set first.
    if (content) content->SetActive(isActive && text && !text->text.empty());
}

void TextPreviewScript::FadeIn() {
    // A fade-out still running from the last word would otherwise dim the new one.
    engine().tweens().StopAll(gameObject());
    SetDefaultColor();
    if (auto* group = GroupOf(content)) group->alpha = 1;
}

void TextPreviewScript::FadeOut() {
    // Only the alpha changes, so `content` is still active when the fade ends.
    engine().tweens().ValueTo(gameObject(), 1, 0, FADE_OUT_TIME,
                              [this](float value) { OnUpdate(value); });
}

void TextPreviewScript::OnUpdate(float value) {
    if (auto* group = GroupOf(content)) group->alpha = value;
}

void TextPreviewScript::SetBackgroundColor(engine::Color color) {
    if (!backgroundRT) return;
    if (auto* image = backgroundRT->GetComponent<engine::Image>()) image->color = color;
}

void TextPreviewScript::SetAnswerColor() {
    SetBackgroundColor(answerColor);
    ShowMark(Mark::Tick);
}
void TextPreviewScript::SetExistColor() {
    SetBackgroundColor(existColor);
    ShowMark(Mark::Circle);
}
void TextPreviewScript::SetWrongColor() {
    SetBackgroundColor(wrongColor);
    ShowMark(Mark::Cross);
}
void TextPreviewScript::SetValidColor() {
    SetBackgroundColor(validColor);
    ShowMark(Mark::Star);
}
void TextPreviewScript::SetDefaultColor() {
    SetBackgroundColor(defaultColor);
    ShowMark(Mark::None);
}

void TextPreviewScript::SetText(const std::string& textStr) {
    if (text) text->text = textStr;
}

std::string TextPreviewScript::GetText() const {
    return text ? text->text : std::string();
}

void TextPreviewScript::ClearText() {
    SetText("");
}

void TextPreviewScript::DescribeFields(nlohmann::json& out) const {
    out["word"] = word;
    out["text"] = GetText();
    out["isShown"] = content && content->activeSelf();
    const auto* group = GroupOf(content);
    out["alpha"] = group ? group->alpha : 1.f;
    static const char* const MARKS[] = {"none", "tick", "circle", "star", "cross"};
    // Indexed by the enum's value, so the names must stay in the order of Mark.
    out["mark"] = MARKS[int(shownMark_)];
}

}  // namespace ww::game
