#pragma once

#include "engine/Behaviour.h"
#include "engine/HierarchySnapshot.h"
#include "engine/MaterialPropertyBlock.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;

// Base of what draws in the world: its materials and where it sorts (sorting layer, then order).
// `material()` hands out the renderer's own copy of its first material, made on first use, so changes
// to it touch this renderer only; `sharedMaterial()` is the shared one.
class Renderer : public Behaviour, public SnapshotDescribed {
public:
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Null when the renderer has no material.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);
    // Copies of every material (made once per slot).
    const std::vector<std::shared_ptr<Material>>& materials();

    // The renderer takes a copy of the block; null clears it.
    void SetPropertyBlock(const MaterialPropertyBlock* block);
    bool HasPropertyBlock() const { return hasPropertyBlock_; }
    // Copies the renderer's block into `block` (an empty one when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    // Counts the blocks set (null included): while it stays, the renderer holds the block last set.
    std::uint64_t propertyBlockVersion() const { return propertyBlockVersion_; }

    void DescribeForSnapshot(std::string& line) const override;

protected:
    Renderer() = default;
    virtual const char* SnapshotKind() const = 0;

private:
    void CopySlot(std::size_t slot);

    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> copied_;
    MaterialPropertyBlock propertyBlock_;
    bool hasPropertyBlock_ = false;
    std::uint64_t propertyBlockVersion_ = 0;
};

} // namespace engine
