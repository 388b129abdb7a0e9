#pragma once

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
