// Brings the player back after an absence. On every pause and at quit (the leave step) it
// schedules local notifications from one to thirty days ahead, two promising a letter of
// the level in progress and five promising a drawn ruby gift, and stamps the time of
// leaving ("out_game"). At start and on every resume (the return step, once per return) it
// gives what the notifications due by then promised, seen or not: letters revealed in the
// saved level progress, rubies credited with a toast; then it cancels what is still pending.
//
// The return step stamps "out_game" again, so one absence pays once even when the next leave
// step never ran (a crash or a kill); the leave step cancels what an earlier leave left
// pending, so only one set of promises is ever out. A damaged leave stamp reads as absent.
// Lives on the persistent services object: one instance for the whole run, so the start-up
// return step happens once per launch. The end-of-frame commit saves what either step
// changed, together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/NotificationService.h"
#include "framework/TwoValues.h"

namespace ww::game {

class NotificationControllerScript : public engine::Component {
  public:
    static constexpr double NOTI_DELAY_1 = 24;  // hours
    static constexpr double NOTI_DELAY_2 = 48;
    static constexpr double NOTI_DELAY_3 = 96;
    static constexpr double NOTI_DELAY_4 = 168;
    static constexpr double NOTI_DELAY_5 = 240;
    static constexpr double NOTI_DELAY_6 = 360;
    static constexpr double NOTI_DELAY_7 = 720;
    static constexpr int MIN_RUBY = 5;
    static constexpr int MAX_RUBY_EXCLUSIVE = 10;
    static constexpr const char* OUT_GAME = "out_game";
    static constexpr float TOAST_SECONDS = 1.5f;
    static constexpr int SMALL_ICON_MESSAGE = 4;

    bool ingame = false;

    void Start() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void DescribeFields(nlohmann::json& out) const override;

    // The hidden-cell search: the "0" preceded by numPass others, in reading order, as
    // (text, character); nothing unless at least one more hidden cell would stay hidden.
    static std::optional<framework::TwoValues<int, int>> GetUnlockLetterIndex(
        const std::vector<std::string>& progress, int numPass);
    // The upper-case letter the search finds in the furthest unlocked level; nothing when
    // there is none, or that position names no level or no record.
    static std::optional<char> GetUnlockLetter(int numPass);

    // The two kinds of notification: their titles, their texts, and the note each carries
    // ("letter:A", "ruby_gift:7"), from which the away card tells them apart.
    static constexpr const char* LETTER_TITLE = "A free letter";
    static constexpr const char* GIFT_TITLE = "A ruby gift";
    static constexpr const char* GIFTS_TITLE = "Ruby gifts";  // several folded into one row
    static constexpr const char* LETTER_DATA = "letter:";
    static constexpr const char* GIFT_DATA = "ruby_gift:";
    static std::string LetterMessage(char letter);
    static std::string RubyMessage(int amount);
    static std::string RubyToast(int total);

    // What the away card lists for `delivered`, in order: every ruby gift folded into one row
    // (at the first gift's place) with their sum, each letter in a row of its own, anything
    // else as it came. Notifications saved by earlier versions (no note, older titles) are
    // recognised and worded anew.
    struct AwayRow {
        std::string title;
        std::string message;
        bool operator==(const AwayRow&) const = default;
    };
    static std::vector<AwayRow> Summarise(const std::vector<engine::LocalNotification>& delivered);

  private:
    void OutGame();
    void InGame();
    void PushUnlockLetter(char letter, double delayHours);
    int PushFreeRuby(double delayHours);
    static void UnlockLetter();
};

}  // namespace ww::game
