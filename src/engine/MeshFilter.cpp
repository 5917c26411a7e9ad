/*
 * Tracks one mesh pointer and a flag telling whether that mesh already belongs to this filter
 * alone.
 */
#include "engine/MeshFilter.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    shared_ = std::move(mesh);
    copied_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (shared_ && !copied_) {
        shared_ = Mesh::InstanceOf(*shared_);
        copied_ = true;
    }
    return shared_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    shared_ = std::move(mesh);
    // A mesh set here counts as the filter's own, so mesh() returns it uncopied.
    copied_ = true;
}

} // namespace engine
