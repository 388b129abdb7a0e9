#include "engine/ui/Sprite.h"

#include "engine/content/Content.h"

namespace engine {

std::string Sprite::name() const
{
    auto slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void ReadField(Sprite& out, const nlohmann::json& j, LoadContext& c)
{
    if (j.is_null()) {
        out = Sprite();
        return;
    }
    if (!j.is_string()) c.Fail("expected a sprite path");
    std::string path = j.get<std::string>();
    std::string error;
    if (!path.empty() && !Content::IsContentPath(path, error)) c.Fail(error);
    out = Sprite(std::move(path));
}

} // namespace engine
