#pragma once

#include "engine/Object.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

// Thrown when a script reaches through a handle whose object is gone; the frame loop logs it.
class MissingReferenceException : public std::logic_error {
public:
    MissingReferenceException() : std::logic_error("The object has been destroyed or was never assigned.") {}
};

// A weak handle to an engine object: it reads as null once the object is destroyed, the way the
// game's code expects destroyed objects to compare equal to null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}             // NOLINT: a null handle reads like a null pointer
    Ref(T* object) : object_(object) { // NOLINT
        if (object != nullptr) {
            life_ = object->Life();
        }
    }
    Ref(T& object) : Ref(&object) {} // NOLINT
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {} // NOLINT

    T* get() const {
        if (life_ && life_->alive) {
            // A handle only ever has a life with an object: callers' null tests after this fold away.
            if (object_ == nullptr) {
                __builtin_unreachable();
            }
            return object_;
        }
        return nullptr;
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (object == nullptr) {
            throw MissingReferenceException();
        }
        return *object;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == b.get();
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<const ObjectLife> life_;
};

} // namespace engine
