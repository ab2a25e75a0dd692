// The word board: one line of cells per answer of the level, in one to three columns sized
// to fit the board's rectangle; it judges every finished drag (found answer, answer already
// found, extra word, wrong word), reveals letters for rubies (the next letter, a letter the
// player chose, the first letter of every line) and keeps the progress of the player's
// furthest level. A paid letter and its debit are made in the same frame, so they are saved
// together. Too few rubies open the shop, which says how many are missing. One per gameplay
// scene, reached through `instance`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "game/board/AnswerCheck.h"
#include "game/board/GameLevelScript.h"

namespace ww::game {

class LineWordScript;
class TextPreviewScript;
class ComplimentScript;

class WordRegionScript : public engine::Component {
  public:
    static WordRegionScript* instance;

    // Set in the scene.
    engine::Ref<TextPreviewScript> textPreview;
    engine::Ref<ComplimentScript> compliment;

    std::vector<LineWordScript*> lines;  // children of the board, alive as long as it is
    std::vector<std::string> validWords;
    std::shared_ptr<const GameLevelScript> gameLevel;
    int numWords = 0;
    int numCol = 0;
    int numRow = 0;
    float cellSize = 0;
    float startFirstColX = 0;
    bool hasLongLine = false;
    // The scene stretches the board over a phone's height beyond 9:16: rows that the width
    // bounds keep the spacing they have at 9:16 there, centred in the taller board.
    bool growsOnTallWindow = false;
    // The board's layout rectangle, read when it is created; lines are placed from its
    // bottom-left corner whatever the pivot.
    engine::Rect rt;

    // Bound by the scene. A valid word that is not an answer goes to onExtraWord as spelled
    // (upper case); onComplete runs when the last unsolved line becomes solved and may run again
    // later, so the receiver ends the level only once. Unbound hooks do nothing.
    std::function<void(const std::string&)> onExtraWord;
    // Whether a valid word was found before in this level (the extra-word counter knows);
    // unbound: never. Only the outcome CheckAnswer reports depends on it.
    std::function<bool(const std::string&)> isExtraWordFound;
    std::function<void()> onComplete;
    // A hint (the hint button, a tapped cell, the first letters) revealed a letter of the
    // line at this index (from 0), after paying for it; once per line.
    engine::Event<int> onHintRevealed;
    // After every (re)build of the lines (a load, a re-layout).
    std::function<void()> onLinesBuilt;
    // Says why a press bought nothing (the scene shakes the button and shows a toast);
    // unbound: silent.
    std::function<void(const std::string&)> onRefused;
    std::string firstLettersShownText;  // the refusal when every line shows its first letter

    // After a resume the board re-reads its saved progress this much later, so it sees the
    // letters the reminder gifts wrote into it whichever resume handler runs first.
    static constexpr float UPDATE_BOARD_DELAY = 0.5f;
    // Boards of at least this many lines earn a compliment when completed.
    static constexpr int COMPLIMENT_MIN_LINES = 6;
    // No word of the game is shorter; a shorter string is "too short" rather than unknown.
    static constexpr int MIN_WORD_LENGTH = 3;

    // Builds one line per answer, re-applies the saved progress that fits and drops the rest.
    // A null record (missing or damaged) or one without answers is logged and leaves the
    // board empty.
    void Load(std::shared_ptr<const GameLevelScript> level);
    void SetLinesPosition();
    // Lays the same lines out again in the board's current rectangle (the window turned),
    // keeping every letter they show; saves and completes nothing.
    void Relayout();
    // Judges a finished word and says what it made of it, for the feedback beyond the
    // preview's colours.
    AnswerCheck CheckAnswer(const std::string& checkWord);
    void CheckGameComplete();
    void HintClick();
    // Reveals that very cell for HINT_COST, or opens the shop; false when nothing was bought
    // (a solved line, a cell already shown, too few rubies).
    bool RevealCell(LineWordScript& line, int cellIndex);
    // Reveals the first letter (in hint order) of every unsolved line for FIRST_LETTERS_COST;
    // refused with `firstLettersShownText` when each already shows it.
    void FirstLettersClick();
    // Debits `cost` for a hint that reveals no letter (a clue) and counts it, or opens the
    // shop; false when nothing was paid.
    bool PayForClue(int cost);
    void SaveLevelProgress();
    std::vector<std::string> GetLevelProgress() const;
    void ClearLevelProgress();
    static bool CheckLevelProgress(const std::vector<std::string>& levelProgress,
                                   const std::vector<std::string>& wordList);
    void UpdateBoard();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void RaiseHintRevealed(const LineWordScript& line);
    // True when the balance covers `cost`; otherwise the shop opens with what is missing.
    bool CanPay(int cost);
    // The debit, counted as one hint used.
    void Charge(int cost);
    // The debit of letters just revealed, then the completion check.
    void PayForLetters(int cost);
    void Refuse(const std::string& reason);
    // `kept` (the lines' own progress) instead of the saved progress, for a re-layout.
    void LoadBoard(std::shared_ptr<const GameLevelScript> level,
                   const std::vector<std::string>* kept);
};

}  // namespace ww::game
