/*
 * Runs purchases through the store singleton and checks what reaches the listener, what is
 * recorded and what is kept on disk. A request is answered in a later RunFrame, and a purchase
 * stays on the pending list until the listener completes it. That list is written to a folder, so
 * calling Reset with the same folder acts as a restart. The fixture gives each test its own
 * folder, one product and a listener that writes down what it hears.
 */
#include "platform/InAppStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using platform::InAppStore;
using platform::StoreProcessingResult;
using platform::StoreProduct;

// Answers what the test sets and records every callback.
struct Listener : platform::IStoreListener {
    void OnInitializeFailed(platform::StoreInitializationFailureReason reason) override {
        seen.push_back(std::string("init failed ") + platform::ReasonName(reason));
    }
    // The test sets the answer beforehand: Complete takes the purchase off the pending list, while
    // Pending leaves it there to be delivered again after the next start.
    StoreProcessingResult ProcessPurchase(const StoreProduct& purchased) override {
        seen.push_back("purchase " + purchased.transactionID);
        receipts.push_back(purchased.receipt);
        return answer;
    }
    // Only the reason is noted, so a test with several failures tells them apart by their order.
    void OnPurchaseFailed(const StoreProduct*, platform::StorePurchaseFailureReason reason) override {
        seen.push_back(std::string("failed ") + platform::ReasonName(reason));
    }
    void OnInitialized() override { seen.push_back("initialized"); }

    StoreProcessingResult answer = StoreProcessingResult::Complete;
    std::vector<std::string> seen;
    std::vector<std::string> receipts;
};

struct StoreFixture : ::testing::Test {
    StoreFixture() {
        std::filesystem::remove_all(folder);
        // The product has two ids: pack_1 is used to request it, and the Google Play one appears
        // in receipts and in WithStoreID.
        configuration.AddProduct("pack_1", platform::ProductType::Consumable,
                                 {{platform::StoreConfiguration::GooglePlay, "tarn.well.vyr.diamonds1a"}});
        settings.products.push_back({"pack_1", "$0.99", 0.99, "USD", true});
        store.Reset(settings, folder);
    }
    ~StoreFixture() override {
        // The store outlives the fixture, so it is reset to empty settings and no folder before
        // this test's folder is deleted.
        store.Reset({}, {});
        std::filesystem::remove_all(folder);
    }
    // The first frame brings the initialisation answer; the second leaves room for purchases that
    // are delivered again after it.
    void Start() {
        store.Initialize(&listener, configuration);
        store.RunFrame();
        store.RunFrame();
    }

    // A folder of its own: the tests run side by side in separate processes.
    vyrtest::TempFolder temp;
    // Members are initialised in the order they are declared, so temp has to stay above this line.
    std::filesystem::path folder = temp.Path() / "store_stand_in";
    InAppStore& store = InAppStore::Instance();
    InAppStore::Settings settings;
    platform::StoreConfiguration configuration;
    Listener listener;
};

TEST_F(StoreFixture, AnswersArriveAFrameLaterAndEveryCallIsRecorded) {
    store.Initialize(&listener, configuration);
    EXPECT_TRUE(listener.seen.empty());
    store.RunFrame();
    ASSERT_EQ(listener.seen, std::vector<std::string>{"initialized"});
    const StoreProduct* product = store.WithStoreID("tarn.well.vyr.diamonds1a");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->metadata.localizedPriceString, "$0.99");
    store.InitiatePurchase("pack_1");
    // Still only the initialisation answer: the purchase waits for the next frame.
    EXPECT_EQ(listener.seen.size(), 1u);
    store.RunFrame();
    EXPECT_EQ(listener.seen.back(), "purchase GPA.1");
    // RedeliverPending is recorded on each initialisation shown here, even when there is nothing
    // to deliver, and Complete follows from the listener's answer.
    EXPECT_EQ(store.Calls(),
              (std::vector<std::string>{"Initialize", "RedeliverPending", "InitiatePurchase pack_1",
                                        "ProcessPurchase pack_1 GPA.1", "Complete GPA.1"}));
    EXPECT_TRUE(store.Pending().empty());
}

