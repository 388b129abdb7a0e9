/*
 * Drives the settings screen as a player would and checks what reaches the quality settings, the
 * camera, the scene objects and the store. SetUp builds a fresh run through NewRun, which wires
 * the controls and runs a frame so that the save is loaded before a test body starts. Tests that
 * move a dropdown call LoadSetting first, directly or through Choose, so the screen is shown
 * before the change. Quality, render and preference state is global and outlives the scene, so
 * TearDown clears it, while Restart leaves the preferences in place to prove that settings come
 * back from them.
 */
#include "game/ui/screens/SettingsScript.h"

#include "UiGameTest.h"
#include "engine/core/Transform.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/PlayerView.h"
#include "game/interface/Registration.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

using engine::QualitySettings;

// A player with one main camera that records its look sensitivity.
class FakePlayer : public PlayerView {
public:
    void SetLookSensitivity(float value) override { sensitivity = value; }
    // The list holds the pointer as it is, so camera has to be set before the screen asks for it;
    // SetUp and Restart both do so.
    std::vector<engine::Camera*> MainCameras() const override { return {camera}; }
    engine::Camera* camera = nullptr;
    // Starts below the values the tests expect, so a sensitivity that was never passed on can't
    // look like a real one.
    float sensitivity = -1.0f;
};

// The settings screen with every detail control, the game's three presets, a game manager with a
// point light, a directional light and a post-processing object, and a player.
class SettingsScriptTest : public UiGameTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        player.camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        // The screen is given no pointer to the player, so the fake has to be registered before a
        // setting is applied to its camera.
        playerJoin.Join(&player);
        NewRun();
    }
    void TearDown() override
    {
        playerJoin.Leave();
        UiGameTest::TearDown();
        // Preferences, quality and render settings are static, so without these three calls one
        // test's choices would be the next test's starting point.
        engine::Preferences::Close();
        QualitySettings::Reset();
        engine::RenderSettings::Reset();
    }

    // A loaded store and the scene parts, as after a start of the game.
    void NewRun()
    {
        store = engine::GameObject::Create("OfflineDataManager")->AddComponent<OfflineDataManager>();
        store->localSaveOnly = true;
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        pointLight = engine::GameObject::Create("Lamp")->AddComponent<engine::Light>();
        sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        sun->type = engine::LightType::Directional;
        // One light of each kind, so a test can tell "point lights off" from "all lights off".
        game->lights = {pointLight, sun};
        game->postProcessVolume = engine::GameObject::Create("Post Process");
        screen = engine::GameObject::Create("Settings")->AddComponent<SettingsScript>();
        screen->highGraphicQualityMobile = engine::Assets::Load<engine::RenderPipelineAsset>("RenderPipelines/High");
        screen->medGraphicQualityMobile = engine::Assets::Load<engine::RenderPipelineAsset>("RenderPipelines/Medium");
        screen->lowGraphicQualityMobile = engine::Assets::Load<engine::RenderPipelineAsset>("RenderPipelines/Low");
        screen->camFarClipHighMobile = 900.0f;
        screen->camFarClipLowMobile = 400.0f;
        screen->camFarClipSuperLowMobile = 150.0f;
        for (auto* field :
             {&screen->languageDropdown, &screen->graphicQualityDropdown, &screen->textureQualityDropdown, &screen->antiliasingDropdown,
              &screen->lightingDropdown, &screen->shadowDropdown, &screen->viewDistanceDropdown, &screen->postProcessDropdown})
            *field = engine::GameObject::Create("Dropdown")->AddComponent<engine::Dropdown>();
        for (auto* field : {&screen->bgmSlider, &screen->sfxSlider, &screen->sensSlider})
            *field = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
        screen->renderScaleSlider = engine::GameObject::Create("Render Scale")->AddComponent<engine::Slider>();
        // With this range and the step of 0.25 set next, a button press near either end would
        // overshoot unless the screen limits it.
        screen->renderScaleSlider->SetRange(0.5f, 1.5f);
        screen->renderScaleBtnChange = 0.25f;
        screen->renderScaleText = engine::GameObject::Create("Percent")->AddComponent<engine::Label>();
        Run(kFrame);
        // The store finishes loading during the frame run above. Tests write straight into its
        // fields, so they must not begin before that.
        ASSERT_TRUE(store->hasFinishedLoadSaveFile);
    }
    // Ends the run as a restart does; the preferences stay.
    void Restart()
    {
        engine::Loop::Shutdown();
        // Wipes what the last run applied. Values found after a restart can then only come from
        // loading, not from statics left behind.
        QualitySettings::Reset();
        // The fake player lives through the restart and keeps a raw pointer, so it needs a camera
        // of the new run before NewRun builds the screen.
        player.camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        NewRun();
    }
    // Picks a preset as the player does, with the screen already shown.
    void Choose(int preset)
    {
        screen->LoadSetting();
        // No SetSelect call comes first, which is how the tests keep a preset pick apart from a
        // change of a single detail by hand.
        screen->graphicQualityDropdown->SetValue(preset);
    }

    FakePlayer player;
    // Declared after player, so it is destroyed before the object it refers to.
    Registration<PlayerView>::Handle playerJoin;
    // These raw pointers belong to the current run; NewRun assigns them all again, so don't keep
    // copies of them across Restart.
    OfflineDataManager* store = nullptr;
    GameManager* game = nullptr;
    engine::Light* pointLight = nullptr;
    engine::Light* sun = nullptr;
    SettingsScript* screen = nullptr;
};

