/*
 * Renders localised labels and reads back the text they show. A label looks its id up in the
 * language in use, applies its substitutions in order and then adds prefix and suffix. It renders
 * again when the language changes or when its object is switched back on. The tests also cover
 * missing ids, text written past the label, and the search for places to substitute.
 */
#include "game/ui/localisation/LocalisedTextLabel.h"

#include "UiGameTest.h"
#include "engine/ui/Label.h"
#include "game/core/save/OfflineDataManager.h"

#include <vector>

namespace {

class LocalisedTextLabelTest : public UiGameTest {
protected:
    LocalisedTextLabel* MakeLabel(const std::string& id)
    {
        // Each label gets its own object, so a test can hide or destroy one without touching the
        // others.
        auto* label = engine::GameObject::Create("Label " + id)->AddComponent<LocalisedTextLabel>();
        label->SetStringID(id);
        return label;
    }
    static std::string Shown(LocalisedTextLabel* label) { return label->label()->text(); }
};

TEST_F(LocalisedTextLabelTest, LanguageSwitchRendersEveryLiveLabelAgain)
{
    LocalisedTextLabel* money = MakeLabel("popup-no-money");
    LocalisedTextLabel* full = MakeLabel("popup-inventory-full");
    LocalisedTextLabel* item = MakeLabel("popup-obtain-item");
    item->SetSubText({"{{item}}", "Jar"});
    LocalisedTextLabel* hidden = MakeLabel("item-name-jar");
    // An inactive label is passed over by the language switch. It keeps "Jar" until it is
    // activated, and only then takes the new language.
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(Shown(money), "Not enough money!");

    OfflineDataManager::Instance()->SetLanguageUsed(GameLanguage::Indonesia);
    EXPECT_EQ(Shown(money), "Uang tidak cukup!");
    EXPECT_EQ(Shown(full), "Inventaris penuh!");
    EXPECT_EQ(Shown(item), "Mendapatkan Jar");
    EXPECT_EQ(Shown(hidden), "Jar");
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(hidden), "Toples");

    // The next switch must cope with a label that is gone. The frame in between lets the
    // destruction take effect first.
    engine::Object::Destroy(full->gameObject());
    engine::Loop::RunFrame(kFrame);
    OfflineDataManager::Instance()->SetLanguageUsed(GameLanguage::English);
    EXPECT_EQ(Shown(money), "Not enough money!");
}

TEST_F(LocalisedTextLabelTest, SubstitutionsApplyInOrderEverywhereAndAffixesWrapThem)
{
    LocalisedTextLabel* label = MakeLabel("chain");
    // Each pair works on the result of the one before: A becomes B, then B becomes C. In the
    // reverse order B to C finds nothing, and A ends as B.
    label->SetListSubText({{"A", "B"}, {"B", "C"}});
    EXPECT_EQ(Shown(label), "C");
    label->SetListSubText({{"B", "C"}, {"A", "B"}}, "<b>", "!");
    EXPECT_EQ(Shown(label), "<b>B!");
    // A new prefix replaces the old one, so "2" stands alone, and the suffix stays.
    label->AddPrefixString("1").AddPrefixString("2");
    EXPECT_EQ(Shown(label), "2B!");
    label->ClearPrePostfixString();
    EXPECT_EQ(Shown(label), "B");
}

TEST_F(LocalisedTextLabelTest, PlayerNameIsShownAsWrittenAtEveryPlace)
{
    LocalisedTextLabel* label = MakeLabel("");
    // The name holds a closing noparse tag, which must not end the protection around it and let
    // the rest act as markup.
    label->SetStringIDText("greeting", SubstituteText(SubstituteText::kPlayerName, "<color=red>Ana</noparse>"));
    EXPECT_EQ(label->label()->plainText(), "Hello <color=red>Ana</noparse>, <color=red>Ana</noparse>!");
}

TEST_F(LocalisedTextLabelTest, MissingOrEmptyIdsAndDirectWrites)
{
    LocalisedTextLabel* label = MakeLabel("nope");
    // The message for a missing id gets neither the substitution, which would turn "nope" into
    // "x", nor the affixes. They are kept, though, and wrap the next id that is found.
    label->SetStringIDText("nope", SubstituteText("nope", "x"), "pre ", " post");
    EXPECT_EQ(Shown(label), "KEY <nope> NOT FOUND!");

    label->SetStringID("item-name-jar");
    EXPECT_EQ(Shown(label), "pre Jar post");
    // An empty id leaves the shown text as it was.
    label->SetStringID("");
    EXPECT_EQ(Shown(label), "pre Jar post");

    // Called without affixes, this drops the earlier ones, so the label shows plain "Jar" once
    // activation has replaced the direct write.
    label->SetStringIDText("item-name-jar");
    label->label()->SetText("overwritten");
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(label), "Jar");
}

TEST_F(LocalisedTextLabelTest, AllIndexesOfNeverOverlaps)
{
    // The search goes on after the end of a match, so index 1 is not reported. An empty pattern
    // matches nowhere.
    EXPECT_EQ(LocalisedTextLabel::AllIndexesOf("aaaa", "aa"), (std::vector<int>{0, 2}));
    EXPECT_EQ(LocalisedTextLabel::AllIndexesOf("abcabc", "c"), (std::vector<int>{2, 5}));
    EXPECT_TRUE(LocalisedTextLabel::AllIndexesOf("abc", "").empty());
}

} // namespace
