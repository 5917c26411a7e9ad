/*
 * Keeps one process-wide model name; the getter returns a reference, so later changes show through
 * it.
 */
#include "engine/SystemInfo.h"

namespace engine {

namespace {

std::string& Model() {
    static std::string model = "PC";
    return model;
}

} // namespace

const std::string& SystemInfo::deviceModel() {
    return Model();
}

void SystemInfo::SetDeviceModel(std::string model) {
    Model() = std::move(model);
}

} // namespace engine
