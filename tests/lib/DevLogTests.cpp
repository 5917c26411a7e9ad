/*
 * Checks where each DevLog operation sends its text: to the engine log, to a registered hook, to
 * both or to neither. The fixture registers recorders on the three static hooks and captures
 * engine lines, and a table then compares both records after each call. The remaining tests cover
 * the hook itself, with its tokens, exceptions and concurrent use, and the cutting of long texts.
 * Tests that touch the static hooks take their callbacks off again, because later tests rely on
 * finding them empty.
 */
#include "engine/Object.h"
#include "lib/DevLog.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::LogType;
using vyr::DevLog;

// One recorded callback. The defaulted comparison lets whole vectors be compared, with the context
// matched by address, not by content.
struct HookCall {
    std::string hook;
    const engine::Object* context;
    std::string text;
    bool operator==(const HookCall&) const = default;
};

// Records every hook call and every engine line while it lives.
class DevLogRouting : public ::testing::Test {
protected:
    // The order of these additions matters: TearDown pairs each token with its hook by index.
    void SetUp() override {
        tokens_.push_back(DevLog::OnLog().Add(Recorder("OnLog")));
        tokens_.push_back(DevLog::OnLogWarning().Add(Recorder("OnLogWarning")));
        tokens_.push_back(DevLog::OnLogError().Add(Recorder("OnLogError")));
    }
    // The recorders capture this fixture, and the hooks outlive it. A recorder left behind would
    // write through a dangling pointer on the next log call.
    void TearDown() override {
        DevLog::OnLog().Remove(tokens_[0]);
        DevLog::OnLogWarning().Remove(tokens_[1]);
        DevLog::OnLogError().Remove(tokens_[2]);
    }

    DevLog::LogFunction Recorder(std::string hook) {
        // The message is a view that may end with the call, so it is copied into a string before
        // being stored.
        return [this, hook](const engine::Object* context, std::string_view message) {
            calls_.push_back({hook, context, std::string(message)});
        };
    }

    // The name given here is what appears as "(ctx)" at the end of engine lines.
    engine::Object context_{"ctx"};
    vyrtest::LogCapture capture_;
    std::vector<HookCall> calls_;
    std::vector<DevLog::LogHook::Token> tokens_;
};

// The rows pin down differences that are easy to break. Log reaches nothing, while LogForced with
// arguments reaches the engine but not its hook. LogError gives its hook the text without the
// prefix, although the engine line has it; LogException gives the prefix to both.
TEST_F(DevLogRouting, EveryOperationReachesItsTargets) {
    using Line = std::pair<LogType, std::string>;
    struct Case {
        const char* name;
        std::function<void(const engine::Object*)> call;
        std::vector<Line> engineLines;
        std::vector<HookCall> hookCalls;
    };
    const engine::Object* ctx = &context_;
    // For "a {1}" with one argument, just index 0 exists, so the format text is kept unformatted
    // and the notice is appended. Without arguments no formatting takes place, and "raw {0}" keeps
    // its braces.
    const std::vector<Case> cases = {
        {"Log", [](auto c) { DevLog::Log(c, "a"); }, {}, {}},
        {"Log with arguments", [](auto c) { DevLog::Log(c, "a {0}", 1); }, {}, {}},
        {"LogForced",
         [](auto c) { DevLog::LogForced(c, "a"); },
         {{LogType::Log, "[VYR]: a (ctx)"}},
         {{"OnLog", ctx, "[VYR]: a"}}},
        {"LogForced with arguments",
         [](auto c) { DevLog::LogForced(c, "a {0}", 7); },
         {{LogType::Log, "[VYR]: a 7 (ctx)"}},
         {}},
        {"LogForced with a bad format",
         [](auto c) { DevLog::LogForced(c, "a {1}", 7); },
         {{LogType::Log, "[VYR]: a {1} INVALID PARAMS COUNT! (ctx)"}},
         {}},
        {"LogWarning", [](auto c) { DevLog::LogWarning(c, "w"); }, {}, {{"OnLogWarning", ctx, "[VYR]: w"}}},
        {"LogWarning with arguments", [](auto c) { DevLog::LogWarning(c, "w {0}", 1); }, {}, {}},
        {"LogError",
         [](auto c) { DevLog::LogError(c, "e"); },
         {{LogType::Error, "[VYR]: e (ctx)"}},
         {{"OnLogError", ctx, "e"}}},
        {"LogError with its argument",
         [](auto c) { DevLog::LogError(c, "v {0}", 7); },
         {{LogType::Error, "[VYR]: v 7 (ctx)"}},
         {{"OnLogError", ctx, "v 7"}}},
        {"LogError with a missing argument",
         [](auto c) { DevLog::LogError(c, "only {1}", 7); },
         {{LogType::Error, "[VYR]: only {1} INVALID PARAMS COUNT! (ctx)"}},
         {{"OnLogError", ctx, "only {1} INVALID PARAMS COUNT!"}}},
        {"LogError without arguments keeps braces",
         [](auto c) { DevLog::LogError(c, "raw {0}"); },
         {{LogType::Error, "[VYR]: raw {0} (ctx)"}},
         {{"OnLogError", ctx, "raw {0}"}}},
        {"LogError without context",
         [](auto) { DevLog::LogError(nullptr, "e"); },
         {{LogType::Error, "[VYR]: e"}},
         {{"OnLogError", nullptr, "e"}}},
        {"LogException",
         [](auto) { DevLog::LogException(std::runtime_error("boom")); },
         {{LogType::Error, "[VYR]: boom"}},
         {{"OnLogError", nullptr, "[VYR]: boom"}}},
        {"TraceHelper", [](auto) { DevLog::TraceHelper(); }, {{LogType::Log, ""}}, {}},
    };
    for (const Case& c : cases) {
        // Both records are emptied first, so a row sees just the output of its own call.
        capture_.Clear();
        calls_.clear();
        c.call(ctx);
        std::vector<Line> lines;
        for (const auto& line : capture_.Lines()) {
            lines.emplace_back(line.type, line.text);
        }
        EXPECT_EQ(lines, c.engineLines) << c.name;
        EXPECT_EQ(calls_, c.hookCalls) << c.name;
    }
}