TEST_F(SettingsScriptTest, EachPresetSetsTheRenderStateOfItsRow)
{
    struct Row {
        int preset;
        // Levels run against the dropdown order: preset 0 (High) is level 2 and preset 2 (Low) is
        // level 0.
        int level;
        const char* asset;
        float farClip;
        engine::CameraAntialiasing cameraAA;
        const char* percent;
        int samples;
        float shadowDistance;
        engine::ShadowQuality shadows;
        bool lampOn;
        bool postProcessOn;
    };
    const Row rows[] = {
        {0, 2, "RenderPipelines/High", 900.0f, engine::CameraAntialiasing::FastApproximate, "100%", 4, 60.0f, engine::ShadowQuality::All,
         true, true},
        {1, 1, "RenderPipelines/Medium", 400.0f, engine::CameraAntialiasing::None, "100%", 2, 35.0f, engine::ShadowQuality::HardOnly, false,
         false},
        {2, 0, "RenderPipelines/Low", 150.0f, engine::CameraAntialiasing::None, "50%", 1, 20.0f, engine::ShadowQuality::HardOnly, false,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.preset);
        // Starts from another preset so that the pick on the next line is a real change of value.
        // For row 2 it goes 0 then 2, for rows 0 and 1 it starts at 2.
        Choose(row.preset == 2 ? 0 : 2);
        screen->graphicQualityDropdown->SetValue(row.preset);
        EXPECT_EQ(QualitySettings::qualityLevel(), row.level);
        EXPECT_EQ(QualitySettings::renderPipelineAsset(), engine::Assets::Load<engine::RenderPipelineAsset>(row.asset));
        // The text shows the scale as a percentage, so Low's "50%" stands for a scale of 0.5.
        EXPECT_EQ(screen->renderScaleText->text(), row.percent);
        EXPECT_EQ(QualitySettings::antiAliasing(), row.samples);
        EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), row.shadowDistance);
        EXPECT_EQ(QualitySettings::shadowQuality(), row.shadows);
        EXPECT_FLOAT_EQ(player.camera->farClipPlane, row.farClip);
        // The view distance list has the same order as the presets: entry 1, for example, is the
        // 400 far clip that Medium uses.
        EXPECT_EQ(screen->viewDistanceDropdown->value(), row.preset);
        EXPECT_EQ(pointLight->gameObject()->activeSelf(), row.lampOn);
        // The lighting detail switches point lights only; the directional light stays on even on
        // Low.
        EXPECT_TRUE(sun->gameObject()->activeSelf());
        EXPECT_EQ(game->postProcessVolume->activeSelf(), row.postProcessOn);
        EXPECT_FALSE(engine::RenderSettings::environment().fog);
        EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), 60);
        EXPECT_EQ(store->graphicQuality, row.preset);
        // A preset moves the detail dropdowns itself, and those moves must not be taken for hand
        // changes, or every preset would turn into Custom at once.
        EXPECT_FALSE(screen->isCustom());
    }
    // High's camera anti-aliasing comes from the preset, then the 4x detail row.
    Choose(0);
    EXPECT_EQ(player.camera->antialiasing, engine::CameraAntialiasing::FastApproximate);
}

