#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A colour effect for `Node::setShader`. Equal effects share one shader, which lives as long as the process and is
/// compiled when first rasterised. One that does not compile logs a line and draws like the default.
class Shader {
public:
    /// `body` is the GLSL body of `vec4 effect(vec4 c)`, where `c` is the vertex colour times the texel, both
    /// premultiplied: `Shader::get("return vec4(c.g, c.r, c.b, c.a);")`.
    static Shader* get(std::string_view body);

    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& getBody() const { return body_; }

private:
    explicit Shader(std::string_view body) : body_(body) {}

    std::string body_;
};

}  // namespace engine
