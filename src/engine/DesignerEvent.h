#pragma once

#include "engine/CallbackGuard.h"
#include "engine/Event.h"
#include "engine/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Identifies one listener the way a bound method is identified: its object and its method. Two keys
// made from the same object and method are equal, so the listener can be found again to remove it.
struct ListenerKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    template <class T, class M>
    static ListenerKey Of(const T* object, M member) {
        static_assert(sizeof(M) <= sizeof(ListenerKey::method), "a member pointer must fit the key");
        ListenerKey key;
        key.target = object;
        std::memcpy(key.method.data(), &member, sizeof(M));
        return key;
    }
    // A key for a callable that the caller names by an address of its own choosing.
    static ListenerKey Of(const void* owner) {
        ListenerKey key;
        key.target = owner;
        return key;
    }

    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

// An event a designer hooks visuals on: scene-bound listeners (set up with the scene, bound to an object
// and a method name; skipped once their object is destroyed) run first, then the listeners added at run
// time, each in the order added. Listeners added while the event is raised run from the next time on;
// a listener that throws is logged and the others still run.
template <class... Args>
class DesignerEvent {
public:
    using Callback = std::function<void(Args...)>;

    DesignerEvent() = default;
    DesignerEvent(const DesignerEvent&) = delete;
    DesignerEvent& operator=(const DesignerEvent&) = delete;
    virtual ~DesignerEvent() = default;

    // A run-time listener without a key: it can be removed only through the returned id.
    ListenerId AddListener(Callback callback) { return Add(ListenerKey{}, std::move(callback)); }
    ListenerId AddListener(const ListenerKey& key, Callback callback) {
        return Add(key, std::move(callback));
    }
    template <class T>
    ListenerId AddListener(T* object, void (T::*method)(Args...)) {
        return Add(ListenerKey::Of(object, method),
                   [object, method](Args... args) { (object->*method)(args...); });
    }

    bool RemoveListener(ListenerId id) {
        return RemoveWhere([id](const Entry& entry) { return entry.id == id; });
    }
    // Removes every run-time listener with this key; false when there was none.
    bool RemoveListener(const ListenerKey& key) {
        if (key == ListenerKey{}) {
            return false;
        }
        return RemoveWhere([&key](const Entry& entry) { return entry.key == key; });
    }
    template <class T>
    bool RemoveListener(T* object, void (T::*method)(Args...)) {
        return RemoveListener(ListenerKey::Of(object, method));
    }
    // The run-time listeners only; scene-bound ones stay.
    void RemoveAllListeners() {
        RemoveWhere([](const Entry&) { return true; });
    }
    std::size_t ListenerCount() const { return CountAlive(runtime_); }
    // Whether a raise could reach anyone: false when no listener of either kind is set. One removed during
    // a raise is still counted until that raise ends; raising then reaches nobody either.
    bool MayReachListeners() const { return !runtime_.empty() || !persistent_.empty(); }
    bool HasListener(const ListenerKey& key) const {
        for (const auto& entry : runtime_) {
            if (entry->alive && entry->key == key) {
                return true;
            }
        }
        return false;
    }

    // A listener set up with the scene: `method` is what the scene names, called on `target`.
    void AddPersistentListener(Object& target, std::string method, Callback callback) {
        persistent_.push_back(std::make_shared<Entry>(
            Entry{0, ListenerKey::Of(&target), std::move(callback), true, target.Life(), std::move(method)}));
    }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    const std::string& GetPersistentMethodName(int index) const {
        return persistent_.at(static_cast<std::size_t>(index))->methodName;
    }

    void Invoke(Args... args) {
        ++raising_;
        RaiseList(persistent_, args...);
        RaiseList(runtime_, args...);
        --raising_;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        ListenerKey key;
        Callback callback;
        bool alive;
        std::shared_ptr<const ObjectLife> targetLife; // scene-bound listeners only
        std::string methodName;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    ListenerId Add(const ListenerKey& key, Callback callback) {
        const ListenerId id = nextId_++;
        runtime_.push_back(std::make_shared<Entry>(Entry{id, key, std::move(callback), true, nullptr, {}}));
        return id;
    }

    template <class Match>
    bool RemoveWhere(Match match) {
        bool removed = false;
        for (auto& entry : runtime_) {
            if (entry->alive && match(*entry)) {
                entry->alive = false;
                removed = true;
            }
        }
        removedSome_ = removedSome_ || removed;
        Compact();
        return removed;
    }

    static std::size_t CountAlive(const List& list) {
        std::size_t count = 0;
        for (const auto& entry : list) {
            count += entry->alive ? 1 : 0;
        }
        return count;
    }

    // The arguments are passed on by reference: each listener still takes its own copy.
    static void RaiseList(const List& list, const Args&... args) {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Entries leave the lists only between raises, so this one outlives its call.
            const Entry& entry = *list[i];
            const bool targetGone = entry.targetLife && !entry.targetLife->alive;
            if (entry.alive && !targetGone && entry.callback) {
                ContainExceptions(nullptr, [&] { entry.callback(args...); });
            }
        }
    }

    void Compact() {
        if (raising_ == 0 && removedSome_) {
            std::erase_if(runtime_, [](const std::shared_ptr<Entry>& entry) { return !entry->alive; });
            removedSome_ = false;
        }
    }

    List persistent_;
    List runtime_;
    ListenerId nextId_ = 1;
    int raising_ = 0;
    // A run-time listener was marked removed since the list was last compacted.
    bool removedSome_ = false;
};

} // namespace engine