TEST_F(SettingsScriptTest, AHandChangeAfterHighTurnsThePresetToCustomAndKeepsTheRest)
{
    Choose(0);
    // Marks the next dropdown change as the player's own. Choose leaves this out, and its changes
    // keep the preset.
    screen->SetSelect(true);
    screen->shadowDropdown->SetValue(2);
    EXPECT_EQ(screen->graphicQualityDropdown->value(), SettingsScript::kCustom);
    EXPECT_TRUE(screen->isCustom());
    EXPECT_EQ(store->graphicQuality, SettingsScript::kCustom);
    EXPECT_EQ(store->shadow, 2);
    // Shadow entry 2 has the same distance as the Low preset, while the quality level checked next
    // is still High's 2: one detail changes without dragging the others along.
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 20.0f);
    EXPECT_EQ(QualitySettings::qualityLevel(), 2);
    // The values from here on are High's own, written to the store when the preset was picked, so
    // Custom starts out as a copy of the preset before it.
    EXPECT_EQ(store->textureQuality, 0);
    EXPECT_EQ(store->lighting, 1);
    EXPECT_EQ(store->postProcess, 1);
    EXPECT_TRUE(game->postProcessVolume->activeSelf());
    EXPECT_FLOAT_EQ(store->renderscale, 1.0f);
}

TEST_F(SettingsScriptTest, ADetailPickedFromItsOpenListIsAHandChange)
{
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    // The list is opened for real in this test, so the dropdown is placed under a canvas first.
    screen->shadowDropdown->transform()->SetParent(canvas->transform(), false);
    Choose(0);
    screen->shadowDropdown->Show();
    ASSERT_TRUE(screen->shadowDropdown->isExpanded());
    // Items are named by index and option text. The index counts from 0, so "Item 1" is the second
    // option and the store ends up with shadow 1.
    engine::GameObject* item = engine::GameObject::Find("Item 1: " + screen->shadowDropdown->options()[1].text);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->GetComponent<engine::Button>()->Press());
    // There is no SetSelect call here: opening the list and pressing an item must be enough to
    // count as a hand change.
    EXPECT_EQ(screen->graphicQualityDropdown->value(), SettingsScript::kCustom);
    EXPECT_EQ(store->shadow, 1);
    EXPECT_EQ(store->lighting, 1) << "the other details stay";
}

TEST_F(SettingsScriptTest, HighWithPostProcessingAlreadyShownOnSwitchesItOn)
{
    Choose(0);
    // Going to Custom keeps High's details, so the post-processing dropdown is already at 1 when
    // High is picked again. Setting it to 1 is then no change of value, and the volume must be on
    // all the same.
    screen->graphicQualityDropdown->SetValue(SettingsScript::kCustom);
    ASSERT_EQ(screen->postProcessDropdown->value(), 1);
    screen->graphicQualityDropdown->SetValue(0);
    EXPECT_TRUE(game->postProcessVolume->activeSelf());
}

