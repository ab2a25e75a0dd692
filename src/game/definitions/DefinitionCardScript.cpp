/*
 * Fills the definition card and lays it out, either for a named word with a report button or for a
 * clue that names no word. ShowFor and ShowClue both get a card from Make, fill it through SetWord
 * or SetClue, and then hand it to the dialog controller. Both fillers end in Lay, which keeps the
 * title and blocks, rebuilds the parts from the template and sizes the panel to them. Update runs
 * Lay again on the kept content when the letter size or font changes, so Lay has to start from the
 * remembered design sizes and top edge, not from its own last result.
 */
#include "game/definitions/DefinitionCardScript.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/Ascii.h"
#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineBreak.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "framework/Toast.h"
#include "game/definitions/WordDefinitions.h"
#include "game/definitions/WordReports.h"

namespace ww::game {

using engine::GameObject;
using engine::Text;
using framework::DialogController;

namespace {

constexpr float REPORT_TOAST_SECONDS = 2.5f;
// Room a grown title or footer keeps beneath its last line.
constexpr float GROWN_TEXT_MARGIN = 8;

Text* ChildText(GameObject& part, const char* name) {
    GameObject* child = part.Find(name);
    return child ? child->GetComponent<Text>() : nullptr;
}

// Names the base word when it differs from the one looked up: "cats" with the lemma "cat" gives
// "noun (from cat)".
std::string Heading(const PartOfSpeech& part, const std::string& lowerWord) {
    if (part.lemma == lowerWord) return part.pos;
    return part.pos + " (from " + part.lemma + ")";
}

}  // namespace

DefinitionCardScript* DefinitionCardScript::Make() {
    auto* dialogs = DialogController::instance;
    if (!dialogs) return nullptr;
    framework::Dialog* created = dialogs->GetDialog(framework::DialogType::Definition);
    auto* card = dynamic_cast<DefinitionCardScript*>(created);
    // The dialog was already created from the template, so one of the wrong type is destroyed here
    // and not left behind.
    if (!card && created) {
        engine::Log::Error("DefinitionCardScript: the Definition template has no card");
        created->gameObject().Destroy();
    }
    return card;
}

DefinitionCardScript* DefinitionCardScript::ShowFor(const std::string& word,
                                                    framework::DialogShow mode,
                                                    const std::string& kind,
                                                    const std::string& where) {
    DefinitionCardScript* card = Make();
    if (!card) return nullptr;
    card->kind = kind;
    card->where = where;
    card->SetWord(word);
    // Make returned a card, so the controller exists. The card is filled before it is shown, and
    // null tells the caller that the controller did not show it.
    return DialogController::instance->ShowDialog(*card, mode) ? card : nullptr;
}

DefinitionCardScript* DefinitionCardScript::ShowClue(const std::string& title,
                                                     const std::vector<Block>& blocks,
                                                     engine::Vec2 topCentre, float maxBody) {
    DefinitionCardScript* card = Make();
    if (!card) return nullptr;
    card->SetClue(title, blocks, topCentre, maxBody);
    return DialogController::instance->ShowDialog(
               *card, framework::DialogShow::DONT_SHOW_IF_OTHERS_SHOWING)
               ? card
               : nullptr;
}

void DefinitionCardScript::Start() {
    Dialog::Start();
    // The listener holds a Ref, not a bare pointer, so a click that comes after the card is gone
    // does nothing.
    if (GameObject* button = reportButton.get())
        if (auto* push = button->GetComponent<engine::Button>())
            push->AddListener(
                [self = engine::Ref<DefinitionCardScript>(*this)] {
                    if (auto* card = self.get()) card->Report();
                },
                this);
}

void DefinitionCardScript::Report() {
    // `word` is empty on a clue's card, which therefore cannot be reported.
    if (reported || word.empty()) return;
    // Set before the report is saved and kept even if saving fails: one card makes one attempt,
    // and the button is hidden either way.
    reported = true;
    PlayButton();
    const bool saved = WordReports::Report(word, kind, where);
    if (auto* toast = framework::Toast::instance)
        toast->ShowMessage(saved ? reportThanks : reportFailed, REPORT_TOAST_SECONDS);
    if (GameObject* button = reportButton.get()) button->SetActive(false);
}

void DefinitionCardScript::Update() {
    Dialog::Update();
    // laidFor_ is empty until the first Lay, so a card that was not filled yet is left alone.
    if (!laidFor_.empty() && Look() != laidFor_) Lay(title_, blocks_);
}

std::string DefinitionCardScript::Look() const {
    // Joins the scale and the font face into one key to compare: scale 1 with face 0 gives
    // "1.0000000", the last digit being the face.
    return std::to_string(engine().letterScale) + char('0' + int(engine().fontFace));
}

float DefinitionCardScript::LineHeight(const Text& style) const {
    // The sample has a letter that rises and one that hangs below the baseline, and it is measured
    // at the drawn size.
    return engine()
        .backend()
        .text()
        .Measure("Ag", style.drawnFontSize(), style.weight, engine().fontFace)
        .height;
}

float DefinitionCardScript::FitTitle(Text& text, float designHeight) const {
    // Wraps within the text width at large sizes (a clue's title is a phrase).
    GameObject& o = text.gameObject();
    // Going back to the design size first lets the label shrink again when the letters get
    // smaller; the width must be set before measuring because the text wraps to it.
    o.size = {textWidth, designHeight};
    text.wrap = true;
    const Text::Extent e = text.extent();
    // With a design height of 60, text 96 high takes 104, while text of 60 or less keeps 60.
    if (e.height > designHeight) o.size.y = e.height + GROWN_TEXT_MARGIN;
    return o.size.y;
}

void DefinitionCardScript::FitReportButton(GameObject& button) {
    button.size = reportSize_;
    GameObject* label = button.Find("Label");
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) return;
    // As wide as its label needs, up to the text width; then its label wraps and it grows
    // taller.
    text->wrap = false;
    label->size = reportSize_;
    Text::Extent e = text->extent();
    // With a design width of 200, padding 20 and text width 500, a label 300 wide gives a button
    // of 340. One 600 wide is held at 500, which leaves 460 for the label, so it wraps.
    const float width = std::max(reportSize_.x, std::min(textWidth, e.width + 2 * buttonPadding));
    label->size.x = width - 2 * buttonPadding;
    if (e.width > label->size.x) {
        text->wrap = true;
        // Wrapping changes the height, so the label is measured again before the button's height
        // is set.
        e = text->extent();
    }
    button.size = {width, std::max(reportSize_.y, e.height + buttonPadding)};
    label->size.y = button.size.y;
}

