/*
 * Keeps one shader for each distinct GLSL body, creating it on first request.
 */
#include "engine/render/Shader.h"

#include <memory>
#include <unordered_map>

namespace engine {

Shader* Shader::get(std::string_view body) {
    static std::unordered_map<std::string_view, std::unique_ptr<Shader>> shaders;  // Keyed by their own bodies.
    if (const auto found = shaders.find(body); found != shaders.end()) return found->second.get();

    std::unique_ptr<Shader> shader(new Shader(body));
    // The key must view the shader's own string, since the characters behind the argument may be
    // gone after the call.
    const std::string_view key = shader->body_;
    return shaders.emplace(key, std::move(shader)).first->second.get();
}

}  // namespace engine
