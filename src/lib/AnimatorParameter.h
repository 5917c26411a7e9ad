#pragma once

#include <string>

namespace vyr {

// An animator parameter's name with the animator's hash of it, computed once, so that setting the
// parameter never hashes the name again.
class AnimatorParameter {
public:
    AnimatorParameter() = default;
    explicit AnimatorParameter(std::string param);

    const std::string& Parameter() const { return parameter; }
    void SetParameter(std::string value);
    void SetHash();
    void OnValidate() { SetHash(); }
    // Only while no hash is set: takes the name and its hash.
    void Setup(std::string v);

    std::string parameter;
    int parameterHash = 0;
};

} // namespace vyr
