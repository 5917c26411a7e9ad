#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The attribution service, in process: an instance per API key that connects, custom events with an
// optional value, and purchase transactions. Main thread only.
class Attribution {
public:
    struct Event {
        std::string name;
        std::optional<std::string> value;
    };
    struct Transaction {
        std::string productId;
        std::string currencyCode;
        int quantity = 0;
        double unitPrice = 0.0;
        std::string transactionId;
        std::string receipt;
        std::string signature;
    };

    class Instance {
    public:
        void OptIn() { optedIn_ = true; }
        void Connect();
        void SendEvent(std::string name, std::optional<std::string> value = std::nullopt);
        void Transaction(Transaction transaction);
        bool OptedIn() const { return optedIn_; }

    private:
        bool optedIn_ = false;
    };

    // The one instance of the service; the key is kept only inside the service.
    static Instance& GetInstance(const std::string& apiKey);

    static int InstanceCount();
    static int ConnectCount();
    static bool HasKey(const std::string& apiKey);
    static const std::vector<Event>& Events();
    static const std::vector<Transaction>& Transactions();
    // Back to no instance and nothing sent (tests).
    static void Reset();
};

} // namespace platform
