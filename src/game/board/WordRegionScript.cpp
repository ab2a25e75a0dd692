/*
 * Builds the board of answer lines for a level, judges the words the player forms and sells hints
 * that reveal letters. LoadBoard sizes the cells from the answers, creates the lines and restores
 * their progress; SetLinesPosition then places them. Finds and paid reveals both end in
 * CheckGameComplete, which saves the lines' state and, once all are shown, clears it and calls
 * onComplete. Because that save reads the lines, letters must be revealed before it runs. Progress
 * goes to the daily puzzle's store or to the main game's single slot, and replays of older levels
 * touch neither.
 */
#include "game/board/WordRegionScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Ascii.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/OrientationLayout.h"
#include "framework/CUtils.h"
#include "framework/ConfigController.h"
#include "framework/DialogController.h"
#include "framework/MonoUtilsScript.h"
#include "framework/Sound.h"
#include "framework/Timer.h"
#include "game/board/CellScript.h"
#include "game/board/ComplimentScript.h"
#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/LineWordScript.h"
#include "game/daily/DailyPuzzle.h"
#include "game/definitions/WordBookRecorder.h"
#include "game/navigation/ShopDialog.h"
#include "game/rewards/CurrencyController.h"
#include "game/stats/Statistics.h"
#include "game/wheel/TextPreviewScript.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::game {

using engine::Log;
using storage::Prefs;

WordRegionScript* WordRegionScript::instance = nullptr;

namespace {

// Gaps are fractions of a cell, so a cell's size is the available length divided by the number of
// cells plus their gaps.
constexpr float CELL_GAP = ConstScript::CELL_GAP_COEF;
constexpr float COL_GAP = ConstScript::COL_GAP_COEF;

std::vector<std::string> SplitList(const std::string& values) {
    return framework::CUtils::BuildListFromString<std::string>(values, '|').value_or({});
}

// Saved main-game progress has no address of its own, so this test keeps a replayed level from
// reading, overwriting or deleting the progress of the level the player has reached.
bool IsPlayingLastLevel() {
    return Prefs::IsLastLevel(GameStateScript::currentWorld, GameStateScript::currentSubWorld,
                              GameStateScript::currentLevel);
}

}  // namespace

void WordRegionScript::Awake() {
    instance = this;
    rt = gameObject().rect();
}

void WordRegionScript::OnDestroy() {
    // A newer board may already have registered itself; only the current holder clears the
    // pointer.
    if (instance == this) instance = nullptr;
}

void WordRegionScript::Load(std::shared_ptr<const GameLevelScript> level) {
    LoadBoard(std::move(level), nullptr);
}

// Rebuilds the whole board for the current rect. The snapshot is taken first because LoadBoard
// destroys the lines. Pointers to lines held elsewhere do not survive this call.
void WordRegionScript::Relayout() {
    rt = gameObject().rect();
    if (!gameLevel || lines.empty()) return;
    // What the lines show now, also on a level whose progress is not saved (a replay).
    std::vector<std::string> shown;
    for (const auto* line : lines)
        shown.push_back(line->GetProgress());
    LoadBoard(gameLevel, &shown);
}

