#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MonoBehaviour;

namespace detail {

// The world's timed calls by method name, run at their point of the frame (internal to the engine).
class InvokeScheduler {
public:
    void Schedule(MonoBehaviour& owner, std::string_view methodName, float delay, float repeatRate);
    void Cancel(MonoBehaviour& owner);
    void Cancel(MonoBehaviour& owner, std::string_view methodName);
    bool IsInvoking(const MonoBehaviour& owner, std::string_view methodName) const;

    // Calls every entry that is due, earliest first; a repeating entry is called at most once a frame.
    void RunDue();
    void Clear();

private:
    struct Entry {
        MonoBehaviour* owner;
        std::string methodName;
        double due;
        float repeatRate; // 0: once
        std::uint64_t order;
        bool cancelled;
    };
    void CancelEntry(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    std::vector<std::size_t> dueScratch_;
    std::uint64_t nextOrder_ = 0;
    // At or below the due time of every entry that is not cancelled, so a frame before it has none due.
    double earliestDue_ = std::numeric_limits<double>::infinity();
    bool running_ = false;
    bool cancelledAny_ = false; // a cancelled entry waits for the next compaction
};

} // namespace detail
} // namespace engine
