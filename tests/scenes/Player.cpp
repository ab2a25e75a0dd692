/*
 * Plays the game for the scene tests and tells them what a level holds. Level data comes from the
 * catalogue in levels.json, read once and kept, while everything about the running game is asked
 * for anew through the automation protocol. A typical path opens a level from the world selection,
 * reads the centres of the wheel's letters, drags through them to spell a word, steps some frames
 * and then looks at the solved lines or the dialog in front. Positions hold only as long as the
 * wheel stays as it was, so they need reading again after a shuffle.
 */
#include "Player.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>

namespace ww::test {

using nlohmann::json;

namespace {

// The bar added at the end flushes the last item, and empty items are dropped: "act||cat" gives
// two words, an empty list none.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    std::string item;
    for (char c : list + "|") {
        if (c != '|') {
            item += c;
        } else if (!item.empty()) {
            out.push_back(item);
            item.clear();
        }
    }
    return out;
}

// Parsed on the first call and kept for the life of the process, so references into it stay valid.
// A file that cannot be read makes the parse throw.
const json& Catalogue() {
    static const json levels = [] {
        std::ifstream in(std::string(WW_TEST_ASSETS_DIR) + "/levels.json");
        return json::parse(in);
    }();
    return levels;
}

std::string Path(int world, int subWorld, int level) {
    return "World_" + std::to_string(world) + "/SubWorld_" + std::to_string(subWorld) + "/Level_" +
           std::to_string(level);
}

}  // namespace

// The address is world, sub-world and level, each from 0; one that is not in the catalogue throws.
Record LevelRecord(const Address& a) {
    const json& r = Catalogue().at(Path(a[0], a[1], a[2]));
    return {r["word"].get<std::string>(), Split(r["answers"].get<std::string>()),
            Split(r["validWords"].get<std::string>())};
}

