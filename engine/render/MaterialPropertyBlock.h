#pragma once
#include <map>
#include <string>

#include <glm/vec4.hpp>

namespace engine {

// Per-renderer overrides of material properties for one material slot; the shared material stays unchanged.
class MaterialPropertyBlock {
public:
    // Sets a colour property (such as "_BaseColor").
    void SetColor(const std::string& name, glm::vec4 color) { colors_[name] = color; }
    // Sets a texture property (such as "_BaseMap") to a content image path.
    void SetTexture(const std::string& name, const std::string& path) { textures_[name] = path; }
    // True when the block sets the colour property.
    bool HasColor(const std::string& name) const { return colors_.count(name) > 0; }
    // True when the block sets the texture property.
    bool HasTexture(const std::string& name) const { return textures_.count(name) > 0; }
    // The colour property, or fallback when unset.
    glm::vec4 GetColor(const std::string& name, glm::vec4 fallback = glm::vec4(1.0f)) const;
    // The texture property, or fallback when unset.
    std::string GetTexture(const std::string& name, const std::string& fallback = {}) const;
    // True when the block sets nothing.
    bool isEmpty() const { return colors_.empty() && textures_.empty(); }
    // Removes every property.
    void Clear();

private:
    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, std::string> textures_;
};

} // namespace engine
