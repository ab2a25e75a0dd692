/*
 * Builds the interface pieces that several screens share and fits them to the player's letter size
 * and to landscape. Most functions create a named child, place it from its parent's centre, style
 * it from the theme and return it for further changes. The letter-scale part works in layers:
 * LabelRoom measures a text, GrownHeight turns that into a box height, and FitContinueButton uses
 * both to lay out a finished button again. The progress bar is a snapshot of the solved levels at
 * the moment it is built.
 */
#include "scenes/SceneParts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LetterScaleLayout.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/Text.h"
#include "game/navigation/ButtonContinue.h"
#include "game/navigation/Progress.h"
#include "game/rewards/CurrencyBallance.h"
#include "scenes/WorldScene.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

void AddBackground(Ui canvas) {
    auto& gradient = canvas.Child("Background")
                         .FullScreen()
                         .Fill(theme::color::BACKGROUND_TOP, engine::ShapeKind::Gradient);
    gradient.shape.colorBottom = theme::color::BACKGROUND_BOTTOM;
    gradient.raycastTarget = false;
}

void FollowLetterScale(engine::GameObject& root) {
    if (auto* text = root.GetComponent<engine::Text>()) text->followsLetterScale = true;
    for (auto& child : root.children())
        FollowLetterScale(*child);
}

// Labels already marked to follow the letter size are left alone, so FollowLetterScale has to run
// first on the parts that may grow freely. The rest may grow only as far as their box allows.
void FitLetterScale(engine::GameObject& root) {
    if (auto* text = root.GetComponent<engine::Text>(); text && !text->followsLetterScale) {
        text->followsLetterScale = true;
        text->fitsBox = true;
    }
    for (auto& child : root.children())
        FitLetterScale(*child);
}

Ui RoundIconButton(Ui parent, const std::string& name, float x, float y, engine::Icon icon) {
    namespace size = theme::size;
    Ui button = parent.Child(name);
    button.At(x, y).Size(size::ICON_BUTTON, size::ICON_BUTTON);
    button.Fill(theme::color::ICON_BUTTON, engine::ShapeKind::Circle);
    button.Button();
    float side = size::ICON_BUTTON * size::ICON_RATIO;
    button.Child("Icon").Size(side, side).Icon(icon, theme::color::ICON);
    return button;
}

Ui TopBar(Ui canvas) {
    Ui bar = canvas.Child("TopBar");
    bar.Size(engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT);
    bar.Add<engine::OrientationLayout>().topEdge = true;
    return bar;
}

float TopBarY() {
    return engine::CANVAS_HEIGHT / 2 - theme::size::TOP_BAR_Y;
}

Ui TopBarButton(Ui parent, const std::string& name, engine::Icon icon, int slot) {
    namespace size = theme::size;
    // Slot 0 sits as far from the left edge as the bar's centre line is from the top, so the
    // corner button has equal margins on both sides.
    const float x = -engine::CANVAS_WIDTH / 2 + size::TOP_BAR_Y + float(slot) * size::TOP_BAR_STEP;
    return RoundIconButton(parent, name, x, TopBarY(), icon);
}

Ui TopBarTitle(Ui parent, const std::string& name, engine::Vec2 size) {
    Ui title = parent.Child(name);
    title.At(0, TopBarY()).Size(size);
    // Taller with the text size, as far as the bar's band holds it.
    title.Add<engine::LetterScaleLayout>().apply = [title = engine::Ref(title.object()),
                                                    design = size](float scale) {
        namespace size = theme::size;
        auto* label = title ? title->GetComponent<engine::Text>() : nullptr;
        if (!label) return;
        // Above scale 1 the box also gets narrower if needed, which leaves the larger title clear
        // of the items beside it. The height never falls below the design's; design.y must not
        // exceed the maximum, as std::clamp needs ordered bounds.
        title->size.x = scale > 1 ? std::min(design.x, size::TOP_BAR_TITLE_GROWN_WIDTH) : design.x;
        title->size.y = std::clamp(label->fontSize * scale + size::TOP_BAR_TITLE_MARGIN, design.y,
                                   size::TOP_BAR_TITLE_MAX_HEIGHT);
    };
    return title;
}