// With kept null the saved progress is read and checked. With kept given, those entries come from
// the same record's lines, so they are applied unchecked and completion is not reported again.
void WordRegionScript::LoadBoard(std::shared_ptr<const GameLevelScript> level,
                                 const std::vector<std::string>* kept) {
    // A second Load replaces the board rather than stacking lines on it.
    for (auto* line : lines)
        line->gameObject().Destroy();
    // The old state is cleared before the early returns below, so a missing or empty record leaves
    // an empty board and no stale sizes.
    lines.clear();
    validWords.clear();
    numWords = numCol = numRow = 0;
    cellSize = startFirstColX = 0;
    hasLongLine = false;

    gameLevel = std::move(level);
    if (!gameLevel) {
        Log::Error("WordRegionScript: no level record to show; the board stays empty");
        return;
    }
    std::vector<std::string> answers = SplitList(gameLevel->answers);
    validWords = SplitList(gameLevel->validWords);
    if (answers.empty()) {
        Log::Error("WordRegionScript: the level record has no answers; the board stays empty");
        return;
    }

    const int n = int(answers.size());
    numWords = n;
    numCol = n <= 4 ? 1 : n <= 10 ? 2 : 3;
    // Rounds up so that the last column may be short: 7 answers give 2 columns and 4 rows, filled
    // 4 and 3; 11 answers give 3 columns, filled 4, 4 and 3.
    numRow = (n + numCol - 1) / numCol;

    // The letters of the lines that set the width: each column is as wide as its bottom line.
    int letterSum = 0;
    // Full columns end at index k * numRow - 1, and a short last column ends at the last answer.
    // For 7 answers in 4 rows these are answers 3 and 6. The layout relies on the record's order
    // putting a column's longest answer at its bottom.
    for (int k = 1; k * numRow <= n; ++k)
        letterSum += int(answers[size_t(k * numRow - 1)].size());
    if (n % numCol != 0) letterSum += int(answers.back().size());
    const float S = float(letterSum);
    const float W = rt.w;
    const float H = rt.h;
    const float rows = float(numRow);

    if (numCol > 1) {
        // A line of L letters has L - 1 gaps, so the columns together have S - numCol. Bottom
        // lines of 4 and 5 letters make 9 cells, 7 cell gaps and 1 column gap.
        float boardCells = float(numCol - 1) * COL_GAP + (S - float(numCol)) * CELL_GAP + S;
        cellSize = W / boardCells;
        // Height needs a gap above, below and between the rows. When it is the tighter limit, the
        // columns no longer fill the width and startFirstColX centres them.
        float heightLimit = H / ((rows + 1) * CELL_GAP + rows);
        if (heightLimit < cellSize) {
            cellSize = heightLimit;
            startFirstColX = (W - boardCells * cellSize) * 0.5f;
        }
    } else {
        // A single column is sized by height first, with a COL_GAP margin at top and bottom. If
        // its last line would then be too wide, the width decides and hasLongLine tells
        // SetLinesPosition that there is height to spare.
        cellSize = H / ((rows - 1) * CELL_GAP + rows + 2 * COL_GAP);
        float widthLimit = W / ((S - 1) * CELL_GAP + S);
        if (widthLimit < cellSize) {
            hasLongLine = true;
            cellSize = widthLimit;
        }
    }

    std::vector<std::string> progress = kept ? *kept : GetLevelProgress();
    // Entries are applied by index, so progress of another shape would mark the wrong letters; it
    // is deleted as well, or the same error would return on the next load.
    if (!kept && !progress.empty() && !CheckLevelProgress(progress, answers)) {
        Log::Error("WordRegionScript: the saved progress of this level does not fit its " +
                   std::to_string(n) + " answers; it is dropped and the board starts empty");
        ClearLevelProgress();
        progress.clear();
    }

    auto* utils = framework::MonoUtilsScript::instance;
    if (!utils || !utils->lineWord)
        Log::Error("WordRegionScript: no line template in the scene; the lines are bare");
    const bool rtl = framework::ConfigController::Config().isWordRightToLeft;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& object =
            engine().Instantiate(utils ? utils->lineWord : engine::Template{},
                                 "Line" + std::to_string(i), &gameObject());
        auto* line = object.GetComponent<LineWordScript>();
        // A line is created even without a template, so lines keeps one entry per answer and the
        // indexes into answers and progress stay aligned.
        if (!line) line = &object.AddComponent<LineWordScript>();
        // The wheel shows its letters upper-cased by the same rule; answers match them byte for
        // byte.
        line->answer = engine::ascii::Upper(answers[size_t(i)]);
        // SetLineWidth and Build are not handed the answer or the cell size, so both are set on
        // the line first; progress follows once Build has run.
        line->cellSize = cellSize;
        line->SetLineWidth();
        line->Build(rtl);
        if (!progress.empty()) line->SetProgress(progress[size_t(i)]);
        object.localScale = {1, 1, 1};
        object.localPosition = {0, 0, 0};
        lines.push_back(line);
    }
    // Needs the complete list, since each column's start depends on the width of the previous
    // column's bottom line. Listeners of onLinesBuilt therefore find the lines in place, and hear
    // of them before any completion.
    SetLinesPosition();
    if (onLinesBuilt) onLinesBuilt();
    // Gifts may have revealed the last hidden letters while the player was away.
    if (!kept && !progress.empty()) CheckGameComplete();
}

