#pragma once

#include "engine/Color.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <memory>

namespace vyr {

// Colours every vertex of its own copy of a mesh.
class VertexColorizer : public engine::MonoBehaviour {
public:
    engine::Ref<engine::MeshFilter> meshFilter;

    // The colour applied last.
    const engine::Color& PrevColor() const { return prevColor; }
    void SetColor(const engine::Color& color);

protected:
    void Awake() override;

private:
    std::shared_ptr<engine::Mesh> mesh;
    engine::Color prevColor;
};

} // namespace vyr
