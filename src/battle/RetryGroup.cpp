#include "battle/RetryGroup.h"

namespace vyr {

void RetryGroup::OpenPage() {
    InfoPopup::OpenPage();
}
void RetryGroup::Close() {
    InfoPopup::Close();
}
void RetryGroup::HandleUpdate() {}

} // namespace vyr
