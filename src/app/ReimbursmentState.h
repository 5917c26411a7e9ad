#pragma once

namespace vyr {

// Saved as "Reimbursement": whether towers taken by an old conversion are still to be paid for.
struct ReimbursmentState {
    static constexpr const char* RecordName = "ReimbursmentState";

    bool reimburseTowerLoss = false;

    template <class V>
    void Visit(V& v) {
        v("reimburseTowerLoss", reimburseTowerLoss);
    }
};

} // namespace vyr
