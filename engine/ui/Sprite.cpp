/*
 * Derives a sprite's short name from its path and reads sprites from content.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Content.h"
#include "engine/content/FieldCodec.h"

#include <glm/common.hpp>

namespace engine {

std::string Sprite::name() const
{
    // "Icons/Coin" gives "Coin"; a path without a slash is returned whole.
    auto slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void ReadField(Sprite& out, const ContentValue& j, LoadContext& c)
{
    if (j.IsNull()) {
        out = Sprite();
        return;
    }
    glm::vec4 border(0.0f);
    // A plain text is the path itself; an object replaces this with its "path" member.
    ContentValue path = j;
    if (j.IsObject()) {
        auto member = j.Find("path");
        if (!member) c.Fail("expected a sprite path");
        path = *member;
        if (auto value = j.Find("border")) {
            c.Push("border");
            ReadField(border, *value, c);
            c.Pop();
        }
    }
    if (!path.IsText()) c.Fail("expected a sprite path");
    std::string text = path.AsText();
    std::string error;
    // An empty text skips the path check and gives an empty sprite.
    if (!text.empty() && !Content::IsContentPath(text, error)) c.Fail(error);
    // Negative border sides are raised to 0.
    out = Sprite(std::move(text), glm::max(border, glm::vec4(0.0f)));
}

} // namespace engine
