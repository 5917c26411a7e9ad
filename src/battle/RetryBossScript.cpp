#include "battle/RetryBossScript.h"

#include <stdexcept>

namespace vyr {

void RetryBossScript::RequestPage() {
    throw std::invalid_argument("Supply bosshealth");
}
void RetryBossScript::RequestPage(const std::string& bossHealth) {
    InfoPopup::RequestPage();
    onPushBossHealthRemaining.Invoke(bossHealth);
}
void RetryBossScript::OpenPage() {
    InfoPopup::OpenPage();
}
void RetryBossScript::HandleUpdate() {}
void RetryBossScript::Accept() {}
void RetryBossScript::Decline() {}
bool RetryBossScript::HandleBackButton() {
    return true;
}

} // namespace vyr
