/*
 * Creates one Instance on first use and logs what is sent through it. Events, transactions and
 * counters live in the file's static store, while the instance itself holds only its opt-in flag.
 */
#include "platform/Attribution.h"

#include <memory>

namespace platform {

namespace {

struct Store {
    std::unique_ptr<Attribution::Instance> instance;
    std::string key;
    int instances = 0;
    int connects = 0;
    std::vector<Attribution::Event> events;
    std::vector<Attribution::Transaction> transactions;
};

Store& Data() {
    static Store store;
    return store;
}

} // namespace

void Attribution::Instance::Connect() {
    ++Data().connects;
}

void Attribution::Instance::SendEvent(std::string name, std::optional<std::string> value) {
    Data().events.push_back({std::move(name), std::move(value)});
}

void Attribution::Instance::Transaction(Attribution::Transaction transaction) {
    Data().transactions.push_back(std::move(transaction));
}

Attribution::Instance& Attribution::GetInstance(const std::string& apiKey) {
    Store& store = Data();
    // The first key wins: after GetInstance("a"), GetInstance("b") returns the same object,
    // HasKey("b") is false and InstanceCount stays 1.
    if (!store.instance) {
        store.instance = std::make_unique<Instance>();
        store.key = apiKey;
        ++store.instances;
    }
    return *store.instance;
}

int Attribution::InstanceCount() {
    return Data().instances;
}

int Attribution::ConnectCount() {
    return Data().connects;
}

bool Attribution::HasKey(const std::string& apiKey) {
    // Without the instance check, an empty key would match before any instance exists.
    return Data().instance != nullptr && Data().key == apiKey;
}

const std::vector<Attribution::Event>& Attribution::Events() {
    return Data().events;
}

const std::vector<Attribution::Transaction>& Attribution::Transactions() {
    return Data().transactions;
}

void Attribution::Reset() {
    // This destroys the instance, so references from GetInstance must not be used afterwards.
    Data() = Store{};
}

} // namespace platform
