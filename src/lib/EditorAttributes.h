#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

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

} // namespace vyr