void DefinitionCardScript::PlaceOnCanvas(GameObject& card) {
    GameObject* root = card.parent();
    if (!root) return;
    // The root's origin is its centre: a height of 1000 with a margin of 20 leaves -480 to 480. A
    // card 400 high centred at -350 reaches down to -550 and is moved up by 70.
    const float top = root->size.y / 2 - edgeMargin, bottom = -top;
    // Up as far as it passes the bottom edge, but never past the top.
    const float cardBottom = card.localPosition.y - card.size.y / 2;
    if (cardBottom < bottom) card.localPosition.y += bottom - cardBottom;
    // Read after the move above. Correcting the top last means that a card too tall for the screen
    // starts at the top margin, where reading begins.
    const float cardTop = card.localPosition.y + card.size.y / 2;
    if (cardTop > top) card.localPosition.y -= cardTop - top;
    scrolls_ = card.size.y > top - bottom;
    auto* scroll = root->GetComponent<engine::ScrollRect>();
    // The mask and scroll are added the first time a card needs them; later layouts switch them on
    // or off, since a change of letter size can go either way.
    if (scrolls_ && !scroll) {
        root->AddComponent<engine::RectMask>();
        scroll = &root->AddComponent<engine::ScrollRect>();
        scroll->vertical = true;
        scroll->horizontal = false;
        scroll->content = card;
    }
    if (scroll) {
        scroll->enabled = scrolls_;
        if (auto* mask = root->GetComponent<engine::RectMask>()) mask->enabled = scrolls_;
    }
    // A card the height of the screen lifts off nothing; its shadow would not scroll with it.
    if (GameObject* below = shadow.get()) below->SetActive(!scrolls_);
}

