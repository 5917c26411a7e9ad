/*
 * Keeps a renderer's materials in two parallel lists: the slots, and a flag per slot that says
 * whether it holds the renderer's own material. The shared setters clear flags; asking for an own
 * material puts an instance into an unflagged slot and flags it, so the shared getters return that
 * instance from then on. Sorting values and a property block are stored beside them.
 */
#include "engine/Renderer.h"

#include "engine/Material.h"
#include "engine/SortingLayer.h"

namespace engine {

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Touches the first slot alone and leaves later ones as they are. An empty list grows in both
    // vectors, which must stay equally long because CopySlot indexes both.
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        copied_.push_back(false);
    } else {
        materials_.front() = std::move(material);
        copied_.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    copied_.assign(materials_.size(), false);
}

void Renderer::CopySlot(std::size_t slot) {
    if (!copied_[slot] && materials_[slot]) {
        materials_[slot] = Material::InstanceOf(*materials_[slot]);
        copied_[slot] = true;
    }
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) {
        return nullptr;
    }
    CopySlot(0);
    return materials_.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // Must follow the call above, which clears the flag and makes sure that slot 0 exists.
    copied_.front() = true; // a material given as the own one is not copied again
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
        CopySlot(slot);
    }
    return materials_;
}

void Renderer::DescribeForSnapshot(std::string& line) const {
    line += ' ';
    line += SnapshotKind();
    line += " layer=";
    const std::string layer = sortingLayerName();
    line += layer.empty() ? "?" : layer;
    line += " order=" + std::to_string(sortingOrder_);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
    ++propertyBlockVersion_;
    hasPropertyBlock_ = block != nullptr;
    if (block != nullptr) {
        propertyBlock_ = *block;
    } else {
        propertyBlock_.Clear();
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block = propertyBlock_;
}

} // namespace engine
