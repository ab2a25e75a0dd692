// Playing through the automation protocol with nothing but `key` and `step`, as a player
// without a pointer does; the answers come from the shipped catalogue.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace ww::test {

inline std::vector<std::string> Answers(const std::string& path) {
    std::ifstream in(WW_TEST_ASSETS_DIR "/levels.json");
    nlohmann::json catalogue = nlohmann::json::parse(in);
    std::vector<std::string> out;
    std::string list = catalogue.at(path).at("answers").get<std::string>();
    for (size_t start = 0; start <= list.size();) {
        size_t bar = list.find('|', start);
        if (bar == std::string::npos) bar = list.size();
        if (bar > start) out.push_back(list.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}

class KeyboardPlay {
  public:
    explicit KeyboardPlay(GameProcess& game) : game_(game) {}

    nlohmann::json Key(const std::string& key) {
        nlohmann::json a = game_.SendJson({{"cmd", "key"}, {"key", key}});
        EXPECT_EQ(a["ok"], true) << key << ": " << a.dump();
        return a;
    }
    void Step(int frames) { game_.SendJson({{"cmd", "step"}, {"frames", frames}}); }
    nlohmann::json State() { return game_.Send(R"({"cmd":"state"})"); }
    std::string Focused() { return ComponentOf(State(), "KeyboardFocus").value("focused", ""); }

    // Tab until the ring is on `name`; false when a whole round did not reach it.
    bool FocusOn(const std::string& name) {
        for (int i = 0; i < 16; ++i) {
            if (Focused() == name) return true;
            Key("tab");
        }
        return Focused() == name;
    }
    void Press(const std::string& name) {
        ASSERT_TRUE(FocusOn(name)) << name << " never took the focus";
        Key("enter");
    }
    void Type(const std::string& word) {
        for (char c : word)
            Key(std::string(1, c));
        Key("enter");
        Step(40);
    }
    std::string Dialog() {
        nlohmann::json controller = ComponentOf(State(), "DialogController");
        return controller.is_null() ? "" : controller.value("current", "");
    }

  private:
    GameProcess& game_;
};

}  // namespace ww::test
