#include "game/definitions/WordBookRecorder.h"

namespace ww::game {

WordBookRecorder* WordBookRecorder::instance = nullptr;

void WordBookRecorder::Awake() {
    instance = this;
}

void WordBookRecorder::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void WordBookRecorder::Record(const std::string& word, WordKind kind) {
    BookEntry entry{word, kind, WordBook::CurrentBoard()};
    if (!instance) {
        WordBook::Load().Add(std::move(entry));
        return;
    }
    // Loaded at the first find, not at the scene's start: most plays open no book.
    if (!instance->book_) instance->book_ = WordBook::Load();
    instance->book_->Add(std::move(entry));
}

}  // namespace ww::game
