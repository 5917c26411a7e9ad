#pragma once

#include "engine/Behaviour.h"

#include <string>
#include <string_view>

namespace engine {

// Sorts the renderers below it as one unit, at its own layer and order.
class SortingGroup : public Behaviour {
public:
    SortingGroup() { MarkKind(ComponentKind::SortingGroup); }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
};

namespace detail {
template <>
inline constexpr std::uint16_t
    componentKindOf<SortingGroup> = static_cast<std::uint16_t>(ComponentKind::SortingGroup);
} // namespace detail

} // namespace engine