// Converts list order to places: the first line is at the top of the first column, and y grows
// upwards from the rect's lower edge.
void WordRegionScript::SetLinesPosition() {
    const float W = rt.w;
    const float H = rt.h;
    const float c = cellSize;
    const float rows = float(numRow);
    auto place = [&](LineWordScript& line, float x, float y) {
        line.gameObject().localPosition = {rt.x + x, rt.y + y, 0};
    };

    if (numCol > 1) {
        std::vector<float> colX(size_t(numCol), startFirstColX);
        for (int col = 1; col < numCol; ++col) {
            size_t bottom = size_t(col * numRow - 1);
            colX[size_t(col)] = colX[size_t(col - 1)] + lines[bottom]->lineWidth + COL_GAP * c;
        }
        // Spare height is shared among rows + 1 gaps up to a maximum; what remains beyond it is
        // split evenly above and below the block.
        const float gap = std::min((H - c * rows) / (rows + 1), ConstScript::ROW_GAP_MAX_COEF * c);
        const float bottom = (H - c * rows - gap * (rows - 1)) * 0.5f;
        for (int i = 0; i < int(lines.size()); ++i) {
            int col = i / numRow;
            int fromBottom = numRow - 1 - (i - col * numRow);
            place(*lines[size_t(i)], colX[size_t(col)], bottom + (c + gap) * float(fromBottom));
        }
        return;
    }
    const float added =
        growsOnTallWindow ? engine::TallExtra(engine().camera().VisibleCanvas()) : 0.f;
    for (int i = 0; i < int(lines.size()); ++i) {
        LineWordScript& line = *lines[size_t(i)];
        float fromBottom = float(numRow - 1 - i);
        float x = W * 0.5f - line.lineWidth * 0.5f;
        float y;
        if (hasLongLine) {
            float gap = (H - c * rows) / (rows + 1);
            y = gap + (c + gap) * fromBottom;
            // On a tall window the gaps are worked out without the added height, so the rows stay
            // together and the block is centred in the full rect. The gap never goes below 0,
            // which would overlap the rows.
            if (added > 0) {
                gap = std::max(0.f, (H - added - c * rows) / (rows + 1));
                y = (H - c * rows - gap * (rows - 1)) * 0.5f + (c + gap) * fromBottom;
            }
        } else {
            // Uses the same margin and row pitch as the height formula in LoadBoard; the two must
            // change together.
            y = COL_GAP * c + (1 + CELL_GAP) * c * fromBottom;
        }
        place(line, x, y);
    }
}

// Expects the word in upper case, as the answers are stored; only the extra-word lookup lowers it.
// Unsolved answers come first, then solved ones, then the extra words, so a word in both lists
// counts as an answer.
AnswerCheck WordRegionScript::CheckAnswer(const std::string& checkWord) {
    AnswerCheck check;
    // A record may repeat an answer: each find fills the first of its lines still unsolved.
    auto matches = [&](const LineWordScript* l) { return l->answer == checkWord; };
    auto found = std::find_if(lines.begin(), lines.end(),
                              [&](const LineWordScript* l) { return matches(l) && !l->isShown; });
    if (found == lines.end()) found = std::find_if(lines.begin(), lines.end(), matches);
    if (found == lines.end()) {
        if (std::find(validWords.begin(), validWords.end(), engine::ascii::Lower(checkWord)) !=
            validWords.end()) {
            // Asked before onExtraWord passes the word on, so this find cannot count as its own
            // repeat.
            bool again = isExtraWordFound && isExtraWordFound(checkWord);
            check.outcome = again ? AnswerOutcome::ExtraWordAgain : AnswerOutcome::ExtraWord;
            if (textPreview) textPreview->SetValidColor();
            if (onExtraWord) onExtraWord(checkWord);
        } else {
            check.outcome = checkWord.empty() ? AnswerOutcome::Nothing
                            : int(checkWord.size()) < MIN_WORD_LENGTH
                                ? AnswerOutcome::TooShort
                                : AnswerOutcome::NotInWordList;
            if (textPreview) textPreview->SetWrongColor();
        }
    } else if (LineWordScript* line = *found; line->isShown) {
        check = {AnswerOutcome::AlreadyFound, line};
        if (textPreview) textPreview->SetExistColor();
        if (auto* sound = framework::Sound::instance) sound->Play(framework::Sound::Others::Again);
    } else {
        check = {AnswerOutcome::Answer, line};
        if (textPreview) textPreview->SetAnswerColor();
        // The line is shown before CheckGameComplete, which saves and tests the lines as they
        // stand.
        line->ShowAnswer();
        Statistics::Count(Statistics::Counter::WordsFound);
        WordBookRecorder::Record(line->answer, WordKind::Answer);
        CheckGameComplete();
        if (line == lines.back() && compliment) compliment->ShowRandom();
        if (auto* sound = framework::Sound::instance)
            sound->Play(framework::Sound::Others::Match, 1.0f);
    }
    if (textPreview) textPreview->FadeOut();
    return check;
}

