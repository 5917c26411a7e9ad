/*
 * Prefixes messages with TAG and routes them by severity to the engine log, to the registered
 * listeners or to both. Each hook holds an immutable list behind an atomic shared pointer: Add and
 * Remove copy it, change the copy and swap it in, while Invoke walks the list it loaded at the
 * start. Formatting goes through FormatOrMark, which turns a failed format into readable text
 * instead of an exception.
 */
#include "lib/DevLog.h"

#include "engine/Debug.h"

#include <algorithm>

namespace vyr {

namespace {

std::string Tagged(std::string_view message) {
    std::string text(DevLog::TAG);
    text += message;
    return text;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Byte length of the first `count` code points of text (all of it when shorter).
std::size_t PrefixOfCodePoints(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    std::size_t seen = 0;
    while (i < text.size()) {
        // Stops only at the lead byte after the last wanted character, so its trailing bytes stay
        // with it. For bytes 61 C3 A9 62 and a count of 2, the result is 3.
        if (!IsContinuationByte(text[i])) {
            if (seen == count) {
                break;
            }
            ++seen;
        }
        ++i;
    }
    return i;
}

// The piece size is above zero, so each pass removes at least one byte and the loop ends. 1100
// ASCII characters give pieces of 512, 512 and 76; an empty text gives no call.
template <class Sink>
void CutIntoPieces(std::string_view str, const Sink& sink) {
    while (!str.empty()) {
        const std::size_t length = PrefixOfCodePoints(str, DevLog::LongLogPiece);
        sink(str.substr(0, length));
        str.remove_prefix(length);
    }
}

} // namespace

DevLog::LogHook::LogHook() : list_(std::make_shared<const List>()) {}

DevLog::LogHook::Token DevLog::LogHook::Add(LogFunction callback) {
    const Token token = nextToken_.fetch_add(1);
    std::shared_ptr<const List> current = list_.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*current);
        // Copied, not moved: a lost exchange reloads `current` and runs the body again, which
        // needs the callback intact.
        copy->push_back(Entry{token, callback});
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(current, next));
    return token;
}

bool DevLog::LogHook::Remove(Token token) {
    std::shared_ptr<const List> current = list_.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*current);
        const auto found =
            std::find_if(copy->begin(), copy->end(), [token](const Entry& e) { return e.token == token; });
        // Checked again on each retry, since another thread may have removed the same token
        // meanwhile.
        if (found == copy->end()) {
            return false;
        }
        copy->erase(found);
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(current, next));
    return true;
}

bool DevLog::LogHook::Empty() const {
    return list_.load()->empty();
}

void DevLog::LogHook::Invoke(const engine::Object* context, std::string_view message) const {
    // The local pointer keeps the list alive while callbacks add or remove hooks. Such changes
    // show from the next Invoke, so a callback just removed can still run once.
    const std::shared_ptr<const List> snapshot = list_.load();
    for (const Entry& entry : *snapshot) {
        entry.callback(context, message);
    }
}

DevLog::LogHook& DevLog::OnLog() {
    // Built on first call, so the hook is ready even for code that runs during static
    // initialisation.
    static LogHook hook;
    return hook;
}

DevLog::LogHook& DevLog::OnLogWarning() {
    static LogHook hook;
    return hook;
}

DevLog::LogHook& DevLog::OnLogError() {
    static LogHook hook;
    return hook;
}

void DevLog::LogForced(const engine::Object* context, std::string_view message) {
    const std::string text = Tagged(message);
    engine::Debug::Log(text, context);
    OnLog().Invoke(context, text);
}

void DevLog::LogForcedFormatted(const engine::Object* context, std::string_view message,
                                std::span<const FormatArg> args) {
    // TAG is put on before formatting, which works because it holds no braces.
    engine::Debug::Log(FormatOrMark(Tagged(message), args), context);
}

void DevLog::LogWithTime(const engine::Object* context, std::string_view message) {
    // Reaches the listeners only, with the time ahead of TAG.
    const std::string text = TextFormat::Format("{0}{1}{2}", TextFormat::GeneralDateTimeNow(), TAG, message);
    OnLog().Invoke(context, text);
}

void DevLog::LogWarning(const engine::Object* context, std::string_view message) {
    // Warnings go only to listeners: with none there is nothing to build.
    const LogHook& hook = OnLogWarning();
    if (!hook.Empty()) {
        hook.Invoke(context, Tagged(message));
    }
}

void DevLog::LogError(const engine::Object* context, std::string_view message) {
    engine::Debug::LogError(Tagged(message), context);
    // Listeners get the message without TAG here; LogException hands them the tagged text.
    OnLogError().Invoke(context, message);
}

void DevLog::LogException(const std::exception& e) {
    const std::string text = Tagged(e.what());
    engine::Debug::LogError(text, nullptr);
    OnLogError().Invoke(nullptr, text);
}

void DevLog::TraceHelper() {
    engine::Debug::Log("", nullptr);
}

void DevLog::HandleLongLog(const engine::Object* context, std::string_view str, const LogFunction& log) {
    // Calling an empty std::function would throw.
    if (!log) {
        return;
    }
    CutIntoPieces(str, [&](std::string_view piece) { log(context, piece); });
}

void DevLog::HandleLongLog(const engine::Object* context, std::string_view str, const LogHook& log) {
    CutIntoPieces(str, [&](std::string_view piece) { log.Invoke(context, piece); });
}

std::string DevLog::FormatOrMark(std::string_view message, std::span<const FormatArg> args) {
    try {
        return TextFormat::FormatList(TextFormat::Display(), message, args);
    } catch (...) {
        std::string text(message);
        text += " INVALID PARAMS COUNT!";
        return text;
    }
}

} // namespace vyr