// Counts upwards from level 0 and stops at the first missing key, so levels must be numbered
// without gaps. An unknown sub-world has 0.
int LevelCount(int world, int subWorld) {
    int n = 0;
    while (Catalogue().contains(Path(world, subWorld, n)))
        ++n;
    return n;
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Maps each letter to the centre of its rectangle: x 100 with width 40 gives 120. A letter that
// occurs twice on the wheel keeps only its last position; Letters() keeps both.
std::map<char, std::vector<double>> WheelLetters(GameProcess& game) {
    std::map<char, std::vector<double>> out;
    json found = game.Send(R"({"cmd":"find","name":"CenterPoint/Letter"})");
    for (auto& o : found["objects"]) {
        std::string text = o.value("text", "");
        if (text.size() != 1) continue;
        auto rect = o["rect"];
        out[text[0]] = {rect[0].get<double>() + rect[2].get<double>() / 2,
                        rect[1].get<double>() + rect[3].get<double>() / 2};
    }
    return out;
}

// Each letter must be in the map, or at() throws. A repeated letter drags to the same point again,
// which PlayLevelTest uses for a word that is no answer.
json DragLetters(GameProcess& game, const std::map<char, std::vector<double>>& letters,
                 const std::string& word) {
    json points = json::array();
    for (char c : word)
        points.push_back(letters.at(c));
    return game.SendJson({{"cmd", "drag"}, {"points", points}, {"frames_per_point", 4}});
}

// Takes the player's way from the world selection to gameplay. A failure is recorded and gives
// false, so the caller must stop by itself. The sub-world and the level must be unlocked: a locked
// entry accepts the click but leaves the scene unchanged.
bool Player::OpenLevel(const Address& level) {
    if (game_.Send(R"({"cmd":"scene","index":1})")["scene"] != 1) {
        ADD_FAILURE() << "no world selection";
        return false;
    }
    // The entry of the level's sub-world, brought on screen with the page arrows.
    const int entry = level[0] * 5 + level[1];
    // With five entries to a world, address {2, 3, 0} is entry 13, reached after two page turns.
    // Twelve rounds are enough for ten pages and keep a missing entry from looping forever.
    for (int page = 0; page < 12; ++page) {
        json found = game_.Send(R"({"cmd":"find","name":"WorldItem"})")["objects"];
        if (entry < int(found.size())) {
            auto rect = found[size_t(entry)]["rect"];
            double x = rect[0].get<double>() + rect[2].get<double>() / 2;
            if (x > 0 && x < 540) break;
        }
        game_.Send(R"({"cmd":"click","name":"ButtonNextWorld"})");
        game_.Send(R"({"cmd":"step","frames":30})");
    }
    // At large letters the page is taller than its view: dragged up until the entry shows.
    for (int drag = 0; drag < 6; ++drag) {
        auto view = game_.Send(R"({"cmd":"find","name":"MainUI"})")["objects"][0]["rect"];
        auto rect =
            game_.Send(R"({"cmd":"find","name":"WorldItem"})")["objects"][size_t(entry)]["rect"];
        const double viewBottom = view[1].get<double>() + view[3].get<double>();
        // The entry's bottom edge must lie inside the view before it is clicked. Both rectangles
        // are measured again each round, because every drag of 200 upwards moves the page.
        if (rect[1].get<double>() + rect[3].get<double>() <= viewBottom) break;
        const double x = view[0].get<double>() + view[2].get<double>() / 2;
        game_.SendJson(
            {{"cmd", "drag"},
             {"points", {{x, viewBottom - 20}, {x, viewBottom - 120}, {x, viewBottom - 220}}}});
        game_.Send(R"({"cmd":"step","frames":40})");
    }
    // The order counts: the click comes first, and only an accepted one is given its 40 frames to
    // change the scene.
    if (game_.SendJson({{"cmd", "click"}, {"name", "WorldItem"}, {"index", entry}})["ok"] != true ||
        game_.Send(R"({"cmd":"step","frames":40})")["scene"] != 2) {
        ADD_FAILURE() << "sub-world " << level[0] << "/" << level[1] << " did not open";
        return false;
    }
    if (game_.SendJson({{"cmd", "click"}, {"name", "LevelButton"}, {"index", level[2]}})["ok"] !=
            true ||
        game_.Send(R"({"cmd":"step","frames":40})")["scene"] != 3) {
        ADD_FAILURE() << "level " << level[2] << " did not open";
        return false;
    }
    // Scene 3 only says that gameplay is open; the controller tells which level it shows.
    json controller = ComponentOf(game_.Send(R"({"cmd":"state"})"), "MainControllerScript");
    if (controller["world"] != level[0] || controller["subWorld"] != level[1] ||
        controller["level"] != level[2]) {
        ADD_FAILURE() << "another level opened: " << controller.dump();
        return false;
    }
    if (level == Address{0, 0, 0}) {  // the how-to-play dialog opens half a second in
        StepFrames(40);
        game_.Send(R"({"cmd":"key","key":"back"})");
        StepFrames(20);
    }
    return true;
}

// Unlike WheelLetters, this keeps repeated letters as separate entries, in tree order, which Spell
// needs for words with double letters.
std::vector<std::pair<char, std::array<double, 2>>> Player::Letters() {
    std::vector<std::pair<char, std::array<double, 2>>> out;
    json state = game_.Send(R"({"cmd":"state"})");
    for (auto& o : state["tree"]) {
        std::string path = o.value("path", "");
        std::string text = o.value("text", "");
        if (path.find("CenterPoint/") == std::string::npos || text.size() != 1) continue;
        auto r = o["rect"];
        out.push_back({text[0],
                       {r[0].get<double>() + r[2].get<double>() / 2,
                        r[1].get<double>() + r[3].get<double>() / 2}});
    }
    return out;
}

// Takes the first free wheel position for each letter and uses none twice: on O, T, O, T the word
// "toot" drags through 1, 0, 2, 3. Passing shown saves asking the game for the letters, but they
// must still be where they were. A failed assertion only leaves this method, so the caller runs
// on.
void Player::Spell(const std::string& word, const std::vector<Letter>* shown) {
    const std::vector<Letter> letters = shown ? *shown : Letters();
    std::set<size_t> used;
    json points = json::array();
    for (char c : Upper(word)) {
        size_t i = 0;
        while (i < letters.size() && (letters[i].first != c || used.count(i)))
            ++i;
        ASSERT_LT(i, letters.size()) << "no free " << c << " on the wheel for " << word;
        used.insert(i);
        points.push_back({letters[i].second[0], letters[i].second[1]});
    }
    ASSERT_EQ(game_.SendJson({{"cmd", "drag"}, {"points", points}, {"frames_per_point", 3}})["ok"],
              true);
}

void Player::Click(const std::string& name) {
    ASSERT_EQ(game_.SendJson({{"cmd", "click"}, {"name", name}})["ok"], true) << name;
}

void Player::StepFrames(int frames) {
    if (frames > 0) game_.SendJson({{"cmd", "step"}, {"frames", frames}});
}

// Gives the answers in the order of the object tree, not in the order they were found.
std::vector<std::string> Player::SolvedLines() {
    std::vector<std::string> solved;
    json state = game_.Send(R"({"cmd":"state"})");
    for (auto& o : state["tree"]) {
        auto& c = o["components"];
        if (c.contains("LineWordScript") && c["LineWordScript"].value("isShown", false))
            solved.push_back(c["LineWordScript"].value("answer", ""));
    }
    return solved;
}

// An empty string stands both for no open dialog and for a scene without a DialogController.
std::string Player::DialogInFront() {
    json c = ComponentOf(game_.Send(R"({"cmd":"state"})"), "DialogController");
    return c.is_object() ? c.value("current", "") : "";
}

}  // namespace ww::test
