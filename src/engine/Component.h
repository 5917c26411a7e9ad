#pragma once

#include "engine/Object.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class GameObject;
class MonoBehaviour;
class Transform;

// Engine classes that the per-frame and per-ray searches look for. Each marks itself in its constructor, so
// a search tests a bit instead of running a dynamic_cast.
enum class ComponentKind : std::uint16_t {
    Behaviour = 1 << 0,
    RectTransform = 1 << 1,
    Canvas = 1 << 2,
    CanvasGroup = 1 << 3,
    Graphic = 1 << 4,
    UIBehaviour = 1 << 5,
    CircleCollider2D = 1 << 6,
    BoxCollider2D = 1 << 7,
    SortingGroup = 1 << 8,
    RectMask2D = 1 << 9,
    Button = 1 << 10,
};

namespace detail {
// The kind bit of a marked class itself (not of its subclasses); 0 for every other class.
template <class T>
inline constexpr std::uint16_t componentKindOf = 0;
} // namespace detail

// Something attached to a game object. A component belongs to exactly one game object from the moment
// it is added until it is destroyed; its name is its object's name.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // Valid from the moment the component is added (not inside its constructor). Inline: scripts reach
    // their transform many times a frame.
    GameObject& gameObject() {
        assert(owner_ != nullptr && "a component reaches its object only once it is added");
        return *owner_;
    }
    const GameObject& gameObject() const {
        assert(owner_ != nullptr && "a component reaches its object only once it is added");
        return *owner_;
    }
    Transform& transform() {
        assert(ownerTransform_ != nullptr && "a component reaches its object only once it is added");
        return *ownerTransform_;
    }
    const Transform& transform() const {
        assert(ownerTransform_ != nullptr && "a component reaches its object only once it is added");
        return *ownerTransform_;
    }

    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts to the same queries on the game object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool Is(ComponentKind kind) const { return (kinds_ & static_cast<std::uint16_t>(kind)) != 0; }
    // The event system's pointer-handler interfaces a component implements: bit i is set when it implements
    // handler i, and slot i then holds the component seen as that handler.
    static constexpr std::size_t handlerSlots = 8;
    struct HandlerTable {
        std::uint16_t bits = 0;
        std::array<void*, handlerSlots> at{};
    };
    // Filled by `find` once for the dynamic type: a component's type stays from the moment it is added until
    // its destructor runs, so a call reads the table instead of casting. Filled again when asked while a base
    // class constructs or destroys, so no slot ever points into a part already gone.
    const HandlerTable& Handlers(void (*find)(Component&, HandlerTable&)) const {
        const std::type_info& type = typeid(*this);
        if (handlers_.type != &type) {
            handlers_.table = HandlerTable{};
            find(const_cast<Component&>(*this), handlers_.table);
            handlers_.type = &type;
        }
        return handlers_.table;
    }

    // dynamic_cast<T*>(this), remembered for the last T asked for: searches for a game class ask the same
    // components for the same class frame after frame. The answer is kept with the dynamic type it was
    // found for, so that one asked while a base class constructs or destroys is worked out again.
    template <class T>
    T* As() const {
        using U = std::remove_cv_t<T>;
        const std::type_info& from = typeid(*this);
        if (cast_.target != &typeid(U) || cast_.from != &from) {
            cast_.result = dynamic_cast<U*>(const_cast<Component*>(this));
            cast_.target = &typeid(U);
            cast_.from = &from;
        }
        return static_cast<U*>(cast_.result);
    }

protected:
    void MarkKind(ComponentKind kind) { kinds_ |= static_cast<std::uint16_t>(kind); }

private:
    // Belongs to this component alone: a copy starts empty (the remembered pointer is the original's).
    struct CastMemo {
        CastMemo() = default;
        CastMemo(const CastMemo&) {}
        CastMemo& operator=(const CastMemo&) {
            target = nullptr;
            from = nullptr;
            result = nullptr;
            return *this;
        }
        const std::type_info* target = nullptr;
        const std::type_info* from = nullptr;
        void* result = nullptr;
    };
    // The same for the handler table: a copy finds its own.
    struct HandlerMemo {
        HandlerMemo() = default;
        HandlerMemo(const HandlerMemo&) {}
        HandlerMemo& operator=(const HandlerMemo&) {
            type = nullptr;
            table = HandlerTable{};
            return *this;
        }
        const std::type_info* type = nullptr;
        HandlerTable table;
    };

    friend class Behaviour;
    friend class GameObject;
    friend class MonoBehaviour;
    friend class World;

    GameObject* owner_ = nullptr;
    Transform* ownerTransform_ = nullptr; // the owner's transform, which it keeps for life
    MonoBehaviour* script_ = nullptr;     // set by MonoBehaviour: the frame loop drives only scripts
    bool destroyHandled_ = false;         // its destroy hooks have run
    std::uint16_t kinds_ = 0;
    mutable CastMemo cast_;
    mutable HandlerMemo handlers_;
};

} // namespace engine

#include "engine/GameObject.h"
