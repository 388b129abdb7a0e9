#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/core/GameLanguage.h"
#include "game/ui/localisation/SubstituteText.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

// Shows the text of a localisation id on the Label of its object, with substitutions, a prefix and
// a postfix; renders again when enabled and whenever the language changes.
class LocalisedTextLabel : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Substitutions applied to the looked-up text, in order.
    std::vector<SubstituteText> ListSubstituteText;
    // Put in front of the substituted text.
    std::string prefixString;
    // Put behind the substituted text.
    std::string postfixString;

    // The localisation id shown.
    const std::string& StringID() const { return _stringID; }
    // Stores the id and renders it in the language in use.
    void SetStringID(std::string id);
    // Sets the substitutions and affixes, then the id (one render).
    LocalisedTextLabel& SetStringIDText(std::string id, std::vector<SubstituteText> list = {}, std::string prefix = {},
                                        std::string postfix = {});
    // Sets one substitution and the affixes, then the id (one render).
    LocalisedTextLabel& SetStringIDText(std::string id, SubstituteText substitution, std::string prefix = {}, std::string postfix = {});
    // Replaces the substitutions and both affixes; renders when asked.
    LocalisedTextLabel& SetListSubText(std::vector<SubstituteText> list, std::string prefix = {}, std::string postfix = {},
                                       bool renderNow = true);
    // Makes the one substitution the whole list and sets both affixes; renders when asked.
    LocalisedTextLabel& SetSubText(SubstituteText substitution, std::string prefix = {}, std::string postfix = {}, bool renderNow = true);
    // Replaces the prefix; renders when asked.
    LocalisedTextLabel& AddPrefixString(std::string prefix, bool renderNow = true);
    // Replaces the postfix; renders when asked.
    LocalisedTextLabel& AddPostfixString(std::string postfix, bool renderNow = true);
    // Empties both affixes; renders when asked.
    LocalisedTextLabel& ClearPrePostfixString(bool renderNow = true);
    // Renders the id in the given language (the listener of language changes).
    void ChangeLanguage(GameLanguage language);
    // The label the text goes to.
    engine::Label* label() const;
    // Every start of value in text, without overlaps; empty for an empty value.
    static std::vector<int> AllIndexesOf(std::string_view text, std::string_view value);
    // The text with every markup tag shown as written.
    static std::string EscapeMarkup(std::string_view text);

protected:
    void OnCreate() override;
    void OnEnable() override;
    // Also follows the language changes of the scene's settings screen, for the label's life.
    void OnStart() override;
    void OnDisable() override;

private:
    void Render();
    std::string Substituted(std::string text) const;

    std::string _stringID;
    mutable engine::Ref<engine::Label> label_;
    engine::Connection languageConnection_;
};