// Called after any change to the lines. The save comes first so that an unfinished board is kept
// too.
void WordRegionScript::CheckGameComplete() {
    SaveLevelProgress();
    // An empty board (a missing record) has nothing to complete.
    if (lines.empty()) return;
    if (std::any_of(lines.begin(), lines.end(),
                    [](const LineWordScript* l) { return !l->isShown; }))
        return;
    // Must come before onComplete: that leads to the unlock being recorded, after which this level
    // may no longer pass IsPlayingLastLevel and its finished progress would stay in the store.
    ClearLevelProgress();
    if (onComplete) onComplete();
    if (int(lines.size()) >= COMPLIMENT_MIN_LINES && compliment) compliment->ShowRandom();
}

void WordRegionScript::HintClick() {
    bool revealed = false;
    const int balance = CurrencyController::GetBalance();
    if (balance >= ConstScript::HINT_COST) {
        // A line whose letters were all revealed another way is solved on the way: the hint
        // goes on to the next one, and only a revealed letter is paid for.
        bool solvedOnTheWay = false;
        int hinted = 0;
        for (; hinted < int(lines.size()); ++hinted) {
            if (lines[size_t(hinted)]->isShown) continue;
            if ((revealed = lines[size_t(hinted)]->ShowHint())) break;
            solvedOnTheWay = true;
        }
        if (revealed) {
            PayForLetters(ConstScript::HINT_COST);
            onHintRevealed.Invoke(hinted);
        } else if (solvedOnTheWay) {
            // Nothing was revealed, so nothing is charged, but lines that just became solved may
            // finish the board.
            CheckGameComplete();
        }
    } else {
        // Called only to open the shop; the balance is already known to be too low.
        CanPay(ConstScript::HINT_COST);
    }
    if (auto* sound = framework::Sound::instance) {
        sound->PlayButton(framework::Sound::Button::Default);
        if (revealed) sound->Play(framework::Sound::Others::Hint);
    }
}

// Returns true only if the letter was revealed and paid for. A solved line, an index out of range
// or a letter already shown is turned down before any sound or payment, and a low balance opens
// the shop instead.
bool WordRegionScript::RevealCell(LineWordScript& line, int cellIndex) {
    if (line.isShown || cellIndex < 0 || cellIndex >= int(line.cells.size()) ||
        line.cells[size_t(cellIndex)]->isShown)
        return false;
    auto* sound = framework::Sound::instance;
    if (sound) sound->PlayButton(framework::Sound::Button::Default);
    if (!CanPay(ConstScript::HINT_COST)) return false;
    // The letter is shown before payment because PayForLetters also saves the board and checks for
    // its end.
    line.ShowCell(cellIndex);
    PayForLetters(ConstScript::HINT_COST);
    RaiseHintRevealed(line);
    if (sound) sound->Play(framework::Sound::Others::Hint);
    return true;
}

// One fixed price covers every line whose first hint letter is still hidden, be it one line or
// all. The list is gathered up front, so a board with none left costs nothing and gives the
// reason.
void WordRegionScript::FirstLettersClick() {
    std::vector<LineWordScript*> missing;
    for (auto* line : lines)
        if (!line->isShown && !line->cells.empty() &&
            !line->cells[size_t(line->FirstInHintOrder())]->isShown)
            missing.push_back(line);
    auto* sound = framework::Sound::instance;
    if (sound) sound->PlayButton(framework::Sound::Button::Default);
    if (missing.empty()) {
        Refuse(firstLettersShownText);
        return;
    }
    if (!CanPay(ConstScript::FIRST_LETTERS_COST)) return;
    // All letters are shown before the one payment, so a single save holds them all.
    for (auto* line : missing)
        line->ShowCell(line->FirstInHintOrder());
    PayForLetters(ConstScript::FIRST_LETTERS_COST);
    for (auto* line : missing)
        RaiseHintRevealed(*line);
    if (sound) sound->Play(framework::Sound::Others::Hint);
}

// Only checks; nothing is debited here. On a shortage it opens the shop in place of the current
// dialog: a cost of 5 with 3 rubies reports 2 missing.
bool WordRegionScript::CanPay(int cost) {
    const int balance = CurrencyController::GetBalance();
    if (balance >= cost) return true;
    if (auto* dialogs = framework::DialogController::instance) {
        // The shop says why it opened: how many rubies the hint still needs.
        if (auto* shop = dynamic_cast<ShopDialog*>(dialogs->ShowDialog(
                framework::DialogType::Shop, framework::DialogShow::REPLACE_CURRENT)))
            shop->ShowMissing(cost, cost - balance);
    } else {
        Log::Error("WordRegionScript: no dialog manager to open the shop");
    }
    return false;
}

