#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "lib/StringCaseUtility.h"

#include <cstdint>
#include <string>

namespace vyr {

// A label that shows its object's name, the name converted to a chosen case first.
class NameAsLabel : public engine::MonoBehaviour {
public:
    enum class UpdateType : std::int32_t { Once = 0, Always = 1 };

    // Found among the object's own and its children's labels when not set.
    engine::Ref<engine::Text> label;
    StringCaseUtility::StringCases useCase = StringCaseUtility::StringCases::Title;
    UpdateType update = UpdateType::Once;

    const std::string& text() const { return gameObject().Name(); }
    // The name becomes the value in the chosen case; the label follows.
    void SetText(const std::string& value);
    void SetCase(StringCaseUtility::StringCases textCase);

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateLabel();
};

} // namespace vyr
