#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Quad.h"

namespace engine {

class Texture;

/// A named picture on a texture. It never changes, so any number of sprites can share it.
class SpriteFrame : public Ref {
public:
    /// Where a picture lies on a sheet, in pixels.
    struct Placement {
        Rect rect;             // From the sheet's top left; the size is the upright picture's even when rotated.
        bool rotated = false;  // Stored a quarter turn clockwise.
        Point offset;          // From the untrimmed picture's centre to the trimmed one's, y up.
        Size sourceSize;       // Before the transparent border was trimmed off.
    };

    /// The whole texture, under its name; null for a null texture.
    static SpriteFrame* create(Texture* texture);
    /// A part of the texture, in points from its top left.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    /// The cached frame of that name, or else the whole image file; null when there is neither.
    static SpriteFrame* find(std::string_view name);
    SpriteFrame(std::string name, Texture* texture, const Placement& placement);

    const std::string& getName() const { return name_; }
    Texture* getTexture() const { return texture_; }
    /// The untrimmed size in points.
    Size getSize() const { return size_; }
    /// The part of that size which the trimmed picture covers.
    const Rect& getPictureRect() const { return pictureRect_; }
    /// Takes the unit square of the trimmed picture, y up, to texture coordinates.
    const Transform& getUv() const { return uv_; }
    /// The quad that shows the picture's share of `part`, a rectangle of the untrimmed size, stretched as `part` is
    /// by being drawn at `target`.
    Quad makePart(const Transform& world, const Rect& part, const Rect& target, Color color) const;

private:
    RefPtr<Texture> texture_;
    Rect pictureRect_;
    Transform uv_;
    Size size_;
    std::string name_;
};

}  // namespace engine