std::vector<std::string> DefinitionCardScript::BreakLines(const std::string& text,
                                                          const Text& style) const {
    // Empty text gives no lines at all, so an empty heading or sense takes up no height.
    if (text.empty()) return {};
    auto& measure = engine().backend().text();
    const engine::FontFace face = engine().fontFace;
    const float size = style.drawnFontSize();
    // Lines are measured at the size, weight and face they are drawn with; otherwise they could
    // run past the text width.
    return engine::BreakLines(text, textWidth, [&](std::string_view line) {
        return measure.Measure(line, size, style.weight, face).width;
    });
}

void DefinitionCardScript::SetWord(const std::string& shownWord) {
    word = engine::ascii::Upper(shownWord);
    const std::string lower = engine::ascii::Lower(shownWord);
    std::vector<Block> blocks;
    if (const Definition* definition = WordDefinitions::Shared().Find(lower)) {
        for (const PartOfSpeech& part : *definition) {
            Block block{Heading(part, lower), {}};
            for (size_t i = 0; i < part.senses.size(); ++i)
                block.senses += (i ? "\n" : "") + std::to_string(i + 1) + ". " + part.senses[i];
            blocks.push_back(std::move(block));
        }
    } else {
        // The empty heading makes Lay show this text alone, without a heading line.
        blocks.push_back({"", noDefinitionText});
    }
    Lay(word, blocks);
}

void DefinitionCardScript::SetClue(const std::string& title, const std::vector<Block>& blocks,
                                   engine::Vec2 topCentre, float maxBody) {
    // The empty word is what hides the report button in Lay and makes Report return early.
    word.clear();
    maxBodyHeight = maxBody;
    if (GameObject* card = panel.get()) card->localPosition.x = topCentre.x;
    // Set before Lay, which takes the top edge from the panel's design only when none is set.
    top_ = topCentre.y;
    Lay(title, blocks);
}

