/*
 * Keeps string values for static fields in one process-wide list, looked up by class and field
 * name. A class counts as known only while at least one of its fields is in the list. Reads,
 * writes and the reset each hold the same mutex throughout, and a read returns a copy made under
 * that lock.
 */
#include "platform/JavaBridge.h"

#include <mutex>
#include <vector>

namespace platform {

namespace {

struct Field {
    std::string className;
    std::string fieldName;
    std::string value;
};

struct Fields {
    std::mutex mutex;
    std::vector<Field> list;
};

Fields& State() {
    static Fields fields;
    return fields;
}

} // namespace

std::string JavaBridge::GetStaticString(std::string_view className, std::string_view fieldName) {
    Fields& fields = State();
    std::lock_guard lock(fields.mutex);
    // Tells the two kinds of miss apart: with only field x of class A set, asking for A's y
    // reports a missing field, asking for B's x a missing class.
    bool classKnown = false;
    for (const Field& field : fields.list) {
        if (field.className == className) {
            classKnown = true;
            if (field.fieldName == fieldName) {
                return field.value;
            }
        }
    }
    throw JavaException(classKnown ? "java.lang.NoSuchFieldError: " + std::string(fieldName)
                                   : "java.lang.ClassNotFoundException: " + std::string(className));
}

void JavaBridge::SetStaticString(std::string className, std::string fieldName, std::string value) {
    Fields& fields = State();
    std::lock_guard lock(fields.mutex);
    for (Field& field : fields.list) {
        if (field.className == className && field.fieldName == fieldName) {
            field.value = std::move(value);
            return;
        }
    }
    fields.list.push_back({std::move(className), std::move(fieldName), std::move(value)});
}

void JavaBridge::Reset() {
    Fields& fields = State();
    std::lock_guard lock(fields.mutex);
    fields.list.clear();
}

} // namespace platform
