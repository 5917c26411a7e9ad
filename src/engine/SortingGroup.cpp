/*
 * Stores the layer as an id and translates names through SortingLayer; unknown names store 0.
 */
#include "engine/SortingGroup.h"

#include "engine/SortingLayer.h"

namespace engine {

std::string SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void SortingGroup::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

} // namespace engine
