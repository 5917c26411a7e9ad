/*
 * Checks four small helpers: the build info string, the label that displays it, animator
 * parameters addressed by hash, and a settings holder that logs when its data is replaced. The
 * build info tests get their release and model from process-wide fakes, which the fixture sets
 * before each test and puts back afterwards. The animator tests write through the extension and
 * read back by name, so a wrong hash shows up as an unchanged value.
 */
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "lib/AnimatorExtension.h"
#include "lib/AnimatorParameter.h"
#include "lib/BuildInfoRuntime.h"
#include "lib/BuildInfoText.h"
#include "lib/StableScriptableObject.h"
#include "platform/JavaBridge.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Bridge strings and device model are static state, so the destructor must undo them or later
// tests in the same process would see a Pixel 7.
struct BuildInfoFixture : ::testing::Test {
    BuildInfoFixture() {
        platform::JavaBridge::SetStaticString("android.os.Build$VERSION", "RELEASE", "13");
        engine::SystemInfo::SetDeviceModel("Pixel 7");
    }
    ~BuildInfoFixture() override {
        platform::JavaBridge::Reset();
        engine::SystemInfo::SetDeviceModel("PC");
    }
};

TEST_F(BuildInfoFixture, TheBuildInfoTextNamesReleaseModelAndShortHash) {
    vyr::BuildInfoRuntime info;
    EXPECT_EQ(info.GetBuildInfoString(), "Build info not set.");
    // The flag alone decides between the placeholder and the real text. The hash is cut to eight
    // characters, and a shorter one such as "abc" is used whole.
    info.isDataSet = true;
    info.gitCommitHash = "0123456789abcdef0123456789abcdef01234567";
    EXPECT_EQ(info.GetBuildInfoString(), "A13-Pixel 7-01234567");
    info.gitCommitHash = "abc";
    EXPECT_EQ(info.GetBuildInfoString(), "A13-Pixel 7-abc");

    // With the release string gone the lookup throws, and no partial text is returned.
    platform::JavaBridge::Reset();
    EXPECT_THROW(info.GetBuildInfoString(), platform::JavaException) << "a bridge failure reaches the caller";
}

TEST_F(BuildInfoFixture, TheLabelShowsItWhenStarted) {
    engine::World world;
    auto& label = engine::GameObject::Create("Version").AddComponent<engine::Text>();
    auto& shower = label.gameObject().AddComponent<vyr::BuildInfoText>();
    auto info = std::make_shared<vyr::BuildInfoRuntime>();
    info->isDataSet = true;
    info->gitCommitHash = "feedface";
    shower.text = &label;
    shower.buildInfo = info;
    // The references must be assigned before this step, because the component fills the label when
    // it starts.
    world.Step(0.1f);
    EXPECT_EQ(label.text(), "A13-Pixel 7-feedface");
}

TEST(AnimatorParameter, TheHashIsCachedAndSetupOnlyFillsAnEmptyOne) {
    vyr::AnimatorParameter open("Open");
    EXPECT_EQ(open.parameterHash, engine::Animator::StringToHash("Open"));
    open.Setup("Close");
    EXPECT_EQ(open.Parameter(), "Open");
    vyr::AnimatorParameter fresh;
    // Setup takes effect only while the name is empty, and it must fill name and hash together.
    fresh.Setup("Close");
    EXPECT_EQ(fresh.Parameter(), "Close");
    EXPECT_EQ(fresh.parameterHash, engine::Animator::StringToHash("Close"));
}

TEST(AnimatorExtension, SetsByTheCachedHashAndLeavesAMissingAnimatorAlone) {
    engine::World world;
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->AddParameter("IsActive", engine::AnimatorControllerParameterType::Bool)
        .AddParameter("Reload", engine::AnimatorControllerParameterType::Trigger)
        .AddParameter("ChargeSpeed", engine::AnimatorControllerParameterType::Float);
    auto& animator = engine::GameObject::Create("Tower").AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    vyr::AnimatorParameter isActive("IsActive");
    isActive.parameter = "renamed"; // only the hash counts
    vyr::AnimatorExtension::SetBool(&animator, isActive, true);
    vyr::AnimatorExtension::SetTrigger(&animator, vyr::AnimatorParameter("Reload"));
    vyr::AnimatorExtension::SetFloat(&animator, vyr::AnimatorParameter("ChargeSpeed"), 2.0f);
    EXPECT_TRUE(animator.GetBool("IsActive"));
    // A set trigger reads as true through GetBool until it is reset; no world step runs in
    // between.
    EXPECT_TRUE(animator.GetBool("Reload"));
    EXPECT_FLOAT_EQ(animator.GetFloat("ChargeSpeed"), 2.0f);
    vyr::AnimatorExtension::ResetTrigger(&animator, vyr::AnimatorParameter("Reload"));
    EXPECT_FALSE(animator.GetBool("Reload"));

    // Capture begins here, so the empty log speaks only for the call with a null animator, which
    // is skipped silently.
    vyrtest::LogCapture log;
    vyr::AnimatorExtension::SetTrigger(nullptr, vyr::AnimatorParameter("Reload"));
    EXPECT_TRUE(log.Lines().empty());
}

struct Tuning {
    int waves = 3;
};

TEST(StableScriptableObject, SettingTheDataIsLogged) {
    vyrtest::LogCapture log;
    vyr::StableScriptableObject<Tuning> settings;
    // Five differs from the default of three, so the check proves the data was replaced.
    settings.SetData(Tuning{5});
    EXPECT_EQ(settings.Data().waves, 5);
    EXPECT_TRUE(settings.EditsWillBeSaved());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "RemoteData data saved"));
}

} // namespace
