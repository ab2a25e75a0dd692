// Notifications with owned listeners. A listener added with an owner is skipped and dropped
// once its owner is gone, so an event never calls into an unloaded scene. A listener that
// throws is logged and the others still run.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"

namespace ww::engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
  public:
    ListenerId AddListener(std::function<void(Args...)> fn, const Object* owner = nullptr) {
        ListenerId id = ++nextId_;
        listeners_.push_back(
            {id, owner ? owner->token() : nullptr, owner != nullptr, std::move(fn)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool HasListeners() const {
        for (const auto& l : listeners_)
            if (!l.hasOwner || IsAlive(l.owner)) return true;
        return false;
    }

    void Invoke(Args... args) {
        std::erase_if(listeners_,
                      [](const Listener& l) { return l.hasOwner && !(l.owner && *l.owner); });
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l.hasOwner && !IsAlive(l.owner)) continue;
            // A listener removed by an earlier one in this round does not run.
            bool present = false;
            for (const auto& current : listeners_)
                present = present || current.id == l.id;
            if (!present) continue;
            try {
                l.fn(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in an event listener: ") + e.what());
            } catch (...) {
                Log::Error("Exception in an event listener");
            }
        }
    }

  private:
    struct Listener {
        ListenerId id;
        std::shared_ptr<Object*> owner;
        bool hasOwner;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace ww::engine