void KeepSideInsetInLandscape(Ui item) {
    item.Landscape([](engine::Rect visible, engine::Placement p) {
        // The inset is measured from the nearer side and applied to the wider window. If the
        // canvas were 1000 wide, an item at x = 400 would have an inset of 100, and in a window
        // 1800 wide it would move to 800. An item at x = 0 counts as right-hand and would leave
        // the middle, so this is only for items at the sides.
        const float inset = engine::CANVAS_WIDTH / 2 - std::fabs(p.position.x);
        const float x = visible.w / 2 - inset;
        return engine::Placement{{p.position.x < 0 ? -x : x, p.position.y}, p.size};
    });
}

Ui RubyBalance(Ui parent, float y) {
    namespace size = theme::size;
    Ui balance = parent.Child("RubyBalance");
    balance.At(engine::CANVAS_WIDTH / 2 - size::BALANCE_INSET, y).Size(size::BALANCE_PILL_SIZE);
    balance
        .Fill(theme::color::BALANCE_PILL, engine::ShapeKind::RoundedRect,
              size::BALANCE_PILL_SIZE.y / 2)
        .raycastTarget = false;
    balance.Child("Ruby")
        .At(size::BALANCE_RUBY_X, 0)
        .Size(size::BALANCE_RUBY, size::BALANCE_RUBY)
        .Icon(engine::Icon::Ruby, theme::color::RUBY);
    Ui amount = balance.Child("Amount");
    amount.At(size::BALANCE_AMOUNT_X, 0).Size(size::BALANCE_AMOUNT_SIZE);
    // The "10" is only a starting text; the CurrencyBallance added to the same object looks after
    // the amount.
    amount.Label("10", size::BALANCE_FONT, theme::color::BALANCE_TEXT);
    amount.Add<game::CurrencyBallance>();
    return balance;
}

Ui ContinueButton(Ui parent, float x, float y) {
    namespace color = theme::color;
    namespace size = theme::size;
    Ui go = parent.Child("ButtonContinue");
    go.At(x, y).Size(size::CONTINUE_BUTTON);
    go.Fill(color::BUTTON, engine::ShapeKind::RoundedRect, size::BUTTON_RADIUS);
    go.Button();
    auto& button = go.Add<game::ButtonContinue>();
    // The names are added in the order of WORLD_NAMES, so the position in the list is the world's
    // index.
    for (const WorldNames& names : WORLD_NAMES)
        button.worldNames.emplace_back(names.world);
    const float w = size::CONTINUE_BUTTON.x - size::CONTINUE_TEXT_INSET;
    button.label = go.Child("Label")
                       .At(0, 26)
                       .Size(w, size::CONTINUE_LABEL_HEIGHT)
                       .Label("", size::CONTINUE_FONT, color::BUTTON_TEXT);
    auto& detail = go.Child("World")
                       .At(0, -36)
                       .Size(w, size::CONTINUE_DETAIL_HEIGHT)
                       .Label("", size::SMALL_FONT, color::BUTTON_TEXT);
    detail.weight = engine::FontWeight::Regular;
    button.detail = detail;
    return go;
}

engine::Vec2 LabelRoom(const engine::Text& text, float letterScale, float width) {
    const float size = text.fontSize * letterScale;
    return {text.ExtentAt(size, width).width, text.HeightToHold(size, width)};
}

float GrownHeight(const engine::Text& text, float letterScale, float designHeight, float width) {
    // The design's spare room is its height less the font size, and it scales with the letters.
    // With a font of 40 in a box of 60 at scale 1.5, the room is 20 * 1.5 = 30; a text needing 70
    // then gets 100. The result is never below the design height.
    const float room = std::max(0.f, designHeight - text.fontSize) * letterScale;
    return std::max(designHeight, LabelRoom(text, letterScale, width).y + room);
}