// The arguments are not applied here: "u {0}" with 5 reaches the hook with its braces intact. The
// engine log gets nothing.
TEST_F(DevLogRouting, LogWithTimeGivesOnlyTheHookADatedLine) {
    DevLog::LogWithTime(&context_, "t");
    DevLog::LogWithTime(&context_, "u {0}", 5);
    EXPECT_TRUE(capture_.Lines().empty());
    ASSERT_EQ(calls_.size(), 2u);
    // The clock is not fixed, so the pattern checks the shape of the date and not its value. No
    // space stands between the seconds and the prefix.
    const std::regex dated(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\[VYR\]: (t|u \{0\}))");
    for (const HookCall& call : calls_) {
        EXPECT_EQ(call.hook, "OnLog");
        EXPECT_EQ(call.context, &context_);
        EXPECT_TRUE(std::regex_match(call.text, dated)) << call.text;
    }
}

TEST(DevLog, WarningWithoutCallbacksWritesNothing) {
    vyrtest::LogCapture capture;
    // This needs an empty hook, so it depends on the other tests having removed their warning
    // callbacks.
    ASSERT_TRUE(DevLog::OnLogWarning().Empty());
    DevLog::LogWarning(nullptr, "nobody listens");
    EXPECT_TRUE(capture.Lines().empty());
}

// The same callback is registered twice and each registration gets its own token. Two calls come
// from the first Invoke and one from the second, making three; removing a spent token returns
// false.
TEST(DevLog, RemovingTakesOneRegistrationOut) {
    int calls = 0;
    const DevLog::LogFunction count = [&calls](const engine::Object*, std::string_view) { ++calls; };
    DevLog::LogHook hook;
    const auto first = hook.Add(count);
    const auto second = hook.Add(count);
    hook.Invoke(nullptr, "x");
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(hook.Remove(first));
    EXPECT_FALSE(hook.Remove(first));
    hook.Invoke(nullptr, "x");
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(hook.Remove(second));
    EXPECT_TRUE(hook.Empty());
}

TEST(DevLog, CallbackFailureReachesTheCaller) {
    // The token is kept because the hook is static: a throwing callback left in place would break
    // later error logging.
    const auto token = DevLog::OnLogError().Add(
        [](const engine::Object*, std::string_view) { throw std::logic_error("listener broke"); });
    vyrtest::LogCapture capture;
    EXPECT_THROW(DevLog::LogError(nullptr, "e"), std::logic_error);
    DevLog::OnLogError().Remove(token);
}

// One thread invokes the hook without pause while four others each add and then remove 200
// callbacks. An empty hook at the end shows that no registration was lost or left over.
TEST(DevLog, RegistrationIsSafeAcrossThreads) {
    DevLog::LogHook hook;
    std::atomic<bool> stop{false};
    std::thread logger([&] {
        while (!stop) {
            hook.Invoke(nullptr, "x");
        }
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&hook] {
            // Each writer keeps its own token list, so the list needs no lock and every removal
            // must succeed.
            std::vector<DevLog::LogHook::Token> mine;
            for (int i = 0; i < 200; ++i) {
                mine.push_back(hook.Add([](const engine::Object*, std::string_view) {}));
            }
            for (const auto token : mine) {
                EXPECT_TRUE(hook.Remove(token));
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    // The logger stops after the writers have finished, so invocation overlaps all their work. It
    // must be joined before the hook and the flag it refers to go out of scope.
    stop = true;
    logger.join();
    EXPECT_TRUE(hook.Empty());
}

// Pieces are counted in characters, not bytes. The 600 two-byte characters split into 512 and 88,
// giving 1024 and 176 bytes, so no character is cut in half. Plain text of 1025 letters gives 512,
// 512 and 1.
TEST(DevLog, LongLogIsCutIntoPiecesOf512) {
    struct Case {
        std::string text;
        std::vector<std::size_t> pieceBytes;
    };
    std::string accented;
    for (int i = 0; i < 600; ++i) {
        accented += "\xC3\xA9"; // two bytes, one character
    }
    const std::vector<Case> cases = {
        {std::string(1025, 'a'), {512, 512, 1}},
        {std::string(512, 'a'), {512}},
        {"", {}},
        {accented, {1024, 176}},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> sizes;
        std::string joined;
        DevLog::HandleLongLog(nullptr, c.text, [&](const engine::Object*, std::string_view piece) {
            sizes.push_back(piece.size());
            joined += piece;
        });
        EXPECT_EQ(sizes, c.pieceBytes);
        // Joining the pieces must restore the text exactly; for empty text the callback is not
        // called at all.
        EXPECT_EQ(joined, c.text);
    }
}

TEST(DevLog, LongLogToAHookCallsEveryCallback) {
    DevLog::LogHook hook;
    int pieces = 0;
    hook.Add([&pieces](const engine::Object*, std::string_view) { ++pieces; });
    DevLog::HandleLongLog(nullptr, std::string(1100, 'b'), hook);
    // 1100 characters make pieces of 512, 512 and 76.
    EXPECT_EQ(pieces, 3);
    // Calling an empty std::function would throw std::bad_function_call and fail the test, so an
    // unset target has to be skipped.
    DevLog::HandleLongLog(nullptr, "x", DevLog::LogFunction{});
}

} // namespace