TEST_F(SettingsScriptTest, AntiAliasingLevelsSetSamplesAndTheCamera)
{
    struct Row {
        int level;
        // Samples double with each level, from 1 at level 0 to 8 at level 3. The camera's own
        // smoothing joins in only from level 2.
        int samples;
        engine::CameraAntialiasing mode;
        engine::AntialiasingQuality quality;
    };
    const Row rows[] = {
        {0, 1, engine::CameraAntialiasing::None, engine::AntialiasingQuality::Low},
        {1, 2, engine::CameraAntialiasing::None, engine::AntialiasingQuality::Low},
        {2, 4, engine::CameraAntialiasing::FastApproximate, engine::AntialiasingQuality::Medium},
        {3, 8, engine::CameraAntialiasing::FastApproximate, engine::AntialiasingQuality::High},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        screen->SetAntialiasing(row.level);
        EXPECT_EQ(QualitySettings::antiAliasing(), row.samples);
        EXPECT_EQ(player.camera->antialiasing, row.mode);
        EXPECT_EQ(player.camera->antialiasingQuality, row.quality);
        EXPECT_EQ(store->antiAliasing, row.level);
    }
}

TEST_F(SettingsScriptTest, TheFirstRunSetsTheDefaultsOnce)
{
    // A missing key is what makes LoadSetting treat the run as the first one.
    engine::Preferences::DeleteKey(SettingsScript::kFirstRunKey);
    // Differs from the default on purpose of the check below: English afterwards proves that the
    // language was reset.
    store->SetLanguageUsed(GameLanguage::Indonesia);
    screen->LoadSetting();
    EXPECT_FLOAT_EQ(store->BGMVol(), 0.5f);
    EXPECT_FLOAT_EQ(store->SFXVol(), 0.5f);
    EXPECT_FLOAT_EQ(store->camSensitivity, 0.5f);
    EXPECT_FLOAT_EQ(player.sensitivity, 0.5f);
    EXPECT_EQ(store->LanguageUsed(), GameLanguage::English);
    EXPECT_EQ(store->graphicQuality, 2);
    EXPECT_EQ(QualitySettings::qualityLevel(), 0);
    // The fallback of -1 tells a missing key apart from a stored value.
    EXPECT_EQ(engine::Preferences::GetInt(SettingsScript::kFirstRunKey, -1), 1);

    store->SetBGMVol(0.9f);
    // The key is now set, so a second load must leave the player's 0.9 alone and not return to
    // 0.5.
    screen->LoadSetting();
    EXPECT_FLOAT_EQ(store->BGMVol(), 0.9f);
}

TEST_F(SettingsScriptTest, AFirstRunStartsOnLowAndNamesTheRenderer)
{
    const struct {
        const char* device;
        const char* said;
    } cases[] = {
        {"", "on the Low preset (no renderer)"},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "on the Low preset ('llvmpipe (LLVM 15.0.6, 256 bits)', a software renderer)"},
        {"softpipe", "on the Low preset ('softpipe', a software renderer)"},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "on the Low preset ('Mesa Intel(R) UHD Graphics 620 (KBL GT2)')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        engine::Preferences::DeleteKey(SettingsScript::kFirstRunKey);
        // Each case starts from High in the store, so the 2 checked below is a result of this load
        // and not left from the case before.
        store->graphicQuality = 0;
        // The device name changes only the wording of the log line. All four cases, the hardware
        // one included, end on Low.
        engine::GraphicsDevice::SetName(c.device);
        LogCapture log(engine::Log::Level::Debug);
        screen->LoadSetting();
        EXPECT_EQ(store->graphicQuality, 2);
        EXPECT_EQ(QualitySettings::qualityLevel(), 0);
        EXPECT_EQ(QualitySettings::renderPipelineAsset(), screen->lowGraphicQualityMobile);
        EXPECT_EQ(CountLines(log, c.said), 1);
    }
}

TEST_F(SettingsScriptTest, SettingsSurviveARestart)
{
    Choose(1);
    screen->SetSelect(true);
    screen->antiliasingDropdown->SetValue(3);
    // The menu is closed before the restart, as when a player leaves the screen.
    screen->CloseMenu();

    Restart();
    screen->LoadSetting();
    // Custom has to come back as Custom: 8 samples are the hand change, while shadow distance 35,
    // far clip 400 and 100% are what Medium left behind. Loading it as Medium would give 2
    // samples.
    EXPECT_EQ(screen->graphicQualityDropdown->value(), SettingsScript::kCustom);
    EXPECT_EQ(QualitySettings::antiAliasing(), 8);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 35.0f);
    EXPECT_FLOAT_EQ(player.camera->farClipPlane, 400.0f);
    EXPECT_EQ(screen->renderScaleText->text(), "100%");
}

