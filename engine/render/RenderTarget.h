#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class TargetTexture;

/// A picture with alpha that nodes can be painted into; it starts transparent. As a node it shows that picture
/// centred on its position. The picture is upright: a sprite of it needs no flip.
class RenderTarget : public Node {
public:
    /// Null when the size, in points, is empty or absurd.
    static RenderTarget* create(Size size);
    bool init(Size size);

    /// Fills the picture with a colour, given with straight alpha.
    void clear(Color color);
    /// Paints a node and its descendants as they are now, as if the target's bottom left corner were the node's
    /// parent. The node may be changed or dropped straight afterwards.
    void paint(Node* node);

    /// Another sprite of the picture, which may outlive the target.
    Sprite* createSprite() const;

private:
    RefPtr<TargetTexture> texture_;
    RefPtr<Sprite> sprite_;  // The child that shows the picture.
};

}  // namespace engine
