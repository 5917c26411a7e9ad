/*
 * Checks that SetData judges the dynamic health block apart from the rest of the fetched data. A
 * reversed range is put in order and accepted, while a block that fails its check leaves the
 * previous one in force and logs one error.
 */
#include "engine/Debug.h"
#include "engine/World.h"
#include "services/RemoteController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(RemoteController, ABadDynamicHealthBlockIsRefusedAndTheOneInForceKept) {
    engine::World world;
    auto& remote = world.CreateGameObject("Remote").AddComponent<vyr::RemoteController>();
    vyr::RemoteController::RemoteData good;
    good.dynamicHealth.emplace();
    good.dynamicHealth->percentage = vyr::MinMaxFloat(1.4f, 0.5f);
    remote.SetData(good);
    ASSERT_TRUE(remote.Data()->dynamicHealth);
    EXPECT_FLOAT_EQ(remote.Data()->dynamicHealth->percentage.min, 0.5f) << "a reversed range is repaired";

    std::vector<std::string> errors;
    // The sink writes into a local vector by reference, so the previous sink must return before
    // the vector goes out of scope. Installing it just around the bad SetData ties the single
    // error to that call.
    const engine::Debug::Sink previous =
        engine::Debug::SetSink([&errors](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Error) {
                errors.push_back(line);
            }
        });
    vyr::RemoteController::RemoteData bad;
    bad.dynamicHealth.emplace();
    bad.dynamicHealth->hitsRequired = -2.0f;
    bad.startingAirHealth = 35.0;
    remote.SetData(bad);
    engine::Debug::SetSink(previous);

    ASSERT_TRUE(remote.Data()->dynamicHealth);
    EXPECT_FLOAT_EQ(remote.Data()->dynamicHealth->hitsRequired, 1.0f) << "the block in force stays";
    EXPECT_FLOAT_EQ(remote.Data()->dynamicHealth->percentage.min, 0.5f);
    EXPECT_EQ(remote.StartingAirHealth(), vyr::BigValue(35.0)) << "the rest of the fetch is taken";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DynamicHealth"), std::string::npos);
}

} // namespace
