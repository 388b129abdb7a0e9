/*
 * Composes the text of a localisation id and writes it to the Label on the same object. Setters
 * store the id, substitutions or affixes and end in Render, which passes the language in use to
 * ChangeLanguage. ChangeLanguage does the lookup, runs Substituted and adds the affixes. It is
 * also the listener for language changes from the save store and the settings screen, so both
 * routes produce the same text.
 */
#include "game/ui/localisation/LocalisedTextLabel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/screens/SettingsScript.h"

void LocalisedTextLabel::Register()
{
    engine::TypeRegistry::Component<LocalisedTextLabel>("LocalisedTextLabel")
        .Field("_stringID", &LocalisedTextLabel::_stringID)
        .Field("ListSubstituteText", &LocalisedTextLabel::ListSubstituteText)
        .Field("prefixString", &LocalisedTextLabel::prefixString)
        .Field("postfixString", &LocalisedTextLabel::postfixString)
        .Method("SetStringID", &LocalisedTextLabel::SetStringID)
        .Method("ChangeLanguage", &LocalisedTextLabel::ChangeLanguage);
}

// Called for its side effect: the Label is found or added at creation.
void LocalisedTextLabel::OnCreate() { label(); }

// Looks the Label up when none is held and adds one if the object lacks it. label_ is mutable so
// that this const method can keep the result.
engine::Label* LocalisedTextLabel::label() const
{
    if (!label_) {
        label_ = gameObject()->GetComponent<engine::Label>();
        if (!label_) label_ = gameObject()->AddComponent<engine::Label>();
    }
    return label_.get();
}

void LocalisedTextLabel::OnEnable()
{
    // Catches up with a language change made while the store's listener was disconnected.
    Render();
    if (OfflineDataManager* store = OfflineDataManager::Instance())
        languageConnection_ = store->onLanguagedChanged.AddListener(this, [this](GameLanguage l) { ChangeLanguage(l); });
}

void LocalisedTextLabel::OnStart()
{
    // OnDisable does not drop this listener, so a disabled label still follows the settings
    // screen.
    if (SettingsScript::HasInstance())
        SettingsScript::Instance()->OnLanguageChanged.AddListener(this, [this](GameLanguage l) { ChangeLanguage(l); });
}

void LocalisedTextLabel::OnDisable() { languageConnection_.Disconnect(); }

void LocalisedTextLabel::SetStringID(std::string id)
{
    _stringID = std::move(id);
    Render();
}

LocalisedTextLabel& LocalisedTextLabel::SetStringIDText(std::string id, std::vector<SubstituteText> list, std::string prefix,
                                                        std::string postfix)
{
    // Passes false because SetStringID renders next, by which time the substitutions and affixes
    // must already be stored.
    SetListSubText(std::move(list), std::move(prefix), std::move(postfix), false);
    SetStringID(std::move(id));
    return *this;
}

LocalisedTextLabel& LocalisedTextLabel::SetStringIDText(std::string id, SubstituteText substitution, std::string prefix,
                                                        std::string postfix)
{
    SetSubText(std::move(substitution), std::move(prefix), std::move(postfix), false);
    SetStringID(std::move(id));
    return *this;
}

LocalisedTextLabel& LocalisedTextLabel::SetListSubText(std::vector<SubstituteText> list, std::string prefix, std::string postfix,
                                                       bool renderNow)
{
    ListSubstituteText = std::move(list);
    prefixString = std::move(prefix);
    postfixString = std::move(postfix);
    if (renderNow) Render();
    return *this;
}

LocalisedTextLabel& LocalisedTextLabel::SetSubText(SubstituteText substitution, std::string prefix, std::string postfix, bool renderNow)
{
    return SetListSubText({std::move(substitution)}, std::move(prefix), std::move(postfix), renderNow);
}

LocalisedTextLabel& LocalisedTextLabel::AddPrefixString(std::string prefix, bool renderNow)
{
    prefixString = std::move(prefix);
    if (renderNow) Render();
    return *this;
}

LocalisedTextLabel& LocalisedTextLabel::AddPostfixString(std::string postfix, bool renderNow)
{
    postfixString = std::move(postfix);
    if (renderNow) Render();
    return *this;
}

LocalisedTextLabel& LocalisedTextLabel::ClearPrePostfixString(bool renderNow)
{
    // The list is moved into the by-value parameter and then moved back, so the substitutions
    // survive while both affixes are emptied.
    return SetListSubText(std::move(ListSubstituteText), {}, {}, renderNow);
}

void LocalisedTextLabel::Render() { ChangeLanguage(LanguageLibraryManager::LanguageInUse()); }

// An empty id leaves the label's current text untouched. For an unknown id the not-found text is
// shown bare, without substitutions or affixes.
void LocalisedTextLabel::ChangeLanguage(GameLanguage language)
{
    if (_stringID.empty()) return;
    std::string text;
    if (LanguageLibraryManager::GetText(_stringID, text, language)) text = prefixString + Substituted(std::move(text)) + postfixString;
    label()->SetText(std::move(text));
}

// Substitutions run one after another on the growing result, so a later key can also match inside
// text that an earlier one inserted.
std::string LocalisedTextLabel::Substituted(std::string text) const
{
    for (const SubstituteText& sub : ListSubstituteText) {
        if (sub.KeyText.empty()) {
            engine::Log::Warning("'{}': a substitution without a placeholder in '{}' is skipped", name(), _stringID);
            continue;
        }
        // Only the player name is escaped; other replacements may carry markup into the label.
        const std::string actual = sub.KeyText == SubstituteText::kPlayerName ? EscapeMarkup(sub.ActualText) : sub.ActualText;
        std::string out;
        std::size_t from = 0;
        // Copies the gap before each match, then the replacement. In "Hi {{playerName}}!" the
        // match is at 3 and the key has 14 characters, so from becomes 17 and the tail "!" is
        // appended after the loop.
        for (int at : AllIndexesOf(text, sub.KeyText)) {
            out.append(text, from, static_cast<std::size_t>(at) - from).append(actual);
            from = static_cast<std::size_t>(at) + sub.KeyText.size();
        }
        text = out.append(text, from, std::string::npos);
    }
    return text;
}

std::vector<int> LocalisedTextLabel::AllIndexesOf(std::string_view text, std::string_view value)
{
    std::vector<int> found;
    // Searching for an empty value would match without advancing, so the loop below would not end.
    if (value.empty()) return found;
    // The search resumes behind each match: "aa" in "aaaa" gives 0 and 2, not 1.
    for (std::size_t at = text.find(value); at != std::string_view::npos; at = text.find(value, at + value.size()))
        found.push_back(static_cast<int>(at));
    return found;
}

// Wrapping each '<' is enough to stop a tag from opening: "<b>" becomes "<noparse><</noparse>b>".
std::string LocalisedTextLabel::EscapeMarkup(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '<') out += "<noparse><</noparse>";
        else out += c;
    }
    return out;
}
