#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A container for sprites of one image, which it keeps loaded. The renderer draws them in one call, as it does any
/// neighbours that share a texture.
class SpriteBatch : public Node {
public:
    /// Null when the image is missing.
    static SpriteBatch* create(std::string_view imageFile);
    bool init(std::string_view imageFile);

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
