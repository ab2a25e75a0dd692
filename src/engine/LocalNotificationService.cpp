/*
 * Holds scheduled notifications in one list and sorts them into pending and delivered by comparing
 * each due time with the wall clock, so no status is stored or updated. The constructor loads the
 * list from the file; Send(), CancelAll() and TakeDelivered() alter it in memory and set changed_.
 * Commit(), also run by the destructor, writes the list out only when that flag is set. Encode()
 * and Decode() define the file format and must be changed together.
 */
#include "engine/LocalNotificationService.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/WallClock.h"

namespace ww::engine {

using nlohmann::json;

namespace {

// Encode() writes this number and Decode() accepts no other, so raising it makes existing files
// unreadable unless Decode() learns the old form.
constexpr int FILE_VERSION = 1;

bool IsFiniteNumber(const json& v) {
    // The type test must come first, since get<double>() throws on a value such as a string.
    return v.is_number() && std::isfinite(v.get<double>());
}

}  // namespace

LocalNotificationService::LocalNotificationService(const WallClock& clock,
                                                   std::filesystem::path file)
    : clock_(clock), file_(std::move(file)) {
    Load();
}

LocalNotificationService::~LocalNotificationService() {
    Commit();
}

void LocalNotificationService::Commit() {
    if (changed_) Write();
}

bool LocalNotificationService::IsDue(const LocalNotification& n) const {
    // The comparison includes equality, so a notification sent with delay 0 is due at once.
    return n.dueTime <= clock_.Now();
}

void LocalNotificationService::Send(LocalNotification notification) {
    // A negative delay counts as zero for the due time, while delaySeconds keeps the value as
    // sent.
    notification.dueTime = clock_.Now() + std::max(0.0, notification.delaySeconds);
    all_.push_back(std::move(notification));
    changed_ = true;
}

void LocalNotificationService::CancelAll() {
    auto notDue = [this](const LocalNotification& n) { return !IsDue(n); };
    auto removed = std::remove_if(all_.begin(), all_.end(), notDue);
    // With nothing to cancel the flag stays as it was, which spares a needless rewrite of the
    // file.
    if (removed == all_.end()) return;
    all_.erase(removed, all_.end());
    changed_ = true;
}

std::vector<LocalNotification> LocalNotificationService::Pending() const {
    std::vector<LocalNotification> out;
    for (auto& n : all_)
        if (!IsDue(n)) out.push_back(n);
    return out;
}

// Splits the list in two and keeps only the part not yet due, which is why each notification is
// handed out once. With due times A 30, B 10 and C 50 and the clock at 40, it returns B, A and
// keeps C.
std::vector<LocalNotification> LocalNotificationService::TakeDelivered() {
    std::vector<LocalNotification> due, rest;
    for (auto& n : all_)
        (IsDue(n) ? due : rest).push_back(n);
    if (due.empty()) return due;
    all_ = std::move(rest);
    // The stable sort leaves notifications with equal due times in the order sent.
    std::stable_sort(due.begin(), due.end(),
                     [](auto& a, auto& b) { return a.dueTime < b.dueTime; });
    changed_ = true;
    return due;
}

std::string LocalNotificationService::Encode(const std::vector<LocalNotification>& list) {
    json items = json::array();
    for (auto& n : list) {
        const Color& c = n.smallIconColor;
        items.push_back({{"title", n.title},
                         {"message", n.message},
                         {"delay_s", n.delaySeconds},
                         {"due", n.dueTime},
                         {"small_icon", n.smallIcon},
                         {"small_icon_color", {c.r, c.g, c.b, c.a}}});
        // The member is left out when empty; Decode() reads its absence as an empty string.
        if (!n.data.empty()) items.back()["data"] = n.data;
    }
    return json{{"version", FILE_VERSION}, {"notifications", items}}.dump(1) + "\n";
}

bool LocalNotificationService::Decode(const std::string& text, std::vector<LocalNotification>& list,
                                      std::string& error) {
    auto parsed = ParseJson(text, &error);
    if (!parsed) return false;
    const json& root = *parsed;
    // is_object() guards the calls after it, because value() throws on other types. A missing
    // version becomes null, which does not equal the number and is refused.
    if (!root.is_object() || root.value("version", json()) != FILE_VERSION ||
        !root.contains("notifications") || !root["notifications"].is_array()) {
        error = "not a version 1 notification list";
        return false;
    }
    std::vector<LocalNotification> out;
    for (const json& item : root["notifications"]) {
        // Stays null when the member is absent, so the check below can test the pointer before
        // looking at the array.
        const json* colour = item.is_object() && item.contains("small_icon_color")
                                 ? &item["small_icon_color"]
                                 : nullptr;
        // Missing required members default to null and fail their type test. Only "data" defaults
        // to a string, so it may be absent but not of another type.
        bool good = item.is_object() && item.value("title", json()).is_string() &&
                    item.value("message", json()).is_string() &&
                    IsFiniteNumber(item.value("delay_s", json())) &&
                    IsFiniteNumber(item.value("due", json())) &&
                    item.value("small_icon", json()).is_number_integer() && colour &&
                    colour->is_array() && colour->size() == 4 &&
                    std::all_of(colour->begin(), colour->end(), IsFiniteNumber) &&
                    item.value("data", json("")).is_string();
        if (!good) {
            // Every earlier entry was accepted, so out.size() is the zero-based index of the bad
            // one: a faulty third entry is reported as "entry 2".
            error = "entry " + std::to_string(out.size()) + " is malformed";
            return false;
        }
        LocalNotification n;
        n.title = item["title"].get<std::string>();
        n.message = item["message"].get<std::string>();
        n.delaySeconds = item["delay_s"].get<double>();
        n.dueTime = item["due"].get<double>();
        n.smallIcon = item["small_icon"].get<int>();
        n.smallIconColor = {(*colour)[0].get<float>(), (*colour)[1].get<float>(),
                            (*colour)[2].get<float>(), (*colour)[3].get<float>()};
        // Files written before notifications carried data have none: an empty note.
        n.data = item.value("data", std::string());
        out.push_back(std::move(n));
    }
    // The caller's list is replaced only once all entries have passed; on failure it is untouched.
    list = std::move(out);
    return true;
}

void LocalNotificationService::Load() {
    if (file_.empty()) return;
    std::error_code ec;
    // No file is the normal state before the first write, so it is not logged.
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // A failed stream skips Decode() and leaves the error empty, which the message turns into
    // "read error". Loading does not set changed_, so a damaged file stays on disk until a later
    // change is written.
    if (!in || !Decode(text.str(), all_, error)) {
        Log::Error("Notifications: " + file_.string() + " cannot be read (" +
                   (error.empty() ? std::string("read error") : error) + "); starting with none");
        all_.clear();
    }
}

void LocalNotificationService::Write() {
    // Cleared before the attempt, so a failed write is logged once and tried again only after
    // another change.
    changed_ = false;
    if (file_.empty()) return;
    std::string error;
    if (!WriteFileAtomically(file_, Encode(all_), error))
        Log::Error("Notifications: cannot write " + file_.string() + ": " + error);
}

}  // namespace ww::engine