TEST_F(StoreFixture, ReceiptsCarryTheirPayloadAsJsonText) {
    Start();
    store.InitiatePurchase("pack_1");
    store.RunFrame();
    ASSERT_EQ(listener.receipts.size(), 1u);
    const nlohmann::json receipt = nlohmann::json::parse(listener.receipts[0]);
    EXPECT_EQ(receipt.at("Store"), "GooglePlay");
    EXPECT_EQ(receipt.at("TransactionID"), "GPA.1");
    // The receipt nests JSON as text: Payload is a string that must be parsed again, and its json
    // field is another such string inside it.
    const nlohmann::json payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
    const nlohmann::json purchase = nlohmann::json::parse(payload.at("json").get<std::string>());
    EXPECT_EQ(purchase.at("productId"), "tarn.well.vyr.diamonds1a");
    EXPECT_FALSE(payload.at("signature").get<std::string>().empty());
}

TEST_F(StoreFixture, PendingTransactionsSurviveARestartAndComeBackAfterInitialisation) {
    Start();
    listener.answer = StoreProcessingResult::Pending;
    store.InitiatePurchase("pack_1");
    store.RunFrame();
    EXPECT_EQ(store.Pending().size(), 1u);
    // Same folder as before, so the pending purchase can only come back from the file.
    store.Reset(settings, folder); // a new process
    ASSERT_EQ(store.Pending().size(), 1u);
    listener.answer = StoreProcessingResult::Complete;
    listener.seen.clear();
    Start();
    // Initialisation is reported before the old purchase, which keeps its transaction id GPA.1.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"initialized", "purchase GPA.1"}));
    EXPECT_TRUE(store.Pending().empty());
    store.Reset(settings, folder);
    EXPECT_TRUE(store.Pending().empty()) << "completion is written too";
    // The store has not been initialised since the reset, yet the request is still recorded.
    store.InitiatePurchase("pack_1");
    EXPECT_EQ(store.Calls().back(), "InitiatePurchase pack_1");
}

TEST_F(StoreFixture, ScriptedAndImpossibleRequestsFail) {
    // Asked too early on purpose; its failure is also delivered by a frame, ahead of the
    // initialisation answer.
    store.InitiatePurchase("pack_1");
    store.Initialize(&listener, configuration);
    store.RunFrame();
    store.RunFrame();
    EXPECT_EQ(listener.seen.at(0), "failed PurchasingUnavailable") << "asked before initialisation";
    store.ScriptAnswer("PaymentDeclined");
    store.InitiatePurchase("pack_1");
    store.InitiatePurchase("pack_9");
    store.RunFrame();
    // Index 1 holds the initialisation answer, so the two requests above are answered at 2 and 3,
    // in the order they were made.
    EXPECT_EQ(listener.seen.at(2), "failed PaymentDeclined");
    EXPECT_EQ(listener.seen.at(3), "failed ProductUnavailable");
    EXPECT_TRUE(store.Pending().empty()) << "nothing was paid";
}

