#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// One finger, from going down to coming up. Locations are world coordinates in design points.
class Touch : public Ref {
public:
    Touch(int id, Point location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }

    void moveTo(Point location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Point start_;
    Point previous_;
    Point location_;
};

/// What a node does with touches. `began` is asked wherever the finger lands and claims the touch by returning true;
/// only a claimed touch gets the other calls. A claimed touch is kept from the nodes behind if `swallows` is set.
struct TouchHandlers {
    std::function<bool(Touch*)> began{};
    Callback<Touch*> moved{};
    Callback<Touch*> ended{};
    Callback<Touch*> cancelled{};
    bool swallows = true;
};

}  // namespace engine
