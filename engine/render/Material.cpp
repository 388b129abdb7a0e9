/*
 * Binds the material's public fields to the names under which the content registry knows them;
 * there is no other behaviour here.
 */
#include "engine/render/Material.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void Material::Register()
{
    TypeRegistry::Asset<Material>("Material")
        .Field("mainTexture", &Material::mainTexture)
        .Field("baseMap", &Material::baseMap)
        .Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("transparent", &Material::transparent);
}

} // namespace engine
