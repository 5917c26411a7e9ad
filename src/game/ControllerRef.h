#pragma once

#include "engine/Ref.h"

#include <concepts>
#include <cstddef>

namespace vyr {

// A handle to a controller (it reads as null once the controller is gone) that also keeps the
// controller's Context: what the floor's code may ask of it. The context is taken where the controller is
// assigned, the one place whose code knows the controller's full type, so the floor names the controller
// only by a forward declaration.
template <class Controller, class Context>
class ControllerRef : public engine::Ref<Controller> {
public:
    ControllerRef() = default;
    ControllerRef(std::nullptr_t) {} // NOLINT: a null handle reads like a null pointer
    template <class C>
    requires std::convertible_to<C*, Controller*> ControllerRef(C* controller) // NOLINT
        : engine::Ref<Controller>(controller), controller_(controller), context_(controller) {}
    template <class C>
    requires std::convertible_to<C*, Controller*> ControllerRef(C& controller) // NOLINT
        : ControllerRef(&controller) {}
    template <class C>
    requires std::convertible_to<C*, Controller*> ControllerRef(const engine::Ref<C>& other) // NOLINT
        : ControllerRef(other.get()) {}
    // For code that found the context apart from the controller (by a cross cast): both are one object.
    ControllerRef(Controller* controller, Context* context)
        : engine::Ref<Controller>(controller), controller_(controller), context_(context) {}

    // Null while the controller is missing or destroyed (or the handle was re-pointed as a plain Ref).
    Context* context() const {
        Controller* controller = this->get();
        return controller != nullptr && controller == controller_ ? context_ : nullptr;
    }
    // The controller exactly while context() is set, for code that knows its full type and can ask it
    // without going through the context's virtual calls.
    Controller* live() const {
        Controller* controller = this->get();
        return controller != nullptr && controller == controller_ ? controller : nullptr;
    }

private:
    Controller* controller_ = nullptr;
    Context* context_ = nullptr;
};

// A controller handle whose arrow and star reach the controller through its Context, so that code
// below the controller's folder reads it without the controller's header; get() and live() still give the
// controller itself to code that knows its full type.
template <class Controller, class Context>
class ContextRef : public ControllerRef<Controller, Context> {
public:
    using ControllerRef<Controller, Context>::ControllerRef;

    Context* operator->() const { return &**this; }
    // The controller itself, for code that knows its full type; throws while it is missing.
    Controller& full() const { return engine::Ref<Controller>::operator*(); }
    Context& operator*() const {
        Context* context = this->context();
        if (context == nullptr) {
            throw engine::MissingReferenceException();
        }
        return *context;
    }
};

} // namespace vyr