// For purchases that reveal no letters: the board is unchanged, so there is no save or completion
// check.
bool WordRegionScript::PayForClue(int cost) {
    if (!CanPay(cost)) return false;
    Charge(cost);
    return true;
}

// Does not check the balance itself, so callers must do so first. Each call counts as one hint for
// the board in play, however many letters it paid for.
void WordRegionScript::Charge(int cost) {
    CurrencyController::DebitBalance(cost, RubyReason::Hint);
    BoardAddress board = DailyPuzzle::CurrentBoard();
    Prefs::AddToNumHint(board.world, board.subWorld, board.level);
    Statistics::Count(Statistics::Counter::HintsUsed);
}

void WordRegionScript::PayForLetters(int cost) {
    Charge(cost);
    CheckGameComplete();
}

// Turns the line into its index on the board, which is what listeners receive; a line that is no
// longer there raises nothing.
void WordRegionScript::RaiseHintRevealed(const LineWordScript& line) {
    const auto at = std::find(lines.begin(), lines.end(), &line);
    if (at != lines.end()) onHintRevealed.Invoke(int(at - lines.begin()));
}

void WordRegionScript::Refuse(const std::string& reason) {
    if (onRefused && !reason.empty()) onRefused(reason);
}

// Writes one entry per line in board order, the shape CheckLevelProgress later expects.
void WordRegionScript::SaveLevelProgress() {
    if (!GameStateScript::dailyDay && !IsPlayingLastLevel()) return;
    std::vector<std::string> progress;
    progress.reserve(lines.size());
    for (const auto* line : lines)
        progress.push_back(line->GetProgress());
    // The store refuses an empty array, which only an empty board makes: nothing to keep.
    if (progress.empty()) return;
    if (auto day = GameStateScript::dailyDay)
        DailyPuzzle::SaveProgress(*day, progress);
    else
        Prefs::levelProgress(progress);
}

// An empty result means there is nothing to restore, whether because nothing is saved or because
// this is a replay.
std::vector<std::string> WordRegionScript::GetLevelProgress() const {
    if (auto day = GameStateScript::dailyDay) return DailyPuzzle::GetProgress(*day);
    if (!IsPlayingLastLevel()) return {};
    return Prefs::levelProgress();
}

void WordRegionScript::ClearLevelProgress() {
    if (GameStateScript::dailyDay)
        DailyPuzzle::ClearProgress();
    else if (IsPlayingLastLevel())
        storage::CSecurePrefs::DeleteKey(Prefs::LEVEL_PROGRESS);
}

// Compares shape only: answers of 3 and 4 letters accept exactly two entries of 3 and 4
// characters, in that order. It cannot tell two levels of the same shape apart.
bool WordRegionScript::CheckLevelProgress(const std::vector<std::string>& levelProgress,
                                          const std::vector<std::string>& wordList) {
    if (levelProgress.size() != wordList.size()) return false;
    for (size_t i = 0; i < wordList.size(); ++i)
        if (levelProgress[i].size() != wordList[i].size()) return false;
    return true;
}

// Applies progress that changed in the store while the app was away, then checks for completion,
// since those letters may have solved the last line.
void WordRegionScript::UpdateBoard() {
    std::vector<std::string> progress = GetLevelProgress();
    if (progress.empty()) return;
    // The writers keep the shape; anything else is left alone rather than misapplied or lost.
    std::vector<std::string> answers;
    for (const auto* line : lines)
        answers.push_back(line->answer);
    if (!CheckLevelProgress(progress, answers)) {
        Log::Error("WordRegionScript: the saved progress no longer fits the board; not applied");
        return;
    }
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->SetProgress(progress[i]);
    CheckGameComplete();
}

void WordRegionScript::OnApplicationPause(bool paused) {
    // Only the return to the app matters. The delay lets progress written just after the return be
    // picked up as well.
    if (paused) return;
    framework::Timer::Schedule(*this, UPDATE_BOARD_DELAY, [this] { UpdateBoard(); });
}

void WordRegionScript::DescribeFields(nlohmann::json& out) const {
    out["numWords"] = numWords;
    out["numCol"] = numCol;
    out["numRow"] = numRow;
    out["cellSize"] = cellSize;
    out["startFirstColX"] = startFirstColX;
    out["hasLongLine"] = hasLongLine;
    out["validWords"] = validWords;
}

}  // namespace ww::game
