// The platform's key-value preference store: per key one integer, float or string.
// Writes are visible to reads at once; Save() makes them durable (the in-memory store used
// by unit tests has nothing to make durable). Keys are data: any text is a valid key.
//
// While the engine runs a frame it holds saves: a Save() called then only asks for the
// commit the engine makes at the end of the frame, which writes every change of that frame
// in one transaction. So the changes of one player action (a debit and the letter it pays
// for, a reward and the unlock) land together or not at all, and a kill never loses more
// than the frame in progress.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ww::engine {

enum class PrefType { Int = 0, Float = 1, String = 2 };

struct PrefValue {
    PrefType type = PrefType::Int;
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    static PrefValue Int(std::int32_t v) { return {PrefType::Int, v, 0, {}}; }
    static PrefValue Float(float v) { return {PrefType::Float, 0, v, {}}; }
    static PrefValue String(std::string v) { return {PrefType::String, 0, 0, std::move(v)}; }
    friend bool operator==(const PrefValue&, const PrefValue&) = default;
};

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every change since the last save; false when that failed (the changes stay
    // pending and go with the next save). While saves are held it only marks the commit as
    // asked for and answers true: the end-of-frame commit reports its own failure.
    bool Save();
    // The engine's frame commit: HoldSaves at the start of a frame, CommitHeldSaves at its
    // end (writes whatever changed, asked for or not; a frame without changes writes nothing).
    void HoldSaves() { ++holdDepth_; }
    bool CommitHeldSaves();
    // Ends the hold without writing; what was asked for goes with the next commit.
    void ReleaseHeldSaves() {
        if (holdDepth_ > 0) --holdDepth_;
    }
    bool savesHeld() const { return holdDepth_ > 0; }
    // Every entry, ordered by key (automation's "prefs" command).
    virtual std::vector<std::pair<std::string, PrefValue>> Entries() const = 0;
    // A sentence for the player about saving that they have not been told yet (progress that
    // cannot be saved, a damaged file recovered), handed out once; nothing when all is well.
    virtual std::optional<std::string> TakePlayerNotice() { return std::nullopt; }

    bool HasKey(std::string_view key) const { return Get(key).has_value(); }
    // A typed read of an entry of another type yields the default, as on the platform.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value) { Set(key, PrefValue::Int(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, PrefValue::Float(value)); }
    void SetString(std::string_view key, std::string value) {
        Set(key, PrefValue::String(std::move(value)));
    }

  protected:
    // Writes every pending change now.
    virtual bool WritePending() = 0;
    // Whether anything changed since the last write; a store that cannot tell answers
    // false and is written only when a save was asked for.
    virtual bool HasPendingChanges() const { return false; }
    // The first frame commit with nothing to write after one that wrote: a moment for upkeep
    // (folding a journal into the file) that no save is waiting on.
    virtual void Idle() {}

  private:
    int holdDepth_ = 0;
    bool saveRequested_ = false;
    bool wroteLastCommit_ = false;
};

class MemoryPreferenceStore : public PreferenceStore {
  public:
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

  protected:
    bool WritePending() override { return true; }

  public:
    std::vector<std::pair<std::string, PrefValue>> Entries() const override;

  protected:
    std::map<std::string, PrefValue, std::less<>> entries_;
};

}  // namespace ww::engine
