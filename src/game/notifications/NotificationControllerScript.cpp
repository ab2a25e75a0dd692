#include "game/notifications/NotificationControllerScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/Ascii.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/CUtils.h"
#include "framework/Toast.h"
#include "game/board/ConstScript.h"
#include "game/board/UtilsScript.h"
#include "game/rewards/CurrencyController.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::game {

using framework::CUtils;
using framework::TwoValues;
using storage::Prefs;

namespace {

constexpr const char* OUT_GAME_TIME = "out_game_time";  // the "out_game" action stamp
constexpr engine::Color SMALL_ICON_COLOR{0, 0.6f, 1, 1};
constexpr double SECONDS_PER_HOUR = 3600;

engine::PreferenceStore& Plain() {
    return engine::Services::Get().prefs();
}

// The leave time, or nothing when the player never left. A stamp that is not a number
// (damaged, or of another type) counts as never having left: paying for an absence of
// unknown length could hand out every gift at once.
std::optional<double> LeaveTime() {
    auto entry = Plain().Get(OUT_GAME_TIME);
    if (!entry) return std::nullopt;
    auto stamp = storage::CSecurePrefs::TryGetDouble(OUT_GAME_TIME);
    // A non-finite stamp must not reach InGame: with NaN, h <= delay is false for every gift, so
    // none would be skipped and all five would be paid. The raw entry has to be a String as well,
    // even if the value reads as a number.
    if (entry->type == engine::PrefType::String && stamp && std::isfinite(stamp.value()))
        return stamp.value();
    engine::Log::Error(std::string("Notifications: the saved \"") + OUT_GAME_TIME +
                       "\" is not a time stamp (" +
                       (stamp ? std::string("wrong type") : stamp.error()) +
                       "); the absence pays nothing and the next leave stamps it again");
    return std::nullopt;
}

// The leave stamp only moves forward: an absence is measured from the last time the game was
// seen running and never from a moment earlier than one already paid, so a clock set back
// and forward again cannot pay the same hours twice.
void StampSeen(std::optional<double> stamped) {
    const double now = CUtils::GetCurrentTime();
    CUtils::SetActionTime(NotificationControllerScript::OUT_GAME,
                          stamped ? std::max(*stamped, now) : now);
}

// A gift as the game promises one: nothing, or MIN_RUBY to MAX_RUBY_EXCLUSIVE - 1. The
// amounts are plain entries, so a hand-edited one is held to that.
int PromisedAmount(int saved) {
    if (saved <= 0) return 0;
    return std::clamp(saved, NotificationControllerScript::MIN_RUBY,
                      NotificationControllerScript::MAX_RUBY_EXCLUSIVE - 1);
}

// The titles and texts earlier versions saved with their notifications.
constexpr std::string_view LEGACY_LETTER_TITLE = "Unlock letter";
constexpr std::string_view LEGACY_LETTER_PREFIX = "We unlocked a letter ";
constexpr std::string_view LEGACY_GIFT_TITLE = "Coins gift";
constexpr std::string_view LEGACY_GIFT_PREFIX = "You got ";

// With the application's icon and the service's "message" small icon.
void Send(std::string title, std::string message, std::string data, double delayHours) {
    engine::LocalNotification n;
    n.title = std::move(title);
    n.message = std::move(message);
    n.data = std::move(data);
    n.delaySeconds = delayHours * SECONDS_PER_HOUR;
    n.smallIcon = NotificationControllerScript::SMALL_ICON_MESSAGE;
    n.smallIconColor = SMALL_ICON_COLOR;
    engine::Services::Get().notifications().Send(std::move(n));
}

}  // namespace

void NotificationControllerScript::Start() {
    InGame();
}

void NotificationControllerScript::OnApplicationPause(bool pause) {
    if (pause)
        OutGame();
    else
        InGame();
}

void NotificationControllerScript::OnApplicationQuit() {
    // A quit that follows a pause runs the leave step again: the first set of notifications is
    // cancelled and newly drawn amounts replace the saved ones.
    OutGame();
}

std::string NotificationControllerScript::LetterMessage(char letter) {
    return std::string("We revealed the letter ") + letter + " in the level you are playing.";
}

std::string NotificationControllerScript::RubyMessage(int amount) {
    return "You got " + std::to_string(amount) + " free rubies.";
}

std::string NotificationControllerScript::RubyToast(int total) {
    return "You got " + std::to_string(total) + " free rubies";
}

