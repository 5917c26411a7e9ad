#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/GameBehaviour.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace vyr {

// A pool of copies of one template component. Items handed out are in `active` (in activation order),
// returned ones wait in `inactive` (first in, first out); an item is in at most one of them. Activate
// makes a new copy only when nothing waits, so a warm pool makes no objects and, once its buffers hold
// every item it made, allocates nothing. The pool owns its items: no other code destroys them.
template <class T>
requires std::derived_from<T, engine::Component>
class PrefabPool : public GameBehaviour {
public:
    // The template new items are copied from.
    engine::Ref<T> prefab;
    // Where new copies go; none is the scene root. A reused item keeps the parent it has.
    engine::Ref<engine::Transform> spawnNode;

    // The item returned first, else a new copy; it comes back exactly as it was returned (hidden if
    // hidden). The caller places, sets up and shows it. Null only when no copy can be made.
    T* Activate() {
        T* item = inactive_.Empty() ? InstantiatePrefab() : inactive_.Pop();
        if (item != nullptr) {
            active_.Add(item);
        }
        return item;
    }
    // Hides first when asked (held or not); only an item held as active is queued, so returning one
    // twice or to the wrong pool queues nothing.
    void Deactivate(T& item, bool hide) {
        if (hide) {
            item.gameObject().SetActive(false);
        }
        const std::size_t found = active_.Find(item);
        if (found == active_.Count()) {
            return;
        }
        active_.RemoveAt(found);
        inactive_.Push(&item);
    }
    // Every active item is hidden and queued, in activation order.
    void ClearActive() {
        for (const engine::Ref<T>& item : active_.Items()) {
            if (item) {
                item->gameObject().SetActive(false);
                inactive_.Push(item.get());
            }
        }
        active_.Clear();
    }
    // Destroys every waiting item; active ones stay.
    void DestroyInactive() {
        while (!inactive_.Empty()) {
            if (T* item = inactive_.Pop()) {
                engine::Object::Destroy(&item->gameObject());
            }
        }
    }
    // Later copies are made at the scene root.
    void ReleaseSpawnNodeInBuild() { spawnNode.reset(); }
    int ActiveCount() const { return static_cast<int>(active_.Count()); }
    // The items handed out, in activation order; valid until the pool next changes.
    std::span<const engine::Ref<T>> ActiveItems() const { return active_.Items(); }
    int InactiveCount() const { return static_cast<int>(inactive_.Count()); }
    bool IsActive(const T& item) const { return active_.Find(item) != active_.Count(); }
    // The spawn node's reserved child capacity; adding is a hint that that many more children will come.
    int ExpectedAmount() const { return spawnNode ? spawnNode->hierarchyCapacity() : 0; }
    void SetExpectedAmount(int more) {
        if (spawnNode) {
            spawnNode->SetHierarchyCapacity(spawnNode->hierarchyCapacity() + more);
        }
    }
    // The next identifier of this item type, shared by every pool of it: 0, 1, 2, ..., and 0 again
    // instead of the 32-bit maximum.
    static int IDCount() {
        idCount = idCount >= std::numeric_limits<std::int32_t>::max() - 1 ? 0 : idCount + 1;
        return idCount;
    }

protected:
    // Takes back every item handed out, then spawns under the pool itself. Overrides run this first.
    void OnInitialize() override {
        ClearActive();
        spawnNode = transform();
    }
    // A new copy of the template under the spawn node, named exactly as the template.
    virtual T* InstantiatePrefab() {
        if (!prefab) {
            return nullptr;
        }
        T* copy = engine::Object::Instantiate(*prefab, spawnNode.get());
        if (copy != nullptr) {
            copy->gameObject().SetName(prefab->gameObject().Name());
            inactive_.Reserve(++made_);
            active_.Reserve(made_);
        }
        return copy;
    }

