#include "app/InfoPagesScript.h"

#include "app/UIResourced.h"

namespace vyr {

void InfoPagesScript::OnInitialize() {
    if (uIResourced) {
        uIResourced->Initialize(*this);
    }
}

} // namespace vyr
