/*
 * Tests a notification list that is kept in a file and has to outlive the object that wrote it.
 * Most tests play several runs of the app by opening a second service on the same file after the
 * first has committed. The wall clock is set by hand, so a notification falls due only when a test
 * advances it. Bad files and an unwritable folder must be logged and leave the service usable.
 */
#include "engine/LocalNotificationService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Log.h"
#include "engine/WallClock.h"

namespace ww::engine {
namespace {

// Gives every test its own directory and a clock starting at 1,000,000 s, so due times are plain
// sums: a delay of 100 gives 1,000,100.
class LocalNotificationServiceTest : public ::testing::Test {
  protected:
    LocalNotificationServiceTest() {
        std::random_device entropy;
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("ww_notifications_" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directories(dir_);
        clock_.Set(1'000'000);
    }
    ~LocalNotificationServiceTest() override {
        // The error code overload keeps a failed cleanup from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::filesystem::path File() const { return dir_ / LocalNotificationService::FILE_NAME; }
    // Only title, delay and data vary; the small icon 4 and the colour are fixed so that the tests
    // can look for them after a reload.
    static LocalNotification Make(std::string title, double delay, std::string data = "") {
        return {std::move(title), "message", delay, 0, 4, Color{0, 0.6f, 1, 1}, std::move(data)};
    }

    std::filesystem::path dir_;
    WallClock clock_;
};

TEST_F(LocalNotificationServiceTest, WhatWasScheduledSurvivesTheProcess) {
    {
        LocalNotificationService service(clock_, File());
        service.Send(Make("a", 100, "ruby_gift:7"));
        service.Send(Make("b", 50));
        service.Commit();
        EXPECT_TRUE(std::filesystem::exists(File()));
    }
    LocalNotificationService next(clock_, File());
    auto pending = next.Pending();
    ASSERT_EQ(pending.size(), 2u);
    // Pending keeps the order of sending: "a" comes first although "b" is due 50 s earlier.
    EXPECT_EQ(pending[0].title, "a");
    EXPECT_DOUBLE_EQ(pending[0].dueTime, 1'000'100);
    EXPECT_EQ(pending[1].smallIcon, 4);
    EXPECT_EQ(pending[1].smallIconColor, (Color{0, 0.6f, 1, 1}));
    EXPECT_EQ(pending[0].data, "ruby_gift:7");
    EXPECT_EQ(pending[1].data, "") << "none sent, none read back";
    // No temporary file may be left beside the real one after a commit.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

TEST_F(LocalNotificationServiceTest, DueNotificationsAreDeliveredOnceAndSurviveCancel) {
    LocalNotificationService service(clock_, File());
    service.Send(Make("soon", 10));
    service.Send(Make("sooner", 5));
    service.Send(Make("later", 1000));
    // Nothing is due yet at this point; the earliest is 5 s away.
    EXPECT_TRUE(service.TakeDelivered().empty());
    // Now "sooner" (5 s) and "soon" (10 s) are past due while "later" (1000 s) is not, so the
    // cancel removes only the last.
    clock_.Advance(20);
    service.CancelAll();  // the system has already shown the two due ones
    service.Commit();
    EXPECT_TRUE(service.Pending().empty());
    LocalNotificationService reopened(clock_, File());
    auto delivered = reopened.TakeDelivered();
    reopened.Commit();
    ASSERT_EQ(delivered.size(), 2u);
    // Delivered ones come by due time, not in the order they were sent.
    EXPECT_EQ(delivered[0].title, "sooner");
    EXPECT_EQ(delivered[1].title, "soon");
    EXPECT_TRUE(reopened.TakeDelivered().empty());
    // A third service finds nothing, because taking them was committed to the file and not just
    // remembered by the second one.
    EXPECT_TRUE(LocalNotificationService(clock_, File()).TakeDelivered().empty());
}

TEST_F(LocalNotificationServiceTest, ADamagedFileIsLoggedAndHoldsNothing) {
    // From no content at all to nearly right: wrong syntax, wrong top-level type, another version,
    // missing fields, a colour of two numbers instead of four, and data that is not a string. One
    // bad entry makes the whole file count as empty.
    for (const char* text : {"", "not json", "[]", R"({"version":2,"notifications":[]})",
                             R"({"version":1,"notifications":[{"title":1}]})",
                             R"({"version":1,"notifications":[{"title":"t","message":"m",)"
                             R"("delay_s":1,"due":1,"small_icon":4,"small_icon_color":[0,1]}]})",
                             R"({"version":1,"notifications":[{"title":"t","message":"m",)"
                             R"("delay_s":1,"due":1,"small_icon":4,"small_icon_color":[0,1,0,1],)"
                             R"("data":7}]})"}) {
        SCOPED_TRACE(text);
        std::ofstream(File(), std::ios::binary) << text;
        LogCapture log;
        LocalNotificationService service(clock_, File());
        EXPECT_TRUE(service.Pending().empty());
        EXPECT_TRUE(log.Contains("cannot be read"));
        service.Send(Make("fresh", 1));  // and the next change writes a good file
        service.Commit();
        EXPECT_EQ(LocalNotificationService(clock_, File()).Pending().size(), 1u);
    }
}

TEST_F(LocalNotificationServiceTest, AnUnwritableFolderKeepsTheListInMemory) {
    LogCapture log;
    // The parent folder is never created, so the commit cannot write; it must log that and keep
    // the entry instead of throwing.
    LocalNotificationService service(clock_, dir_ / "missing" / "notifications.json");
    service.Send(Make("kept", 10));
    service.Commit();
    EXPECT_EQ(service.Pending().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot write"));
}

}  // namespace
}  // namespace ww::engine
