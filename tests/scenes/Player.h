// Plays the real game through the automation protocol as a player would: opens a level from
// the world and level selection, spells words by dragging across the wheel's letters, clicks
// buttons. Level content comes from the shipped catalogue, so the play-throughs follow it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {

struct Record {
    std::string word;
    std::vector<std::string> answers, validWords;
};

// The shipped record of a level ("World_w/SubWorld_s/Level_l").
Record LevelRecord(const Address& level);
// The number of levels of a sub-world in the shipped catalogue.
int LevelCount(int world, int subWorld);
std::string Upper(std::string text);

// The first-level tests' view of the wheel: each letter's window centre, by letter (a wheel
// with a letter twice keeps one of them), and a drag across the letters of a word.
std::map<char, std::vector<double>> WheelLetters(GameProcess& game);
nlohmann::json DragLetters(GameProcess& game, const std::map<char, std::vector<double>>& letters,
                           const std::string& word);

class Player {
  public:
    explicit Player(GameProcess& game) : game_(game) {}

    // From wherever the game is: the world selection (paged to the level's world), its
    // sub-world, the level's button; closes the first level's how-to-play. False (with a
    // test failure) when a step did not lead on.
    bool OpenLevel(const Address& level);
    // The wheel's letters on screen with their window centres.
    std::vector<std::pair<char, std::array<double, 2>>> Letters();
    using Letter = std::pair<char, std::array<double, 2>>;
    // Drags across the letters of `word` (each wheel letter used once); with `letters` from
    // an earlier Letters() when the wheel has not moved since, which saves a state call.
    void Spell(const std::string& word, const std::vector<Letter>* letters = nullptr);
    void Click(const std::string& name);
    void StepFrames(int frames);
    // The answers whose lines the board shows as solved.
    std::vector<std::string> SolvedLines();
    std::string DialogInFront();

  private:
    GameProcess& game_;
};

}  // namespace ww::test
