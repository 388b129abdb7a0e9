/*
 * Translates SDL key and controller button codes into control names. Keys are looked up in a table
 * indexed by scancode, which MakeTable fills from letter, digit and function key ranges and then
 * from kKeys; buttons go through a switch. An empty result means the code has no name, and
 * EventPump then ignores the event.
 */
#include "engine/platform/SdlControlNames.h"

#include <array>
#include <string>

namespace engine {

namespace {
struct KeyName {
    SDL_Scancode scancode;
    std::string_view name;
};

// Keys whose names follow no pattern; those that do are generated in MakeTable. A key missing from
// both has no control.
constexpr KeyName kKeys[] = {
    {SDL_SCANCODE_SPACE, "space"},
    {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
    {SDL_SCANCODE_ESCAPE, "escape"},
    {SDL_SCANCODE_TAB, "tab"},
    {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_DELETE, "delete"},
    {SDL_SCANCODE_INSERT, "insert"},
    {SDL_SCANCODE_HOME, "home"},
    {SDL_SCANCODE_END, "end"},
    {SDL_SCANCODE_PAGEUP, "pageUp"},
    {SDL_SCANCODE_PAGEDOWN, "pageDown"},
    {SDL_SCANCODE_LSHIFT, "leftShift"},
    {SDL_SCANCODE_RSHIFT, "rightShift"},
    {SDL_SCANCODE_LCTRL, "leftCtrl"},
    {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_LALT, "leftAlt"},
    {SDL_SCANCODE_RALT, "rightAlt"},
    {SDL_SCANCODE_UP, "upArrow"},
    {SDL_SCANCODE_DOWN, "downArrow"},
    {SDL_SCANCODE_LEFT, "leftArrow"},
    {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_MINUS, "minus"},
    {SDL_SCANCODE_EQUALS, "equals"},
    {SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
    {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
    {SDL_SCANCODE_SEMICOLON, "semicolon"},
    {SDL_SCANCODE_APOSTROPHE, "quote"},
    {SDL_SCANCODE_GRAVE, "backquote"},
    {SDL_SCANCODE_COMMA, "comma"},
    {SDL_SCANCODE_PERIOD, "period"},
    {SDL_SCANCODE_SLASH, "slash"},
    {SDL_SCANCODE_BACKSLASH, "backslash"},
};

// "a".."z", "1".."9", "0" and "f1".."f12", in scancode order.
std::array<std::string, SDL_NUM_SCANCODES> MakeTable()
{
    // Entries start as empty strings, which is what Key returns for an unnamed key.
    std::array<std::string, SDL_NUM_SCANCODES> table;
    // Relies on SDL numbering these keys consecutively: i = 2 gives SDL_SCANCODE_C the name "c".
    for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = std::string(1, static_cast<char>('a' + i));
    for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_1 + i] = std::string(1, static_cast<char>('1' + i));
    // SDL places 0 after 9, so the digit loop, which starts at 1, cannot cover it.
    table[SDL_SCANCODE_0] = "0";
    // Counts from zero, so i = 0 names F1 "f1" and i = 11 names F12 "f12".
    for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = "f" + std::to_string(i + 1);
    for (const KeyName& key : kKeys) table[key.scancode] = key.name;
    return table;
}
} // namespace

std::string_view SdlControlNames::Key(SDL_Scancode scancode)
{
    // Built once, on the first call, and kept until the program ends, so the returned views stay
    // valid and callers may hold them.
    static const std::array<std::string, SDL_NUM_SCANCODES> table = MakeTable();
    // The scancode is used as an array index, so values outside the table are turned away first.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return {};
    return table[scancode];
}

std::string_view SdlControlNames::Button(SDL_GameControllerButton button)
{
    // Face buttons are named by position, not by label: SDL's A is the bottom button, hence
    // "buttonSouth". The d-pad directions are parts of one control, written with a slash.
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
    case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
    case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
    case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
    case SDL_CONTROLLER_BUTTON_BACK: return "select";
    case SDL_CONTROLLER_BUTTON_START: return "start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad/up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad/down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad/left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad/right";
    // Other buttons, such as the guide button, have no name.
    default: return {};
    }
}

} // namespace engine