    // The last identifier handed out for this item type.
    static inline std::int32_t idCount = -1;

private:
    // A first-in, first-out ring that grows only when the pool makes a new item.
    class Queue {
    public:
        bool Empty() const { return count_ == 0; }
        std::size_t Count() const { return count_; }
        void Reserve(std::size_t capacity) {
            if (capacity <= slots_.size()) {
                return;
            }
            std::vector<engine::Ref<T>> grown(std::max(capacity, 2 * slots_.size()));
            for (std::size_t i = 0; i < count_; ++i) {
                grown[i] = slots_[(head_ + i) % slots_.size()];
            }
            slots_ = std::move(grown);
            head_ = 0;
        }
        // Both ends wrap by a subtraction: head and count are each below the size.
        void Push(T* item) {
            Reserve(count_ + 1);
            std::size_t at = head_ + count_;
            if (at >= slots_.size()) {
                at -= slots_.size();
            }
            slots_[at] = item;
            ++count_;
        }
        T* Pop() {
            engine::Ref<T>& slot = slots_[head_];
            T* item = slot.get();
            slot.reset();
            head_ = head_ + 1 == slots_.size() ? 0 : head_ + 1;
            --count_;
            return item;
        }

    private:
        std::vector<engine::Ref<T>> slots_;
        std::size_t head_ = 0;
        std::size_t count_ = 0;
    };

    // The items handed out, in activation order, from `head_` on in one buffer. An item returned from
    // the front half closes its gap from the front, one from the back half from the back: items mostly
    // come back in the order they went out (bullets, effects), so a return moves next to nothing.
    class ActiveList {
    public:
        std::size_t Count() const { return slots_.size() - head_; }
        std::span<const engine::Ref<T>> Items() const { return {slots_.data() + head_, Count()}; }
        // Room for twice `count`, so the freed front is reclaimed at most once every `count` additions;
        // it grows by doubling, so making items one by one moves the list a few times only.
        void Reserve(std::size_t count) {
            if (slots_.capacity() < 2 * count) {
                Compact();
                slots_.reserve(std::max(2 * count, 2 * slots_.capacity()));
            }
        }
        void Add(T* item) {
            if (slots_.size() == slots_.capacity() && head_ > 0) {
                Compact();
            }
            slots_.emplace_back(item);
        }
        // The place of the first live slot holding `item`; Count() when there is none.
        std::size_t Find(const T& item) const {
            for (std::size_t i = head_; i < slots_.size(); ++i) {
                if (slots_[i] == &item) {
                    return i - head_;
                }
            }
            return Count();
        }
        void RemoveAt(std::size_t index) {
            const auto at = slots_.begin() + static_cast<std::ptrdiff_t>(head_ + index);
            if (index < Count() - 1 - index) {
                const auto first = slots_.begin() + static_cast<std::ptrdiff_t>(head_);
                std::move_backward(first, at, at + 1);
                first->reset();
                ++head_;
            } else {
                slots_.erase(at);
            }
            if (head_ == slots_.size()) {
                Clear();
            }
        }
        void Clear() {
            slots_.clear();
            head_ = 0;
        }

    private:
        // The slots before `head_` are empty.
        void Compact() {
            slots_.erase(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }

        std::vector<engine::Ref<T>> slots_;
        std::size_t head_ = 0;
    };

    ActiveList active_;
    Queue inactive_;
    std::size_t made_ = 0;
};

// A pool whose copies are made at the scene root rather than under the pool.
template <class T>
class RootSpawnPool : public PrefabPool<T> {
protected:
    void OnInitialize() override {
        PrefabPool<T>::OnInitialize();
        this->ReleaseSpawnNodeInBuild();
    }
};

// A pool of many small items: its spawn node reserves room for `Expected` children at initialisation.
template <class T, int Expected>
class ReservingPool : public PrefabPool<T> {
protected:
    void OnInitialize() override {
        PrefabPool<T>::OnInitialize();
        this->SetExpectedAmount(Expected);
    }
};

// A pool that leaves its items alone at initialisation; a spawn with a target makes its new copies under
// that target (a reused item keeps its parent).
template <class T>
class TargetedPool : public PrefabPool<T> {
public:
    T* ActivateUnder(engine::Transform* target) {
        if (target != nullptr) {
            this->spawnNode = *target;
        }
        return this->Activate();
    }

protected:
    void OnInitialize() override {}
};

} // namespace vyr
