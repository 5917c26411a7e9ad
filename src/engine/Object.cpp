#include "engine/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId.fetch_add(1)) {}

Object::~Object() = default;

} // namespace engine
