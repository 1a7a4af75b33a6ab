#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

using Log = std::vector<std::string>;

/// A node of any kind that writes "+name" and "-name" to a log as it enters and leaves, and then runs a hook.
template <class Base = engine::Node>
class Probe : public Base {
public:
    bool init(Log* log, std::string name) {
        log_ = log;
        this->setName(std::move(name));
        return true;
    }

    void onEnter() override {
        log_->push_back("+" + this->getName());
        if (entering) entering();
        Base::onEnter();
    }
    void onExit() override {
        log_->push_back("-" + this->getName());
        if (leaving) leaving();
        Base::onExit();
    }
    void draw(engine::Renderer&, const engine::Transform&) override { log_->push_back(this->getName()); }

    std::function<void()> entering;
    std::function<void()> leaving;

private:
    Log* log_ = nullptr;
};

/// A base that comes before the scene fixture, so that the log is still there when the nodes leave at the end.
struct WithLog {
    Log log;

    Log takeLog() { return std::exchange(log, {}); }
    auto note(std::string line) {
        return [this, line = std::move(line)] { log.push_back(line); };
    }
};
