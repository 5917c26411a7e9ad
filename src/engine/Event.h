#pragma once

#include "engine/CallbackGuard.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

// A list of listeners called in the order they were added. Listeners added while the event is raised
// are called from the next time on; removed ones are not called again. A listener that throws is
// logged and the others still run.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
        return id;
    }

    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        for (auto& entry : entries_) {
            if (entry->alive && entry->id == id) {
                entry->alive = false;
                removed_ = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& entry : entries_) {
            entry->alive = false;
        }
        removed_ = true;
        Compact();
    }

    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& entry : entries_) {
            count += entry->alive ? 1 : 0;
        }
        return count;
    }

    void Invoke(Args... args) {
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Entries leave the list only between raises, so this one outlives its call.
            Entry& entry = *entries_[i];
            if (entry.alive) {
                ContainExceptions(nullptr, [&] { entry.listener(args...); });
            }
        }
        --raising_;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool alive;
    };

    void Compact() {
        if (raising_ == 0 && removed_) {
            std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return !entry->alive; });
            removed_ = false;
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
    int raising_ = 0;
    bool removed_ = false; // some entry is no longer alive and still listed
};

} // namespace engine
