#include "lib/AnimatedTextureOffset.h"

#include "engine/Time.h"

#include <cmath>

namespace vyr {

namespace {
// Far enough for any tiling, near enough to keep float precision.
constexpr float wrap = 10.0f;
} // namespace

void AnimatedTextureOffset::Start() {
    Setup();
}

void AnimatedTextureOffset::Setup() {
    material = engine::Material::CopyOf(*sourceMaterial);
    textureNameID = engine::Shader::PropertyToID(textureName);
    value = material->GetTextureOffset(textureNameID);
    setMaterial.Invoke(material.get());
}

void AnimatedTextureOffset::Update() {
    value += speed * engine::Time::deltaTime();
    value.x = std::fmod(value.x, wrap);
    value.y = std::fmod(value.y, wrap);
    material->SetTextureOffset(textureNameID, value);
}

} // namespace vyr
