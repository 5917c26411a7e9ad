/*
 * Gives each argument list a named event class by deriving from the engine's event template with
 * an empty body, so components can declare a member such as a FloatEvent without spelling out the
 * template. The classes add no state or behaviour of their own; firing comes from the base.
 */
#pragma once

#include "engine/Color.h"
#include "engine/DesignerEvent.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "lib/BigValue.h"
#include "lib/ScorePosition.h"
#include "lib/StringCaseUtility.h"

#include <string>

namespace engine {
// The events below use these types only through pointers, so declarations are enough and their
// full headers are not pulled in.
class Collider;
class Collider2D;
class Material;
class Transform;
} // namespace engine

// The designer events of the game, by argument type. Components fire them at fixed points; visuals
// are hooked up with the scenes.
namespace vyr {

class BoolEvent : public engine::DesignerEvent<bool> {};
class IntEvent : public engine::DesignerEvent<int> {};
class FloatEvent : public engine::DesignerEvent<float> {};
// The text is passed by reference, so a listener that needs it after the call must keep a copy.
class StringEvent : public engine::DesignerEvent<const std::string&> {};
class ColorEvent : public engine::DesignerEvent<const engine::Color&> {};
class Vector2Event : public engine::DesignerEvent<engine::Vector2> {};
class Vector3Event : public engine::DesignerEvent<engine::Vector3> {};
class TransformEvent : public engine::DesignerEvent<engine::Transform*> {};
class MaterialEvent : public engine::DesignerEvent<engine::Material*> {};
class ValueEvent : public engine::DesignerEvent<const BigValue&> {};
class ValueChangedEvent : public engine::DesignerEvent<const BigValue&, const BigValue&> {};
class ScorePositionEvent : public engine::DesignerEvent<const ScorePosition&> {};
class OnCaseChange : public engine::DesignerEvent<StringCaseUtility::StringCases> {};
class ColliderEvent : public engine::DesignerEvent<engine::Collider*> {};
class Collider2DEvent : public engine::DesignerEvent<engine::Collider2D*> {};

} // namespace vyr
