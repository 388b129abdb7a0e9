#pragma once
#include <string>

// One painting picture.
struct LukisanData {
    // Adds the type to the content registry.
    static void Register();

    // The picture's ID, the painting item's property text.
    std::string lukisanID;
    // Content path of the picture's texture; empty keeps the frame's authored picture.
    std::string texture;
};
