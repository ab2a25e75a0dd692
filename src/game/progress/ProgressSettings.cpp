/*
 * Turns the progress buttons of the settings into calls on ProgressTransfer, and the results into
 * dialogs or a toast. Import is a chain of callbacks: OnImportClick requests a file, OnPicked
 * checks its text, and AskToImport holds the checked candidate until the player says "yes", when
 * Replace runs. Start over reaches its own call through two nested questions. Both finish in
 * Reopen once the store has changed, or in Tell when the backup could not be written. Callbacks
 * hold an engine::Ref and look the component up again before using it.
 */
#include "game/progress/ProgressSettings.h"

#include <initializer_list>

#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/AccessOptions.h"
#include "framework/CUtils.h"
#include "framework/DialogController.h"
#include "framework/Music.h"
#include "framework/SceneIndex.h"
#include "framework/Sound.h"
#include "framework/Toast.h"

namespace ww::game {

namespace {

constexpr float TOAST_SECONDS = 2.5f;

using framework::DialogController;
using framework::DialogShow;

// `pattern` with {0}, {1}, ... replaced by the values in order.
std::string Fill(std::string pattern, std::initializer_list<std::string> values) {
    // The position in the list picks the mark: "{0} in {1}" with "a.json" and "/data" becomes
    // "a.json in /data". A mark without a value stays in the text, and a value without a mark is
    // dropped.
    int n = 0;
    for (const std::string& value : values) {
        std::string mark = "{" + std::to_string(n++) + "}";
        // The search resumes behind the inserted text, so a value that contains its own mark, such
        // as a file name with "{0}" in it, cannot keep the loop going forever.
        for (auto at = pattern.find(mark); at != std::string::npos;
             at = pattern.find(mark, at + value.size()))
            pattern.replace(at, mark.size(), value);
    }
    return pattern;
}

std::string DataFolderText() {
    return engine::Services::Get().dataDir.string();
}

}  // namespace

// Without a dialog controller the message is dropped, so a failure that must leave a trace has to
// be logged separately, as OnPicked does.
void ProgressSettings::Tell(const std::string& title, const std::string& message) {
    if (auto* dialogs = DialogController::instance)
        dialogs->ShowOkDialog(title, message, {}, DialogShow::STACK);
}

void ProgressSettings::OnExportClick() {
    auto exported = ProgressTransfer::Export();
    if (!exported.error.empty()) {
        Tell(texts.cannotTitle, Fill(texts.exportFailed, {exported.error}));
        return;
    }
    // An empty folder marks a download: there is no place to name, so that text takes the file's
    // name alone.
    Tell(texts.exportedTitle,
         exported.folder.empty() ? Fill(texts.downloaded, {exported.name})
                                 : Fill(texts.exported, {exported.name, exported.folder.string()}));
}

void ProgressSettings::OnImportClick() {
    engine::Ref<ProgressSettings> self(*this);
    // A false result means no pick was started; the player is then told the data folder's path.
    const bool asked = engine::Services::Get().files().Pick(
        ProgressTransfer::Importable(), [self](engine::FileExchange::Picked file) {
            if (ProgressSettings* me = self.get()) me->OnPicked(std::move(file));
        });
    if (!asked) Tell(texts.importTitle, Fill(texts.importNone, {DataFolderText()}));
}

// An unreadable file and refused contents both end in the same log line and dialog. The store is
// not touched on either path.
void ProgressSettings::OnPicked(engine::FileExchange::Picked file) {
    std::string refusal;
    if (!file.error.empty()) {
        refusal = Fill(texts.unreadable, {file.error});
    } else {
        auto checked = ProgressTransfer::CheckString(file.text);
        if (auto* candidate = std::get_if<ProgressTransfer::Candidate>(&checked)) {
            AskToImport(std::move(*candidate), file.name);
            return;
        }
        // CheckString returns a Candidate or a Refused, so with the first ruled out this get
        // cannot throw.
        refusal = std::get<storage::ProgressFile::Refused>(checked).message;
    }
    engine::Log::Error("Progress: refusing " + file.name + ": " + refusal);
    Tell(texts.cannotTitle, file.name + "\n" + refusal + "\n" + texts.nothingChanged);
}

void ProgressSettings::AskToImport(ProgressTransfer::Candidate candidate,
                                   const std::string& fileName) {
    auto* dialogs = DialogController::instance;
    if (!dialogs) return;
    // Both summaries are put into words before the candidate is moved into the callback below.
    std::string ask =
        Fill(texts.importAsk, {fileName, ProgressTransfer::Describe(candidate.summary),
                               ProgressTransfer::Describe(ProgressTransfer::Current())});
    engine::Ref<ProgressSettings> self(*this);
    // The callback owns the candidate, because this method returns before the player answers. What
    // gets imported is the contents already checked, and the file is not read again.
    dialogs->ShowYesNoDialog(
        texts.importTitle, ask,
        [self, candidate = std::move(candidate)] {
            ProgressSettings* me = self.get();
            if (!me) return;
            auto aside = ProgressTransfer::Replace(candidate);
            // An error means Replace stopped at the backup with the store unchanged, so the home
            // screen is not reopened.
            if (!aside.error.empty()) {
                me->Tell(me->texts.cannotTitle, Fill(me->texts.asideFailed, {aside.error}));
                return;
            }
            me->Reopen(me->texts.imported);
        },
        {}, DialogShow::STACK);
}

void ProgressSettings::OnStartOverClick() {
    auto* dialogs = DialogController::instance;
    if (!dialogs) return;
    engine::Ref<ProgressSettings> self(*this);
    dialogs->ShowYesNoDialog(
        texts.startOverTitle, texts.startOverAsk,
        [self] {
            ProgressSettings* me = self.get();
            // Looked up afresh, since time has passed since the first question and the controller
            // may be gone.
            auto* dialogs = DialogController::instance;
            if (!me || !dialogs) return;
            // Stacked over the first question, which then closes beneath it: a "no" here
            // goes back to the settings.
            dialogs->ShowYesNoDialog(
                me->texts.startOverAgainTitle, me->texts.startOverAgain,
                [self] {
                    ProgressSettings* me = self.get();
                    if (!me) return;
                    auto aside = ProgressTransfer::StartOver();
                    if (!aside.error.empty()) {
                        me->Tell(me->texts.cannotTitle, Fill(me->texts.asideFailed, {aside.error}));
                        return;
                    }
                    me->Reopen(me->texts.startedOver);
                },
                {}, DialogShow::STACK);
        },
        {}, DialogShow::STACK);
}

void ProgressSettings::Reopen(const std::string& toast) {
    // The new progress may carry other settings: they take effect as if switched.
    if (auto* sound = framework::Sound::instance) sound->SetEnabled(framework::Sound::IsEnabled());
    if (auto* music = framework::Music::instance)
        music->SetEnabled(framework::Music::IsEnabled(), true);
    // Each option is set to the value just read from the new store; the call matters for putting
    // that value into effect.
    for (const auto& entry : framework::AccessOptions::ENTRIES)
        framework::AccessOptions::Set(entry.option, framework::AccessOptions::Get(entry.option));
    framework::CUtils::LoadScene(framework::HOME_SCENE, true);
    if (auto* bubble = framework::Toast::instance) bubble->ShowMessage(toast, TOAST_SECONDS);
}

}  // namespace ww::game