void DefinitionCardScript::Lay(const std::string& title, const std::vector<Block>& blocks) {
    // Update passes these very fields back in. Assigning a string or vector to itself is harmless,
    // but clearing the fields first would empty the arguments as well.
    title_ = title;
    blocks_ = blocks;
    laidFor_ = Look();
    if (wordText) wordText->text = title;
    for (auto& part : parts_)
        if (part) part->Destroy();
    parts_.clear();
    lines.clear();

    GameObject* card = panel.get();
    if (!card || !partTemplate) return;
    GameObject* report = reportButton.get();
    // The first layout starts from the design: sizes to grow from and the card's top edge.
    if (!top_) top_ = card->localPosition.y + card->size.y / 2;
    // Remembered once: taken again on a later layout, these would be sizes that had already grown,
    // and the card could not shrink back.
    if (titleSize_ == engine::Vec2{}) {
        if (wordText) titleSize_ = wordText->gameObject().size;
        if (footer) footerSize_ = footer->gameObject().size;
        if (report) reportSize_ = report->size;
    }
    const float titleHeight = wordText ? FitTitle(*wordText, titleSize_.y) : 0;
    const float footerHeight = footer ? FitTitle(*footer, footerSize_.y) : 0;
    // A clue's card has no word to report.
    const bool offersReport = report && !reported && !word.empty();
    if (report) report->SetActive(offersReport);
    if (offersReport) FitReportButton(*report);
    // Includes the padding that separates the button from the body.
    const float reportHeight = offersReport ? report->size.y + verticalPadding : 0;
    // The limit grows with the letters; a fixed one would cut off parts sooner at larger sizes.
    const float maxBody = maxBodyHeight * engine().letterScale;

    // Lay the parts out from the top, then size the panel to what they took.
    float bodyHeight = 0;
    for (const Block& block : blocks) {
        GameObject& part =
            engine().Instantiate(partTemplate, "Part_" + std::to_string(parts_.size()), card);
        Text* heading = ChildText(part, "Heading");
        Text* senses = ChildText(part, "Senses");
        if (!heading || !senses) {
            part.Destroy();
            engine::Log::Error("DefinitionCardScript: the part template lacks its labels");
            return;
        }
        std::string wrapped;
        int count = 0;
        size_t from = 0;
        // Breaks the text at its own newlines first and then wraps each piece. The final `end + 1`
        // passes the size and ends the loop, for empty text too.
        while (from <= block.senses.size()) {
            size_t end = block.senses.find('\n', from);
            if (end == std::string::npos) end = block.senses.size();
            for (auto& l : BreakLines(block.senses.substr(from, end - from), *senses)) {
                wrapped += (count++ ? "\n" : "") + l;
            }
            from = end + 1;
        }
        // A long heading ("adjective (from ...)") breaks too at the larger sizes.
        const std::vector<std::string> headingLines = BreakLines(block.heading, *heading);
        heading->text = engine::JoinLines(headingLines);
        senses->text = wrapped;
        // The gap below the heading is counted in here and taken off again when the label itself
        // is sized.
        float headingHeight = block.heading.empty()
                                  ? 0
                                  : float(headingLines.size()) * LineHeight(*heading) + headingGap;
        float sensesHeight = float(count) * LineHeight(*senses);
        float height = headingHeight + sensesHeight;
        float gap = parts_.empty() ? 0 : partSpacing;
        // The part had to exist to be measured, so one that does not fit is destroyed. The first
        // part stays however tall it is. With a limit of 600 and spacing 20, parts of 300 and 250
        // reach 570, and a third of 100 would reach 690 and ends the list.
        if (!parts_.empty() && bodyHeight + gap + height > maxBody) {
            part.Destroy();
            break;
        }
        heading->gameObject().SetActive(!block.heading.empty());
        heading->gameObject().size = {textWidth, headingHeight - headingGap};
        heading->gameObject().localPosition = {0, -(headingHeight - headingGap) / 2, 0};
        senses->gameObject().size = {textWidth, sensesHeight};
        senses->gameObject().localPosition = {0, -headingHeight - sensesHeight / 2, 0};
        // Positions count from the card's centre, which depends on a height not known yet, so this
        // is the offset from the body's top until bodyTop is added below.
        part.localPosition = {0, -(bodyHeight + gap), 0};  // its top edge, for now
        bodyHeight += gap + height;
        parts_.emplace_back(part);
        // Keeps the unwrapped text for DescribeFields; its line breaks become spaces below.
        lines.push_back(block.heading.empty() ? block.senses : block.heading + ": " + block.senses);
    }
    for (auto& line : lines)
        std::replace(line.begin(), line.end(), '\n', ' ');

    // The four paddings lie above and below the title and above and below the footer; the report
    // button brings its own in reportHeight.
    const float height =
        4 * verticalPadding + titleHeight + bodyHeight + reportHeight + footerHeight;
    card->size.y = height;
    // Holds the top edge in place while the card grows downwards: top 300 and height 500 put the
    // centre at 50.
    card->localPosition.y = *top_ - height / 2;
    PlaceOnCanvas(*card);
    // Comes after PlaceOnCanvas, which may have moved the card; the shadow has to follow its final
    // position.
    if (GameObject* below = shadow.get()) {
        below->size = card->size;
        below->localPosition = {card->localPosition.x, card->localPosition.y - shadowOffset, 0};
    }
    const float top = height / 2;
    if (wordText)
        wordText->gameObject().localPosition = {0, top - verticalPadding - titleHeight / 2, 0};
    const float bodyTop = top - 2 * verticalPadding - titleHeight;
    for (auto& part : parts_)
        part->localPosition.y += bodyTop;
    if (footer)
        footer->gameObject().localPosition = {0, -top + verticalPadding + footerHeight / 2, 0};
    // Stands one padding above the footer, which itself stands one padding above the card's lower
    // edge.
    if (offersReport)
        report->localPosition = {0, -top + 2 * verticalPadding + footerHeight + report->size.y / 2,
                                 0};
}

void DefinitionCardScript::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    // Empty for a clue's card, so the answer is not given away here either.
    out["word"] = word;
    out["definition"] = lines;
    out["kind"] = kind;
    out["reported"] = reported;
    out["scrolls"] = scrolls_;
}

}  // namespace ww::game