// The list is written to its file and then to its backup: one damaged or deleted copy loses nothing
// paid; a damaged copy is moved to a numbered name never used before, and every step is said.
TEST_F(StoreFixture, ADamagedPendingFileIsRestoredFromItsBackupAndKeptAside) {
    const std::filesystem::path file = folder / InAppStore::PendingFile;
    const std::filesystem::path backup = folder / (std::string(InAppStore::PendingFile) + ".bak");
    for (const char* damaged : {"file", "backup", "both"}) {
        SCOPED_TRACE(damaged);
        // Each round starts from an empty folder and a reset store, so that no purchase or
        // numbered copy carries over from the round before.
        std::filesystem::remove_all(folder);
        store.Reset(settings, folder);
        store.Initialize(&listener, configuration);
        store.RunFrame();
        // The listener would answer Complete, so it is the lost answer that leaves this purchase
        // pending and gives the files something to hold.
        store.ScriptLostAnswer();
        store.InitiatePurchase("pack_1");
        store.RunFrame();
        ASSERT_EQ(store.Pending().size(), 1u);
        ASSERT_EQ(std::ifstream(backup).good(), true) << "written with its backup";
        // Occupies the file's first number, which forces the next damaged copy on to number 2.
        std::ofstream(folder / (std::string(InAppStore::PendingFile) + ".corrupt-1")) << "an earlier one";
        const std::string both(damaged);
        if (both != "backup") {
            std::ofstream(file, std::ios::trunc) << "{ not json";
        }
        if (both != "file") {
            std::filesystem::remove(backup);
            // A folder under the backup's name exists but cannot be read as a file, which makes it
            // a damaged copy rather than a deleted one.
            std::filesystem::create_directory(backup);
        }
        std::vector<std::string> notices;
        // Set before the reset, because the reset is what reads the files and reports on them.
        store.SetNoticeHandler([&notices](const std::string& notice) { notices.push_back(notice); });
        const vyrtest::LogCapture log;
        store.Reset(settings, folder);
        store.SetNoticeHandler(nullptr);
        EXPECT_EQ(store.Pending().size(), both == "both" ? 0u : 1u) << "one damaged copy loses nothing";
        // One notice per restart, even when both copies are damaged; in that case it names where
        // the main file went.
        ASSERT_EQ(notices.size(), 1u);
        // The earlier copy holds the file's first number; the backup's names are its own.
        const std::filesystem::path kept =
            both == "backup" ? backup.string() + ".corrupt-1" : file.string() + ".corrupt-2";
        EXPECT_NE(notices.front().find("kept as " + kept.string()), std::string::npos) << notices.front();
        EXPECT_TRUE(std::filesystem::exists(kept));
        // The older copy must keep its content, which shows that the new one did not overwrite it.
        std::ifstream earlier(folder / (std::string(InAppStore::PendingFile) + ".corrupt-1"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier one");
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Store]"));
    }
}

TEST_F(StoreFixture, AFailedWriteOfThePendingFileIsSaid) {
    // Points the store at a folder that does not exist yet, so the test can put an obstacle in its
    // place.
    store.Reset(settings, folder / "data");
    store.Initialize(&listener, configuration);
    store.RunFrame();
    std::filesystem::create_directories(folder);
    // A plain file with the folder's name means that nothing can be written beneath it.
    std::ofstream(folder / "data") << "a file where the data folder should be";
    std::vector<std::string> notices;
    store.SetNoticeHandler([&notices](const std::string& notice) { notices.push_back(notice); });
    const vyrtest::LogCapture log;
    // No frame runs before the notice is checked, so the pending list is written as part of the
    // request itself.
    store.InitiatePurchase("pack_1");
    // The handler refers to a local list, and the fixture still resets the store after that list
    // is gone.
    store.SetNoticeHandler(nullptr);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices.front().find("the pending purchases could not be written"), std::string::npos);
    EXPECT_EQ(store.Pending().size(), 1u) << "kept in memory";
}

TEST(StoreContent, TheShippedListingsAnswerSuccessAndUnknownAnswersStopTheStartUp) {
    const InAppStore::Settings shipped = InAppStore::ReadContent(VYR_CONTENT_DIR);
    EXPECT_EQ(shipped.defaultAnswer, "Success");
    EXPECT_EQ(shipped.products.size(), 16u);
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "store_content";
    std::filesystem::create_directories(folder / "settings");
    // The text is valid JSON with an unknown answer name, so the exception does not come from
    // parsing.
    std::ofstream(folder / InAppStore::ContentFile) << R"({"defaultAnswer": "Maybe", "products": []})";
    EXPECT_THROW(InAppStore::ReadContent(folder), std::runtime_error);
    std::filesystem::remove_all(folder);
}

} // namespace
