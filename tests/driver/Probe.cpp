/*
 * Registers named functions and runs them by name, and converts points between the world and the
 * centred design area.
 */
#include "tests/driver/Probe.h"

#include "engine/scene/Director.h"

namespace driver {

namespace {

std::map<std::string, Probe::Function>& probes() {
    // Made at first use, so global probes can register before main in whatever order their files
    // are initialised.
    static std::map<std::string, Probe::Function> registry;
    return registry;
}

engine::Point designOrigin() {
    // In a window of 400 × 600 this is (200, 300) - (160, 240) = (40, 60).
    return engine::winSize().center() - engine::Size(320, 480).center();
}

}  // namespace

Probe::Probe(const std::string& name, Function function) {
    if (!probes().emplace(name, std::move(function)).second) throw std::logic_error("two probes are named " + name);
}

Json Probe::run(const std::string& name, const Json& arguments) {
    const auto found = probes().find(name);
    if (found == probes().end()) throw std::runtime_error("there is no probe named " + name);
    return found->second(arguments);
}

engine::Point toDesignArea(engine::Point world) {
    return world - designOrigin();
}

engine::Point toWorld(engine::Point inDesignArea) {
    return inDesignArea + designOrigin();
}

Json place(engine::Point world) {
    const engine::Point point = toDesignArea(world);
    return {{"x", point.x}, {"y", point.y}};
}

}  // namespace driver