float FitContinueButton(Ui go, float letterScale, float maxWidth) {
    namespace size = theme::size;
    auto* button = go.object().GetComponent<game::ButtonContinue>();
    engine::Text* label = button ? button->label.get() : nullptr;
    engine::Text* detail = button ? button->detail.get() : nullptr;
    // An object without a ButtonContinue or without both labels is left as it is, and its present
    // height is returned.
    if (!label || !detail) return go.object().size.y;
    // One line where it holds the label at the wanted size, else the level beneath.
    button->twoLines = false;
    // ShowWhere has to run after each change of twoLines, since the measurements below read the
    // text it writes. Starting from one line lets a button that was split earlier return to one
    // line when there is room again.
    button->ShowWhere();
    const bool twoLines = LabelRoom(*label, letterScale).x > maxWidth - size::CONTINUE_TEXT_INSET;
    if (twoLines) {
        button->twoLines = true;
        button->ShowWhere();
    }
    label->wrap = twoLines;
    const engine::Vec2 top = LabelRoom(*label, letterScale),
                       bottom = LabelRoom(*detail, letterScale);
    // The upper bound is raised to the design width where maxWidth is smaller, which keeps the
    // clamp's bounds in order; in that case the button is wider than maxWidth.
    const float width =
        std::clamp(std::max(top.x, bottom.x) + size::CONTINUE_TEXT_INSET, size::CONTINUE_BUTTON.x,
                   std::max(maxWidth, size::CONTINUE_BUTTON.x));
    const float labelHeight = GrownHeight(*label, letterScale, size::CONTINUE_LABEL_HEIGHT);
    const float detailHeight = GrownHeight(*detail, letterScale, size::CONTINUE_DETAIL_HEIGHT);
    // The design's margins: the label 24 px below the top, the world 21 px above the foot.
    const float height = 24 + labelHeight + detailHeight + 20;
    go.object().size = {width, height};
    label->gameObject().size = {width - size::CONTINUE_TEXT_INSET, labelHeight};
    // Positions count from the button's centre, so both labels have to be placed again whenever
    // the height changes.
    label->gameObject().localPosition.y = height / 2 - 24 - labelHeight / 2;
    detail->gameObject().size = {width - size::CONTINUE_TEXT_INSET, detailHeight};
    detail->gameObject().localPosition.y = -height / 2 + 21 + detailHeight / 2;
    return height;
}

Ui ProgressBar(Ui parent, const std::string& name, float x, float y, float width, int world) {
    namespace color = theme::color;
    namespace size = theme::size;
    Ui bar = parent.Child(name);
    bar.At(x, y).Size(width, size::PROGRESS_BAR_HEIGHT);
    // One segment a world across the game; one bar for a single world.
    const int first = world >= 0 ? world : 0;
    const int count = world >= 0 ? 1 : game::UtilsScript::NUM_WORLD;
    const float gap = count > 1 ? 8.f : 0.f;
    // The gaps are taken off before the width is shared out: 500 px for 5 worlds leaves 500 - 4 *
    // 8 = 468, or 93.6 px a segment.
    const float segment = (width - gap * float(count - 1)) / float(count);
    const float h = size::PROGRESS_BAR_HEIGHT, r = h / 2;
    for (int i = 0; i < count; ++i) {
        const int w = first + i;
        const float left = -width / 2 + float(i) * (segment + gap);
        Ui track = bar.Child("World_" + std::to_string(w));
        track.At(left + segment / 2, 0).Size(segment, h);
        track.Fill(color::PROGRESS_TRACK, engine::ShapeKind::RoundedRect, r).raycastTarget = false;
        const int in = game::LevelsIn(w), solved = game::LevelsSolvedIn(w);
        // An empty or untouched world shows only its track, and the division below never meets a
        // zero count.
        if (in <= 0 || solved <= 0) continue;
        // The fill is at least as wide as it is high, so its rounded ends stay whole. With a 90 px
        // segment 20 px high, 1 level of 100 would give 0.9 px and is drawn as 20.
        const float filled = std::max(h, segment * float(solved) / float(in));
        Ui fill = track.Child("Solved");
        // Shifting the centre by half the filled width keeps the fill's left end on the track's
        // left end.
        fill.At(-segment / 2 + filled / 2, 0).Size(filled, h);
        fill.Fill(color::PROGRESS_FILL, engine::ShapeKind::RoundedRect, r).raycastTarget = false;
    }
    return bar;
}

}  // namespace ww::scenes
