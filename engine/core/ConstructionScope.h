#pragma once

namespace engine {

class Scene;

// While alive, objects made go to the target scene and their creation handlers wait;
// when the outermost scope ends they run in creation order.
class ConstructionScope {
public:
    // Opens a scope; objects go to target (null: the active scene).
    explicit ConstructionScope(Scene* target = nullptr);
    // Runs the deferred creation and enable handlers.
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

} // namespace engine
