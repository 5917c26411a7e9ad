/*
 * Gives the purchase layer its own refusal reasons and start-up states, with tables that pair the
 * reasons with their texts.
 */
#pragma once

#include "lib/EnumNames.h"

namespace vyr {

// The numbers are explicit and skip 1 to 3. A reason inserted without a number takes the previous
// value plus one: after ProductProcessingFailed it would be 5, the same as BusyPurchasing.
enum class PurchaserPurchaseFailureReason {
    PurchasingArgumentsInvalid = 0,
    ProductProcessingFailed = 4,
    BusyPurchasing = 5
};
enum class PurchaserInitializationFailureReason { InvalidState = 0, InvalidStoreConfiguration = 1 };
enum class PurchaserState { NotInitialized = 0, Initializing = 1, Initialized = 2 };

template <>
struct EnumNames<PurchaserPurchaseFailureReason> {
    static constexpr const char* TypeName = "PurchaserPurchaseFailureReason";
    // A new reason needs its own row, since nothing here derives the texts from the enum.
    static constexpr EnumName<PurchaserPurchaseFailureReason> Names[] = {
        {PurchaserPurchaseFailureReason::PurchasingArgumentsInvalid, "PurchasingArgumentsInvalid"},
        {PurchaserPurchaseFailureReason::ProductProcessingFailed, "ProductProcessingFailed"},
        {PurchaserPurchaseFailureReason::BusyPurchasing, "BusyPurchasing"},
    };
};

template <>
struct EnumNames<PurchaserInitializationFailureReason> {
    static constexpr const char* TypeName = "PurchaserInitializationFailureReason";
    static constexpr EnumName<PurchaserInitializationFailureReason> Names[] = {
        {PurchaserInitializationFailureReason::InvalidState, "InvalidState"},
        {PurchaserInitializationFailureReason::InvalidStoreConfiguration, "InvalidStoreConfiguration"},
    };
};

} // namespace vyr
