#include "engine/ui/Sprite.h"

#include "engine/content/Content.h"
#include "engine/content/FieldCodec.h"

#include <glm/common.hpp>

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
    glm::vec4 border(0.0f);
    const nlohmann::json* path = &j;
    if (j.is_object()) {
        if (!j.contains("path")) c.Fail("expected a sprite path");
        path = &j["path"];
        if (j.contains("border")) {
            c.Push("border");
            ReadField(border, j["border"], c);
            c.Pop();
        }
    }
    if (!path->is_string()) c.Fail("expected a sprite path");
    std::string text = path->get<std::string>();
    std::string error;
    if (!text.empty() && !Content::IsContentPath(text, error)) c.Fail(error);
    out = Sprite(std::move(text), glm::max(border, glm::vec4(0.0f)));
}

} // namespace engine
