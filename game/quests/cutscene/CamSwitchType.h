#pragma once

// How the camera reaches a line's fixed camera: a cut or a blend of a fixed length.
enum class CamSwitchType { Cut = 0, Tween1s = 1, Tween2s = 2, Tween3s = 3, Tween5s = 4 };

// The name a fixed camera takes for the switch kind; the camera set-up reads the kind from it.
constexpr const char* CamSwitchCameraName(CamSwitchType type)
{
    switch (type) {
    case CamSwitchType::Tween1s: return "Cam Cutscene Tween 1s";
    case CamSwitchType::Tween2s: return "Cam Cutscene Tween 2s";
    case CamSwitchType::Tween3s: return "Cam Cutscene Tween 3s";
    case CamSwitchType::Tween5s: return "Cam Cutscene Tween 5s";
    case CamSwitchType::Cut: break;
    }
    return "Cam Cutscene Cut";
}

// Seconds of the camera's blend for the switch kind (0: a cut).
constexpr float CamSwitchSeconds(CamSwitchType type)
{
    switch (type) {
    case CamSwitchType::Tween1s: return 1.0f;
    case CamSwitchType::Tween2s: return 2.0f;
    case CamSwitchType::Tween3s: return 3.0f;
    case CamSwitchType::Tween5s: return 5.0f;
    case CamSwitchType::Cut: break;
    }
    return 0.0f;
}
