/*
 * Lays out one answer as a row of cells and keeps track of which are revealed. `answer` and
 * `cellSize` must be set first, since both the width and the cells derive from them, and Build
 * must run before progress, hints or the answer can show. Each cell holds its own revealed flag;
 * the line's isShown sums them up and is updated by the methods that reveal.
 */
#include "game/board/LineWordScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/ConfigController.h"
#include "framework/MonoUtilsScript.h"
#include "game/board/CellScript.h"
#include "game/board/ConstScript.h"

namespace ww::game {

void LineWordScript::SetLineWidth() {
    float letters = float(answer.size());
    // Five letters at a cell size of 80 give 400 for the cells plus 4 gaps of 6.4, so 425.6.
    lineWidth = letters * cellSize + (letters - 1) * ConstScript::CELL_GAP_COEF * cellSize;
    gameObject().size = {lineWidth, cellSize};
}

// Meant to run once per line: the cells are appended to `cells`, which is not cleared first.
void LineWordScript::Build(bool rtl) {
    RTL = rtl;
    numLetters = int(answer.size());
    const float c = cellSize;
    auto* utils = framework::MonoUtilsScript::instance;
    if (!utils || !utils->cell)
        engine::Log::Error("LineWordScript: no cell template in the scene; the cells of \"" +
                           answer + "\" will show nothing");
    for (int i = 0; i < numLetters; ++i) {
        engine::GameObject& object = engine().Instantiate(
            utils ? utils->cell : engine::Template{}, "Cell" + std::to_string(i), &gameObject());
        auto* cell = object.GetComponent<CellScript>();
        if (!cell) cell = &object.AddComponent<CellScript>();
        cell->letter = std::string(1, answer[size_t(i)]);
        if (auto* label = cell->letterText.get()) {
            // The label is scaled with the cell, so a cell of 120 draws it at 1.5 times its
            // designed size.
            float s = c / DESIGN_CELL_SIZE;
            label->gameObject().localScale = {s, s, s};
            label->fontSize =
                framework::ConfigController::Config().CellMainSceneFontSizeOr(label->fontSize);
        }
        object.size = {c, c};
        object.localScale = {1, 1, 1};
        // Positions are cell centres, one cell and one gap apart: at size 80 they are 40, 126.4,
        // 212.8 and so on. The fifth stands at 385.6, and its right edge at 425.6 meets the line's
        // width.
        object.localPosition = {c * 0.5f + (ConstScript::CELL_GAP_COEF * c + c) * float(i),
                                c * 0.5f, 0};
        cells.push_back(cell);
    }
}

void LineWordScript::SetProgress(const std::string& progress) {
    // Assumes solved until a cell without a "1" proves otherwise. With four cells, "110" reveals
    // the first two; the "0" and the missing fourth character both leave the line unsolved.
    isShown = true;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i < progress.size() && progress[i] == '1') {
            cells[i]->isShown = true;
            cells[i]->ShowText();
        } else {
            isShown = false;
        }
    }
}

void LineWordScript::ShowAnswer() {
    isShown = true;
    // Every flag is set before the first flight, so progress read in this frame is already
    // complete and a hint asked for meanwhile finds no hidden cell.
    for (auto* cell : cells)
        cell->isShown = true;
    StartCoroutine(IEShowAnswer());
}

engine::Routine LineWordScript::IEShowAnswer() {
    const size_t n = cells.size();
    for (size_t k = 0; k < n; ++k) {
        // Right to left, the flights start at the last cell: with four cells the order is 3, 2, 1,
        // 0.
        CellScript* cell = cells[RTL ? n - 1 - k : k];
        cell->isShown = true;
        cell->Animate();
        co_await engine::WaitForSeconds{LETTER_INTERVAL};
    }
}

bool LineWordScript::ShowHint() {
    const int n = int(cells.size());
    for (int k = 0; k < n; ++k) {
        int i = RTL ? n - 1 - k : k;
        if (!cells[size_t(i)]->isShown) return ShowCell(i);
    }
    isShown = true;  // every letter was shown another way
    return false;
}

bool LineWordScript::ShowCell(int index) {
    if (index < 0 || index >= int(cells.size()) || cells[size_t(index)]->isShown) return false;
    cells[size_t(index)]->ShowHint();
    // Letters revealed by gifts, saved progress or the player's choice need not come in
    // reading order.
    isShown =
        std::all_of(cells.begin(), cells.end(), [](const CellScript* c) { return c->isShown; });
    return true;
}

std::string LineWordScript::GetProgress() const {
    // Written in cell order, leftmost first, whatever the reading direction, so SetProgress can
    // read it back as it stands.
    std::string progress;
    for (auto* cell : cells)
        progress += cell->isShown ? '1' : '0';
    return progress;
}

void LineWordScript::SetClued(bool clued) {
    isClued = clued;
    for (auto* cell : cells)
        cell->SetClued(clued);
}

void LineWordScript::DescribeFields(nlohmann::json& out) const {
    out["answer"] = answer;
    out["cellSize"] = cellSize;
    out["numLetters"] = numLetters;
    out["lineWidth"] = lineWidth;
    out["isShown"] = isShown;
    out["RTL"] = RTL;
    out["isClued"] = isClued;
}

}  // namespace ww::game