TEST_F(SettingsScriptTest, RenderScaleButtonsStayInTheSliderRange)
{
    Choose(2);
    // Written to the store only, which shows that a step starts from the stored scale: 1.4 + 0.25
    // = 1.65, cut to the slider's 1.5. A step from Low's 0.5 would give 0.75.
    store->renderscale = 1.4f;
    screen->ChangeRenderScale(true);
    EXPECT_FLOAT_EQ(screen->renderScaleSlider->value(), 1.5f);
    EXPECT_FLOAT_EQ(store->renderscale, 1.5f);
    EXPECT_TRUE(screen->isCustom());
    screen->SetRenderScaleCustom(0.625f);
    // 62.5 percent is shown as 62, but the pipeline keeps the exact 0.625.
    EXPECT_EQ(screen->renderScaleText->text(), "62%");
    EXPECT_FLOAT_EQ(QualitySettings::renderPipeline().renderScale, 0.625f);
}

TEST_F(SettingsScriptTest, SavedRenderScalesOutOfRangeAreCorrectedWithOneWarningEach)
{
    // Saved scales are held between 0.1 and 2.0, wider than the slider's range here. NaN compares
    // false with every number, so it needs a defined result too, here 0.1. The value 3e38 is
    // finite but overflows a float once multiplied by 100 for the text.
    const struct {
        float saved;
        float taken;
        const char* text;
    } cases[] = {
        {3e38f, 2.0f, "200%"},        {std::numeric_limits<float>::infinity(), 2.0f, "200%"},
        {-1.0f, 0.1f, "10%"},         {0.0f, 0.1f, "10%"},
        {std::nanf(""), 0.1f, "10%"}, {1.25f, 1.25f, "125%"},
    };
    // Without this key the load would count as a first run and put the Low preset over the saved
    // scale.
    engine::Preferences::SetInt(SettingsScript::kFirstRunKey, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        LogCapture log;
        // Presets bring their own scale, so the saved one matters only under Custom.
        store->graphicQuality = SettingsScript::kCustom;
        store->renderscale = c.saved;
        screen->LoadSetting();
        EXPECT_FLOAT_EQ(store->renderscale, c.taken);
        EXPECT_FLOAT_EQ(QualitySettings::renderPipeline().renderScale, c.taken);
        EXPECT_EQ(screen->renderScaleText->text(), c.text);
        // A warning is due only if the value changed: none for 1.25, one for the rest. NaN never
        // equals what was taken, so it counts as corrected.
        EXPECT_EQ(CountLines(log, "SettingsScript: render scale"), c.saved == c.taken ? 0 : 1);
    }
}

TEST_F(SettingsScriptTest, PickingALanguageStoresItAndRelabels)
{
    screen->LoadSetting();
    auto* label = engine::GameObject::Create("Label")->AddComponent<LocalisedTextLabel>();
    label->SetStringID("quality_high");
    // Gives the label a frame to start, so the new text below is a reaction to the language
    // change.
    Run(kFrame);
    // Starts as English, so Indonesia can only arrive through the event.
    GameLanguage told = GameLanguage::English;
    screen->OnLanguageChanged.AddListener([&](GameLanguage language) { told = language; });
    screen->languageDropdown->SetValue(1);
    EXPECT_EQ(store->LanguageUsed(), GameLanguage::Indonesia);
    EXPECT_EQ(told, GameLanguage::Indonesia);
    EXPECT_EQ(label->label()->text(), LanguageLibraryManager::GetText("quality_high", GameLanguage::Indonesia));
    // The names in the language list don't follow the switch: entry 1 still reads as the English
    // library has it.
    EXPECT_EQ(screen->languageDropdown->options()[1].text, LanguageLibraryManager::GetText("language_indonesia", GameLanguage::English));
}

} // namespace
