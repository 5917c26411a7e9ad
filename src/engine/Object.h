#pragma once

#include <string>

namespace engine {

// Base of every engine object: a name and an instance id that is unique for the process.
class Object {
public:
    explicit Object(std::string name = {});
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

private:
    std::string name_;
    int instanceId_;
};

} // namespace engine
