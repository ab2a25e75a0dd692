// The word board: one line of cells per answer of the level, in one to three columns sized
// to fit the board's rectangle; it judges every finished drag (found answer, answer already
// found, extra word, wrong word), gives hints for rubies and keeps the progress of the
// player's furthest level. One per gameplay scene, reached through `instance`.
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
    // A hint revealed a letter of the line at this index (from 0), after paying for it.
    engine::Event<int> onHintRevealed;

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
    // `kept` (the lines' own progress) instead of the saved progress, for a re-layout.
    void LoadBoard(std::shared_ptr<const GameLevelScript> level,
                   const std::vector<std::string>* kept);
};

}  // namespace ww::game