namespace {

std::optional<int> LeadingNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The amount of a ruby gift, or nothing for another kind. The list is a plain file: an edited
// amount is held to what the game promises, which also keeps the card's sum from overflowing.
std::optional<int> GiftAmount(const engine::LocalNotification& n) {
    using C = NotificationControllerScript;
    std::optional<int> amount;
    if (StartsWith(n.data, C::GIFT_DATA))
        amount = LeadingNumber(std::string_view(n.data).substr(std::strlen(C::GIFT_DATA)));
    else if (n.data.empty() && n.title == LEGACY_GIFT_TITLE &&
             StartsWith(n.message, LEGACY_GIFT_PREFIX))
        amount = LeadingNumber(std::string_view(n.message).substr(LEGACY_GIFT_PREFIX.size()));
    if (amount) return PromisedAmount(*amount);
    return std::nullopt;
}

// The letter a notification promised, or nothing for another kind.
std::optional<char> PromisedLetter(const engine::LocalNotification& n) {
    using C = NotificationControllerScript;
    std::string_view rest;
    if (StartsWith(n.data, C::LETTER_DATA))
        rest = std::string_view(n.data).substr(std::strlen(C::LETTER_DATA));
    else if (n.data.empty() && n.title == LEGACY_LETTER_TITLE &&
             StartsWith(n.message, LEGACY_LETTER_PREFIX))
        rest = std::string_view(n.message).substr(LEGACY_LETTER_PREFIX.size());
    if (rest.empty() || !std::isalpha(static_cast<unsigned char>(rest[0]))) return std::nullopt;
    return engine::ascii::Upper(rest[0]);
}

}  // namespace

std::vector<NotificationControllerScript::AwayRow> NotificationControllerScript::Summarise(
    const std::vector<engine::LocalNotification>& delivered) {
    std::vector<AwayRow> rows;
    std::optional<size_t> giftRow;
    int gifts = 0, sum = 0;
    for (const auto& n : delivered) {
        if (auto amount = GiftAmount(n)) {
            ++gifts;
            sum += *amount;
            if (!giftRow) {
                giftRow = rows.size();
                rows.push_back({});
            }
        } else if (auto letter = PromisedLetter(n)) {
            rows.push_back({LETTER_TITLE, LetterMessage(*letter)});
        } else {
            rows.push_back({n.title, n.message});
        }
    }
    if (giftRow)
        rows[*giftRow] = gifts == 1 ? AwayRow{GIFT_TITLE, RubyMessage(sum)}
                                    : AwayRow{GIFTS_TITLE, std::to_string(gifts) +
                                                               " gifts: " + std::to_string(sum) +
                                                               " free rubies in all."};
    return rows;
}

void NotificationControllerScript::OutGame() {
    ingame = false;
    // Promises of an earlier leave that had no return would otherwise stay out, naming
    // amounts that are no longer saved.
    engine::Services::Get().notifications().CancelAll();
    if (Plain().HasKey(Prefs::LEVEL_PROGRESS)) {
        if (auto letter = GetUnlockLetter(0)) {
            PushUnlockLetter(*letter, NOTI_DELAY_1);
            Prefs::isNoti1Enabled(true);
        }
        if (auto letter = GetUnlockLetter(1)) {
            PushUnlockLetter(*letter, NOTI_DELAY_2);
            Prefs::isNoti2Enabled(true);
        }
    }
    Prefs::noti3Ruby(PushFreeRuby(NOTI_DELAY_3));
    Prefs::noti4Ruby(PushFreeRuby(NOTI_DELAY_4));
    Prefs::noti5Ruby(PushFreeRuby(NOTI_DELAY_5));
    Prefs::noti6Ruby(PushFreeRuby(NOTI_DELAY_6));
    Prefs::noti7Ruby(PushFreeRuby(NOTI_DELAY_7));
    StampSeen(LeaveTime());
    engine::Services::Get().notifications().Commit();
}

