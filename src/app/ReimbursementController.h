#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// Pays back what older versions took away; the payments come with the reimbursement code.
class ReimbursementController : public GameBehaviour {
public:
    bool LoadData() { return true; }

protected:
    void OnInitialize() override {}
};

} // namespace vyr
