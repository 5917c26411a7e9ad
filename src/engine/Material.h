#pragma once

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shader property names as numbers: the same name always gives the same id.
class Shader {
public:
    static int PropertyToID(std::string_view name);
};

// The look a renderer draws with: named shader properties (colours, floats, texture offsets), each
// reachable by name or by its id. Materials are shared; a renderer hands out its own copy on request.
class Material : public Object {
public:
    explicit Material(std::string name = "New Material");
    // A copy with the same name and properties.
    static std::shared_ptr<Material> CopyOf(const Material& source);
    // A copy for one user, named after the source with " (Instance)".
    static std::shared_ptr<Material> InstanceOf(const Material& source);

    // The main colour ("_Color").
    Color color() const { return GetColor(mainColorId()); }
    void SetColor(const Color& value) { SetColor(mainColorId(), value); }
    // The main texture's offset ("_MainTex").
    Vector2 mainTextureOffset() const { return GetTextureOffset(mainTextureId()); }
    void SetMainTextureOffset(Vector2 value) { SetTextureOffset(mainTextureId(), value); }

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    // A property that was never set reads as its neutral value (white, 0, no offset).
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureOffset(std::string_view name) const {
        return GetTextureOffset(Shader::PropertyToID(name));
    }
    void SetTextureOffset(int id, Vector2 value);
    void SetTextureOffset(std::string_view name, Vector2 value) {
        SetTextureOffset(Shader::PropertyToID(name), value);
    }

private:
    enum class Kind { Color, Float, Offset };
    struct Property {
        int id;
        Kind kind;
        Color color;
        float number = 0.0f;
        Vector2 offset;
    };

    static int mainColorId();
    static int mainTextureId();
    const Property* Find(int id, Kind kind) const;
    Property& FindOrAdd(int id, Kind kind);

    std::vector<Property> properties_;
};

} // namespace engine
