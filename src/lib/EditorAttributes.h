#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

// Markers that carry data for the scene editor's inspectors; nothing in the game reads them.
namespace vyr {

struct ArrayActionAttribute {
    explicit ArrayActionAttribute(std::string arrayName) : propertyArrayName(std::move(arrayName)) {}
    std::string propertyArrayName;
};

struct EnumActionAttribute {
    explicit EnumActionAttribute(std::type_index type) : enumType(type) {}
    std::type_index enumType;
};

struct InlinePropertyCWAttribute {
    enum class ObjectFieldModeType { Default, Foldout, InlineProperty };
    InlinePropertyCWAttribute() = default;
    explicit InlinePropertyCWAttribute(ObjectFieldModeType mode) : ObjectFieldMode(mode) {}
    ObjectFieldModeType ObjectFieldMode = ObjectFieldModeType::Default;
    bool Expanded = false;
};

struct CompactAttribute {};
struct LayerSelectorAttribute {};
struct SortingLayerSelectorAttribute {};
struct EnumFlagsAttribute {};

// For the designers' tooling: a field shown as JSON, and a field the accessor generator leaves out.
struct ShowJSONAttribute {
    explicit ShowJSONAttribute(std::string name) : fieldName(std::move(name)) {}
    std::string fieldName;
};
struct AutoGetSetIgnoreAttribute {};

} // namespace vyr
