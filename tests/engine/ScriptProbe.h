#pragma once

#include "engine/MonoBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace vyrtest {

// The hooks that ran, in order, as "label.Hook".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
};

// A script that writes every hook it receives into a journal and can run extra code in any of them.
class Probe : public engine::MonoBehaviour {
public:
    Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable,
        onDestroy;
    int updates = 0;

    using engine::MonoBehaviour::RegisterInvokable;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override {
        ++updates;
        Record("Update", onUpdate);
    }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    // Not journaled: whether a frame holds a fixed step depends on the frame time.
    void FixedUpdate() override {
        if (onFixedUpdate) {
            onFixedUpdate();
        }
    }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override {
        journal_.Add(label_ + ".OnApplicationPause(" + (paused ? "true)" : "false)"));
    }
    void OnApplicationFocus(bool focused) override {
        journal_.Add(label_ + ".OnApplicationFocus(" + (focused ? "true)" : "false)"));
    }
    void OnApplicationQuit() override { journal_.Add(label_ + ".OnApplicationQuit"); }
    void OnLowMemory() override { journal_.Add(label_ + ".OnLowMemory"); }

private:
    void Record(const char* hook, const std::function<void()>& extra) {
        journal_.Add(label_ + "." + hook);
        if (extra) {
            extra();
        }
    }

    Journal& journal_;
    std::string label_;
};

} // namespace vyrtest
