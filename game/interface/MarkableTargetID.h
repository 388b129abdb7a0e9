#pragma once
#include <array>
#include <string_view>
#include <utility>

// The quest targets the map can mark; saved marker targets hold a member's name.
enum class MarkableTargetID {
    ch0Kakek = 0,
    ch0Buku = 1,
    ch0BatuSeller = 2,
    ch0ArtifactSeller = 3,
    ch0Researcher = 4,
    ch0MysteriousMan = 5,
    ch0Note = 6,
    sqWitch = 7,
    ch1MysteriousMan = 8,
    ch1TokoJar = 9,
    ch1Traveler = 10,
    ch1Bocil = 11,
    ch1TokoBatu = 12,
    ch1TokoArtifact = 13,
    ch1Scammer = 14,
    ch1BarangScammer = 15,
    ch1Hena = 16,
    ch1Eskimo = 17,
    ch1Guard = 18,
    ch1Baju = 19,
    ch1Kakek = 20,
    sqFurniture = 21,
    sqTokoCat = 22,
    sqArtifact = 23,
};

// Each member with its name; the names are what travels as texts (marker targets in the record, quest tables); the map registers the enum from it.
inline constexpr std::array<std::pair<std::string_view, MarkableTargetID>, 24> kMarkableTargetNames{{
    {"ch0Kakek", MarkableTargetID::ch0Kakek},
    {"ch0Buku", MarkableTargetID::ch0Buku},
    {"ch0BatuSeller", MarkableTargetID::ch0BatuSeller},
    {"ch0ArtifactSeller", MarkableTargetID::ch0ArtifactSeller},
    {"ch0Researcher", MarkableTargetID::ch0Researcher},
    {"ch0MysteriousMan", MarkableTargetID::ch0MysteriousMan},
    {"ch0Note", MarkableTargetID::ch0Note},
    {"sqWitch", MarkableTargetID::sqWitch},
    {"ch1MysteriousMan", MarkableTargetID::ch1MysteriousMan},
    {"ch1TokoJar", MarkableTargetID::ch1TokoJar},
    {"ch1Traveler", MarkableTargetID::ch1Traveler},
    {"ch1Bocil", MarkableTargetID::ch1Bocil},
    {"ch1TokoBatu", MarkableTargetID::ch1TokoBatu},
    {"ch1TokoArtifact", MarkableTargetID::ch1TokoArtifact},
    {"ch1Scammer", MarkableTargetID::ch1Scammer},
    {"ch1BarangScammer", MarkableTargetID::ch1BarangScammer},
    {"ch1Hena", MarkableTargetID::ch1Hena},
    {"ch1Eskimo", MarkableTargetID::ch1Eskimo},
    {"ch1Guard", MarkableTargetID::ch1Guard},
    {"ch1Baju", MarkableTargetID::ch1Baju},
    {"ch1Kakek", MarkableTargetID::ch1Kakek},
    {"sqFurniture", MarkableTargetID::sqFurniture},
    {"sqTokoCat", MarkableTargetID::sqTokoCat},
    {"sqArtifact", MarkableTargetID::sqArtifact},
}};
