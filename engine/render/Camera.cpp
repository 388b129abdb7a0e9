#include "engine/render/Camera.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

const bool Camera::registered_ = TypeRegistry::Component<Camera>("Camera").Field("fieldOfView", &Camera::fieldOfView);

} // namespace engine