void NotificationControllerScript::InGame() {
    if (ingame) return;
    ingame = true;
    auto left = LeaveTime();
    if (!left) return;
    double h = (CUtils::GetCurrentTime() - *left) / SECONDS_PER_HOUR;
    // This absence is being paid now: a later launch that follows no leave step (a crash, a
    // kill) measures from here and does not pay it again. Stamped before anything is paid,
    // so every save of this step carries it.
    StampSeen(left);

    if (Plain().HasKey(Prefs::LEVEL_PROGRESS)) {
        if (h > NOTI_DELAY_1 && Prefs::isNoti1Enabled()) UnlockLetter();
        if (h > NOTI_DELAY_2 && Prefs::isNoti2Enabled()) UnlockLetter();
    }
    const std::array<std::pair<double, int>, 5> gifts{
        {{NOTI_DELAY_3, PromisedAmount(Prefs::noti3Ruby())},
         {NOTI_DELAY_4, PromisedAmount(Prefs::noti4Ruby())},
         {NOTI_DELAY_5, PromisedAmount(Prefs::noti5Ruby())},
         {NOTI_DELAY_6, PromisedAmount(Prefs::noti6Ruby())},
         {NOTI_DELAY_7, PromisedAmount(Prefs::noti7Ruby())}}};
    int total = 0;
    for (auto [delay, amount] : gifts) {
        if (h <= delay) continue;
        CurrencyController::CreditBalance(amount, RubyReason::Gift);
        total += amount;
    }
    if (total > 0 && framework::Toast::instance)
        framework::Toast::instance->ShowMessage(RubyToast(total), TOAST_SECONDS);
    Prefs::isNoti1Enabled(false);
    Prefs::isNoti2Enabled(false);
    engine::Services::Get().notifications().CancelAll();
    engine::Services::Get().notifications().Commit();
}

void NotificationControllerScript::PushUnlockLetter(char letter, double delayHours) {
    Send(LETTER_TITLE, LetterMessage(letter), LETTER_DATA + std::string(1, letter), delayHours);
}

int NotificationControllerScript::PushFreeRuby(double delayHours) {
    int amount = engine::Services::Get().random.Range(MIN_RUBY, MAX_RUBY_EXCLUSIVE);
    Send(GIFT_TITLE, RubyMessage(amount), GIFT_DATA + std::to_string(amount), delayHours);
    return amount;
}

std::optional<TwoValues<int, int>> NotificationControllerScript::GetUnlockLetterIndex(
    const std::vector<std::string>& progress, int numPass) {
    int hidden = 0;
    std::optional<TwoValues<int, int>> candidate;
    for (std::size_t i = 0; i < progress.size(); ++i) {
        for (std::size_t j = 0; j < progress[i].size(); ++j) {
            if (progress[i][j] != '0') continue;
            if (hidden == numPass) candidate.emplace(int(i), int(j));
            ++hidden;
        }
    }
    // The scan runs to the end because this test needs the full count. With the single text "100",
    // numPass 0 gives (0, 1) and leaves one cell hidden; for numPass 1, 2 - 1 is below 2, so
    // nothing is returned.
    if (hidden - numPass < 2) return std::nullopt;
    return candidate;
}

std::optional<char> NotificationControllerScript::GetUnlockLetter(int numPass) {
    std::vector<std::string> progress = Prefs::levelProgress();
    int world = Prefs::unlockedWorld(), subWorld = Prefs::unlockedSubWorld(),
        level = Prefs::unlockedLevel();
    // Past the last level (10, 0, 0) or anywhere outside the table there is no record.
    if (world < 0 || world >= UtilsScript::NUM_WORLD || subWorld < 0 ||
        subWorld >= ConstScript::NUM_SUBWORLD || level < 0 ||
        level >= UtilsScript::GetNumLevels(world, subWorld))
        return std::nullopt;
    auto record = UtilsScript::Load(world, subWorld, level);
    if (!record) return std::nullopt;  // logged by the catalogue
    auto found = GetUnlockLetterIndex(progress, numPass);
    if (!found) return std::nullopt;
    auto answers = CUtils::BuildListFromString<std::string>(record->answers, '|');
    if (!answers) return std::nullopt;
    const auto& list = answers.value();
    auto [line, cell] = std::pair{found->Item1, found->Item2};
    if (line >= int(list.size()) || cell >= int(list[std::size_t(line)].size()))
        return std::nullopt;
    return engine::ascii::Upper(list[std::size_t(line)][std::size_t(cell)]);
}

void NotificationControllerScript::UnlockLetter() {
    std::vector<std::string> progress = Prefs::levelProgress();
    auto found = GetUnlockLetterIndex(progress, 0);
    if (!found) return;
    progress[std::size_t(found->Item1)][std::size_t(found->Item2)] = '1';
    // A failed save is only logged, so InGame still goes on to the coin gifts.
    if (!Prefs::levelProgress(progress))
        engine::Log::Error("Notifications: the revealed letter could not be saved");
}

void NotificationControllerScript::DescribeFields(nlohmann::json& out) const {
    out["ingame"] = ingame;
}

}  // namespace ww::game
