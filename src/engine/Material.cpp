/*
 * Turns shader property names into small integer ids and keeps a material's values in a flat list
 * searched by id and kind. Setters go through FindOrAdd, which appends an entry on first use,
 * while getters go through Find and fall back to a neutral value, so reading never adds an entry.
 * Copies duplicate the list, so a later change to one material does not reach the other.
 */
#include "engine/Material.h"

#include <algorithm>
#include <mutex>

namespace engine {

// An id is the name's 1-based place in a process-wide list that only grows, so it stays valid for
// the whole run: the first name gets 1, the second 2. The lock covers the search and the append
// together; otherwise two threads could add the same name twice.
int Shader::PropertyToID(std::string_view name) {
    static std::mutex mutex;
    static std::vector<std::string> names;
    std::lock_guard lock(mutex);
    const auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) {
        return static_cast<int>(it - names.begin()) + 1;
    }
    names.emplace_back(name);
    return static_cast<int>(names.size());
}

Material::Material(std::string name) : Object(std::move(name)) {}

std::shared_ptr<Material> Material::CopyOf(const Material& source) {
    auto copy = std::make_shared<Material>(source.Name());
    copy->properties_ = source.properties_;
    return copy;
}

std::shared_ptr<Material> Material::InstanceOf(const Material& source) {
    auto copy = CopyOf(source);
    copy->SetName(source.Name() + " (Instance)");
    return copy;
}

int Material::mainColorId() {
    // The static keeps the id after the first call, so later calls skip the lock and the search.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::mainTextureId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

const Material::Property* Material::Find(int id, Kind kind) const {
    for (const Property& property : properties_) {
        if (property.id == id && property.kind == kind) {
            return &property;
        }
    }
    return nullptr;
}

// The reference points into the vector and may dangle once another property is added, so callers
// write through it at once.
Material::Property& Material::FindOrAdd(int id, Kind kind) {
    for (Property& property : properties_) {
        if (property.id == id && property.kind == kind) {
            return property;
        }
    }
    return properties_.emplace_back(Property{id, kind, Color::white(), 0.0f, Vector2::zero()});
}

// Matches an entry of any kind: after SetFloat on an id this is true, yet GetColor on that id
// still reads white.
bool Material::HasProperty(int id) const {
    return std::any_of(properties_.begin(), properties_.end(),
                       [id](const Property& p) { return p.id == id; });
}

Color Material::GetColor(int id) const {
    const Property* property = Find(id, Kind::Color);
    return property != nullptr ? property->color : Color::white();
}

void Material::SetColor(int id, const Color& value) {
    FindOrAdd(id, Kind::Color).color = value;
}

float Material::GetFloat(int id) const {
    const Property* property = Find(id, Kind::Float);
    return property != nullptr ? property->number : 0.0f;
}

void Material::SetFloat(int id, float value) {
    FindOrAdd(id, Kind::Float).number = value;
}

Vector2 Material::GetTextureOffset(int id) const {
    const Property* property = Find(id, Kind::Offset);
    return property != nullptr ? property->offset : Vector2::zero();
}

void Material::SetTextureOffset(int id, Vector2 value) {
    FindOrAdd(id, Kind::Offset).offset = value;
}

} // namespace engine
