/*
 * Shows the player's settings, stores them and applies them to audio, language, cameras, lights
 * and the render pipeline. The OfflineDataManager holds the values: SetSettingsDisplay copies them
 * into the controls, LoadSetting also applies them, and the control handlers write changes back. A
 * quality preset moves the detail dropdowns, whose listeners apply each detail; a detail picked by
 * the player turns the preset to Custom instead. isSelecting and isCustom_ tell these two cases
 * apart, so the order in which they are set matters throughout. CloseMenu saves the store.
 */
#include "game/ui/screens/SettingsScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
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
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/PlayerView.h"
#include "game/interface/Registration.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/rewards/RedeemCodeScript.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/UIScreenKey.h"

#include <algorithm>
#include <cmath>

namespace {

// Target frame rate, requested again by the preset, texture, shadow and view-distance setters.
constexpr int kFrameRate = 60;

// Returns an empty list when no player is registered, so callers can loop over it or test it
// without a null check.
std::vector<engine::Camera*> PlayerCameras()
{
    PlayerView* player = Registration<PlayerView>::Registered();
    return player ? player->MainCameras() : std::vector<engine::Camera*>{};
}

// Null in a scene without a GameManager. The setters then still store their value but leave lights
// and the post-processing object alone.
GameManager* SceneGameManager() { return GameManager::HasInstance() ? GameManager::Instance() : nullptr; }

// The renderer as a log line names it.
std::string DeviceDescription()
{
    const std::string& device = engine::GraphicsDevice::name();
    if (device.empty()) return "no renderer";
    return "'" + device + "'" + (engine::GraphicsDevice::isSoftware() ? ", a software renderer" : "");
}

} // namespace

void SettingsScript::Register()
{
    auto type = engine::TypeRegistry::Component<SettingsScript>("SettingsScript");
    IUIScreen::Describe(type);
    type.Field("anims", &SettingsScript::anims)
        .Field("bgmSlider", &SettingsScript::bgmSlider)
        .Field("bgmBtnChange", &SettingsScript::bgmBtnChange)
        .Field("sfxSlider", &SettingsScript::sfxSlider)
        .Field("sfxBtnChange", &SettingsScript::sfxBtnChange)
        .Field("sensSlider", &SettingsScript::sensSlider)
        .Field("sensBtnChange", &SettingsScript::sensBtnChange)
        .Field("renderScaleSlider", &SettingsScript::renderScaleSlider)
        .Field("renderScaleBtnChange", &SettingsScript::renderScaleBtnChange)
        .Field("renderScaleText", &SettingsScript::renderScaleText)
        .Field("languageDropdown", &SettingsScript::languageDropdown)
        .Field("windowedDropdown", &SettingsScript::windowedDropdown)
        .Field("resolutionDropdown", &SettingsScript::resolutionDropdown)
        .Field("graphicQualityDropdown", &SettingsScript::graphicQualityDropdown)
        .Field("textureQualityDropdown", &SettingsScript::textureQualityDropdown)
        .Field("antiliasingDropdown", &SettingsScript::antiliasingDropdown)
        .Field("lightingDropdown", &SettingsScript::lightingDropdown)
        .Field("shadowDropdown", &SettingsScript::shadowDropdown)
        .Field("viewDistanceDropdown", &SettingsScript::viewDistanceDropdown)
        .Field("postProcessDropdown", &SettingsScript::postProcessDropdown)
        .Field("closeBtn", &SettingsScript::closeBtn)
        .Field("highGraphicQualityPC", &SettingsScript::highGraphicQualityPC)
        .Field("medGraphicQualityPC", &SettingsScript::medGraphicQualityPC)
        .Field("lowGraphicQualityPC", &SettingsScript::lowGraphicQualityPC)
        .Field("highGraphicQualityMobile", &SettingsScript::highGraphicQualityMobile)
        .Field("medGraphicQualityMobile", &SettingsScript::medGraphicQualityMobile)
        .Field("lowGraphicQualityMobile", &SettingsScript::lowGraphicQualityMobile)
        .Field("camFarClipHighPC", &SettingsScript::camFarClipHighPC)
        .Field("camFarClipLowPC", &SettingsScript::camFarClipLowPC)
        .Field("camFarClipSuperLowPC", &SettingsScript::camFarClipSuperLowPC)
        .Field("camFarClipHighMobile", &SettingsScript::camFarClipHighMobile)
        .Field("camFarClipLowMobile", &SettingsScript::camFarClipLowMobile)
        .Field("camFarClipSuperLowMobile", &SettingsScript::camFarClipSuperLowMobile)
        .Field("selectColor", &SettingsScript::selectColor)
        .Field("deselectColor", &SettingsScript::deselectColor)
        .Field("selectionPanels", &SettingsScript::selectionPanels)
        .Field("selectionButton", &SettingsScript::selectionButton)
        .Field("bgmDefault", &SettingsScript::bgmDefault)
        .Field("sfxDefault", &SettingsScript::sfxDefault)
        .Field("sensitiyDefault", &SettingsScript::sensitiyDefault)
        .Field("languageDefault", &SettingsScript::languageDefault)
        .Field("fullScreen", &SettingsScript::fullScreen)
        .Field("renderScaleDefault", &SettingsScript::renderScaleDefault)
        .Field("OnLanguageChanged", &SettingsScript::OnLanguageChanged)
        .Field("redeemPopup", &SettingsScript::redeemPopup)
        .Method("OpenMenu", &SettingsScript::OpenMenu)
        .Method("CloseMenu", &SettingsScript::CloseMenu)
        .Method("CloseUI", &SettingsScript::CloseUI)
        .Method("SetBGMVol", &SettingsScript::SetBGMVol)
        .Method("SetSFXVol", &SettingsScript::SetSFXVol)
        .Method("SetSens", &SettingsScript::SetSens)
        .Method("ChangeSens", &SettingsScript::ChangeSens)
        .Method("SetRenderScaleCustom", &SettingsScript::SetRenderScaleCustom)
        .Method("ChangeRenderScale", &SettingsScript::ChangeRenderScale)
        .Method("SetSelect", &SettingsScript::SetSelect)
        .Method("SelectSettingPanel", &SettingsScript::SelectSettingPanel)
        .Method("OpenRedeemMenu", &SettingsScript::OpenRedeemMenu)
        .Method("CloseRedeemMenu", &SettingsScript::CloseRedeemMenu)
        .Method("LoadSetting", &SettingsScript::LoadSetting)
        .Method("ResetData", &SettingsScript::ResetData);
}

SettingsScript::SettingsScript()
{
    screenKey = UIScreenKey::Settings;
    openSound = "click";
    opensOverScreen = true;
}

// Loading here applies the stored settings when the screen is initialised, without the menu having
// to be opened.
void SettingsScript::InitialiseScreen() { LoadSetting(); }

OfflineDataManager* SettingsScript::Store() { return OfflineDataManager::Instance(); }

void SettingsScript::OnCreate()
{
    SceneInstance<SettingsScript>::OnCreate();
    TakeCameraData();
}

void SettingsScript::OnStart() { SelectSettingPanel(0); }

// Looks the main camera up only while none is held. The setters call it again because there may
// have been no main camera yet when this object was created.
void SettingsScript::TakeCameraData()
{
    if (!cameraData) cameraData = engine::Camera::main();
}

// The controls are refreshed before the object becomes active, so the menu opens with the stored
// values already in place.
void SettingsScript::OpenMenu()
{
    SetSettingsDisplay();
    gameObject()->SetActive(true);
    for (const auto& part : anims) {
        if (!part) continue;
        part->gameObject()->SetActive(true);
        part->AnimationOpen();
    }
}

// The first animation present gets the callback that deactivates the menu, so this happens once.
// If there is none, "first" is still true after the loop and the menu is deactivated at once. The
// save does not wait for the animation.
void SettingsScript::CloseMenu()
{
    bool first = true;
    for (const auto& part : anims) {
        if (!part) continue;
        if (first) part->AnimationClose({}, {}, [this] { DeactivateAfterClose(); });
        else part->AnimationClose();
        first = false;
    }
    if (first) DeactivateAfterClose();
    if (OfflineDataManager* store = Store()) store->SaveAllData(true, false, false);
}

void SettingsScript::DeactivateAfterClose()
{
    gameObject()->SetActive(false);
    // The redeem popup is switched off too, so it is not still open when the menu is shown again.
    if (redeemPopup) redeemPopup->gameObject()->SetActive(false);
}

// Closes through the screens manager, which closes the screen it has open; without a manager this
// does nothing.
void SettingsScript::CloseUI()
{
    if (GameUIScreensManager::HasInstance()) GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
}

void SettingsScript::SetBGMVol(float value)
{
    if (OfflineDataManager* store = Store()) store->SetBGMVol(value);
}

void SettingsScript::SetSFXVol(float value)
{
    if (OfflineDataManager* store = Store()) store->SetSFXVol(value);
}

// Stores the value even when no player is registered, as in a scene without one; LoadSetting
// passes it on later.
void SettingsScript::SetSens(float value)
{
    if (OfflineDataManager* store = Store()) store->camSensitivity = value;
    if (PlayerView* player = Registration<PlayerView>::Registered()) player->SetLookSensitivity(value);
}

// Moves the value one step and keeps it within the slider's range: 0.95 with a step of 0.1 upwards
// and a maximum of 1 gives 1. Without a slider there are no limits to apply and the stepped value
// is returned as it is.
float SettingsScript::Stepped(float value, float step, bool up, const engine::Slider* slider) const
{
    value += up ? step : -step;
    if (!slider) return value;
    if (value > slider->maxValue()) value = slider->maxValue();
    else if (value < slider->minValue()) value = slider->minValue();
    return value;
}

void SettingsScript::ChangeSens(bool up)
{
    OfflineDataManager* store = Store();
    if (!store) return;
    const float value = Stepped(store->camSensitivity, sensBtnChange, up, sensSlider.get());
    store->camSensitivity = value;
    if (sensSlider) sensSlider->SetValue(value);
    // Called directly so that the player's look changes even when there is no slider.
    SetSens(value);
}

// Handles a scale the player chose, so it also turns the preset to Custom. SetRenderScale alone is
// for values that come from the store or from a preset.
void SettingsScript::SetRenderScaleCustom(float value)
{
    SetRenderScale(value);
    SetCostomSetting(true);
}

void SettingsScript::ChangeRenderScale(bool up)
{
    OfflineDataManager* store = Store();
    if (!store) return;
    const float value = Stepped(store->renderscale, renderScaleBtnChange, up, renderScaleSlider.get());
    // Stored before the switch to Custom, because SetGraphicQuality copies the stored scale into
    // the pipeline in the Custom case.
    store->renderscale = value;
    if (renderScaleSlider) renderScaleSlider->SetValue(value);
    SetCostomSetting(true);
}

void SettingsScript::SetSelect(bool selecting) { isSelecting = selecting; }

// Hides every panel and resets every button first, then shows the one at the index. A negative
// index therefore leaves nothing selected, and an index past the end of either list is ignored for
// that list.
void SettingsScript::SelectSettingPanel(int index)
{
    for (const auto& panel : selectionPanels)
        if (panel) panel->SetActive(false);
    auto mark = [](engine::Button* button, bool selected, glm::vec4 color) {
        // The selected button is disabled, so the open panel's button cannot be pressed again.
        button->SetEnabled(!selected);
        button->SetInteractable(!selected);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetColor(color);
    };
    for (const auto& button : selectionButton)
        if (button) mark(button.get(), false, deselectColor);
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (at < selectionPanels.size() && selectionPanels[at]) selectionPanels[at]->SetActive(true);
    if (at < selectionButton.size() && selectionButton[at]) mark(selectionButton[at].get(), true, selectColor);
}

void SettingsScript::OpenRedeemMenu()
{
    if (!redeemPopup) return;
    redeemPopup->OpenMenu();
    if (auto* redeem = redeemPopup->gameObject()->GetComponent<RedeemCodeScript>()) redeem->OpenMenu();
}

void SettingsScript::CloseRedeemMenu()
{
    if (redeemPopup) redeemPopup->CloseMenu();
}

// The order matters. SetSettingsDisplay comes first, as it corrects the stored render scale and
// resets a new player's values. The preset comes before the details: a preset other than Custom
// moves the detail controls and so rewrites the stored details, while Custom leaves them alone and
// relies on the calls that follow to apply them.
void SettingsScript::LoadSetting()
{
    SetSettingsDisplay();
    OfflineDataManager* store = Store();
    if (!store) return;
    SetSens(store->camSensitivity);
    SetGraphicQuality(store->graphicQuality);
    SetTextureQuality(store->textureQuality);
    SetAntialiasing(store->antiAliasing);
    SetShadowQuality(store->shadow);
    SetLighting(store->lighting);
    SetPostProcess(store->postProcess);
    SetRenderScale(store->renderscale);
    SetViewDistance(store->viewDistance);
}

// Rebuilds the options, listener and value of one dropdown. "detail" marks a dropdown whose change
// by the player makes the preset Custom.
void SettingsScript::Fill(engine::Dropdown* dropdown, const std::vector<std::string>& ids, Handler handler, int value, bool detail)
{
    if (!dropdown) return;
    dropdown->ClearOptions();
    std::vector<std::string> texts;
    for (const std::string& id : ids) {
        std::string text;
        // An id without a text is shown as it is, so an entry such as "2x" needs no translation.
        texts.push_back(LanguageLibraryManager::GetText(id, text) ? text : id);
    }
    dropdown->AddOptions(texts);
    // The menu fills its dropdowns again on every opening. Without this, listeners would pile up
    // and one choice would run its handler several times. Listeners added elsewhere are dropped as
    // well.
    dropdown->onValueChanged.RemoveAllListeners();
    // A detail chosen from the open list is the player's own change.
    dropdown->onValueChanged.AddListener(this, [this, handler, dropdown, detail](int index) {
        if (detail && dropdown->isExpanded()) SetSelect(true);
        (this->*handler)(index);
    });
    // The value is set after the listener is in place, so a change reported here reaches the
    // handler.
    dropdown->SetValue(value);
}

// The option order high, medium, low gives the indexes 0, 1, 2 that the setters use to pick from
// their tables. The extra entry, if there is one, becomes index 3.
void SettingsScript::FillQualityDropdown(engine::Dropdown* dropdown, Handler handler, const std::string& extra, int value, bool detail)
{
    if (!dropdown) return;
    dropdown->gameObject()->SetActive(true);
    std::vector<std::string> ids{"quality_high", "quality_medium", "quality_low"};
    if (!extra.empty()) ids.push_back(extra);
    Fill(dropdown, ids, handler, value, detail);
}

void SettingsScript::SetSettingsDisplay()
{
    OfflineDataManager* store = Store();
    if (!store) return;
    // Corrected in the store itself, so the slider and the later apply step work with the same
    // value.
    store->renderscale = RenderScaleInRange(store->renderscale);
    if (bgmSlider) bgmSlider->SetValue(store->BGMVol());
    if (sfxSlider) sfxSlider->SetValue(store->SFXVol());
    if (sensSlider) sensSlider->SetValue(store->camSensitivity);

    const GameLanguage language = store->LanguageUsed();
    // For a language outside the two offered, -1 is passed, which matches no option.
    const bool known = language == GameLanguage::English || language == GameLanguage::Indonesia;
    Fill(languageDropdown.get(), {"language_english", "language_indonesia"}, &SettingsScript::OnLanguageChosen,
         known ? static_cast<int>(language) : -1);

    // Set before the dropdowns are filled, so a detail listener that runs during the filling
    // already knows the preset is Custom.
    if (store->graphicQuality == kCustom) isCustom_ = true;
    FillQualityDropdown(graphicQualityDropdown.get(), &SettingsScript::SetGraphicQuality, "quality_custom", store->graphicQuality);
    Fill(textureQualityDropdown.get(), {"quality_high", "quality_low"}, &SettingsScript::OnTextureQualityChosen, store->textureQuality,
         true);
    Fill(antiliasingDropdown.get(), {"quality_disable", "2x", "4x", "8x"}, &SettingsScript::OnAntialiasingChosen, store->antiAliasing,
         true);
    Fill(lightingDropdown.get(), {"general_off", "general_on"}, &SettingsScript::OnLightingChosen, store->lighting, true);
    Fill(postProcessDropdown.get(), {"general_off", "general_on"}, &SettingsScript::OnPostProcessChosen, store->postProcess, true);
    FillQualityDropdown(shadowDropdown.get(), &SettingsScript::OnShadowChosen, "quality_disable", store->shadow, true);
    FillQualityDropdown(viewDistanceDropdown.get(), &SettingsScript::OnViewDistanceChosen, "", store->viewDistance, true);
    // Showing a value is not the player's change: the slider's bound handler would turn the preset to Custom.
    if (renderScaleSlider) renderScaleSlider->SetValueWithoutNotify(store->renderscale);

    // The parent is switched off rather than the dropdown, so whatever else sits under that parent
    // disappears with it.
    for (const auto& hidden : {resolutionDropdown, windowedDropdown})
        if (hidden)
            if (engine::Transform* parent = hidden->transform()->parent()) parent->gameObject()->SetActive(false);

    // Only the key's presence counts, not its value. The reset stands at the end because it works
    // through the dropdowns, which need their options and listeners by then. Writing the key
    // afterwards keeps later openings from resetting the player's choices.
    if (!engine::Preferences::HasKey(kFirstRunKey)) {
        ResetData();
        engine::Preferences::SetInt(kFirstRunKey, 1);
        engine::Preferences::Save();
    }
}

void SettingsScript::SetCostomSetting(bool custom)
{
    isCustom_ = custom;
    if (custom && graphicQualityDropdown) graphicQualityDropdown->SetValue(kCustom);
}

// Volumes and sensitivity are set directly, while language and preset are set through their
// dropdowns, whose listeners store and apply them.
void SettingsScript::ResetData()
{
    SetBGMVol(bgmDefault);
    SetSFXVol(sfxDefault);
    SetSens(sensitiyDefault);
    if (OfflineDataManager* store = Store()) {
        // The sliders take the values read back from the store, so they show what it really holds.
        if (bgmSlider) bgmSlider->SetValue(store->BGMVol());
        if (sfxSlider) sfxSlider->SetValue(store->SFXVol());
        if (sensSlider) sensSlider->SetValue(store->camSensitivity);
    }
    if (languageDropdown) languageDropdown->SetValue(static_cast<int>(languageDefault));
    if (graphicQualityDropdown) graphicQualityDropdown->SetValue(kDefaultPreset);
    engine::Log::Debug("SettingsScript: a new player starts on the Low preset ({})", DeviceDescription());
}

void SettingsScript::OnLanguageChosen(int index)
{
    OfflineDataManager* store = Store();
    if (!store) return;
    // The dropdown index is used as the enum value, so the option order in SetSettingsDisplay has
    // to match GameLanguage.
    store->SetLanguageUsed(static_cast<GameLanguage>(index));
    OnLanguageChanged.Invoke(store->LanguageUsed());
}

// Common path of the detail dropdowns. When the player picks low textures on the High preset, the
// list is open, so Fill's listener sets isSelecting and passes index 1. The preset then turns to
// Custom, the flag is cleared and SetTextureQuality(1) runs. When a preset moves the same
// dropdown, the list is closed and isCustom_ is false, so only the detail is applied.
void SettingsScript::OnDetailChosen(void (SettingsScript::*apply)(int), int index)
{
    if (isSelecting) {
        SetCostomSetting(true);
        // Cleared at once, so the next change made by code is not taken for the player's.
        isSelecting = false;
    }
    // This precedes the apply call because switching to Custom runs SetGraphicQuality, which
    // applies the stored post-processing value again. A new post-processing choice must come after
    // that to take effect.
    if (isCustom_ && graphicQualityDropdown) graphicQualityDropdown->SetValue(kCustom);
    (this->*apply)(index);
}

void SettingsScript::OnTextureQualityChosen(int index) { OnDetailChosen(&SettingsScript::SetTextureQuality, index); }
void SettingsScript::OnAntialiasingChosen(int index) { OnDetailChosen(&SettingsScript::SetAntialiasing, index); }
void SettingsScript::OnLightingChosen(int index) { OnDetailChosen(&SettingsScript::SetLighting, index); }
void SettingsScript::OnPostProcessChosen(int index) { OnDetailChosen(&SettingsScript::SetPostProcess, index); }
void SettingsScript::OnShadowChosen(int index) { OnDetailChosen(&SettingsScript::SetShadowQuality, index); }
void SettingsScript::OnViewDistanceChosen(int index) { OnDetailChosen(&SettingsScript::SetViewDistance, index); }

// Applies a preset: 0 High, 1 Medium, 2 Low. Custom loads no pipeline and keeps the one in use,
// changing only its render scale.
void SettingsScript::SetGraphicQuality(int preset)
{
    OfflineDataManager* store = Store();
    if (!store) return;
    GameManager* game = SceneGameManager();
    if (game && game->postProcessVolume) game->postProcessVolume->SetActive(false);
    TakeCameraData();
    // Must be settled before SyncControlsToPreset. If it were still true on leaving Custom, the
    // first detail listener would put the preset dropdown back to Custom.
    isCustom_ = preset == kCustom;
    store->graphicQuality = preset;
    engine::RenderSettings::environment().fog = false;
    engine::DisplaySettings::SetTargetFrameRate(kFrameRate);

    struct Preset {
        int level;
        std::shared_ptr<engine::RenderPipelineAsset> asset;
        float farClip;
        engine::CameraAntialiasing antialiasing;
    };
    // Indexed by preset, while the quality levels run the other way: High is preset 0 with level
    // 2, Low is preset 2 with level 0.
    const Preset presets[] = {
        {2, highGraphicQualityMobile, camFarClipHighMobile, engine::CameraAntialiasing::FastApproximate},
        {1, medGraphicQualityMobile, camFarClipLowMobile, engine::CameraAntialiasing::None},
        {0, lowGraphicQualityMobile, camFarClipSuperLowMobile, engine::CameraAntialiasing::None},
    };
    if (preset >= 0 && preset < 3) {
        const Preset& chosen = presets[preset];
        engine::QualitySettings::SetQualityLevel(chosen.level);
        engine::QualitySettings::SetRenderPipeline(chosen.asset);
        engine::QualitySettings::SetDefaultRenderPipeline(chosen.asset);
        // Without a player, as in a menu scene, there are no player cameras, and both the far clip
        // and the camera's antialiasing are left unchanged.
        if (!PlayerCameras().empty()) {
            SetFarClip(chosen.farClip);
            if (cameraData) {
                cameraData->antialiasing = chosen.antialiasing;
                cameraData->antialiasingQuality = engine::AntialiasingQuality::Low;
            }
        }
    }
    // Read back after the preset was set, so the scale below goes to the pipeline now in use.
    currentPipeline = engine::QualitySettings::renderPipelineAsset();
    // High and Medium use scale 1 and Low 0.5, written each time to replace a scale left by an
    // earlier Custom choice. SyncControlsToPreset reads this value next, so it has to be set
    // first.
    if (isCustom_) currentPipeline->renderScale = store->renderscale;
    else if (preset == 0 || preset == 1) currentPipeline->renderScale = 1.0f;
    else if (preset == 2) currentPipeline->renderScale = 0.5f;
    if (!isCustom_) SyncControlsToPreset(preset);
    // The preset switched the post-processing object off; the stored choice brings it back.
    SetPostProcess(store->postProcess);
}

// Moves the detail controls to the preset's values, and their listeners apply and store them.
// Textures, shadows and view distance take the preset's own index; lighting and post-processing
// are on for High only. isCustom_ must be false here.
void SettingsScript::SyncControlsToPreset(int preset)
{
    auto set = [](const engine::Ref<engine::Dropdown>& dropdown, int value) {
        if (dropdown) dropdown->SetValue(value);
    };
    set(textureQualityDropdown, preset);
    // Turns a sample count into a dropdown index: 1 gives 0 (off), 2 gives 1 and 4 gives 2.
    const int samples = currentPipeline->msaaSampleCount;
    set(antiliasingDropdown, samples <= 0 ? samples : samples / 2);
    set(shadowDropdown, preset);
    set(viewDistanceDropdown, preset);
    SetRenderScale(currentPipeline->renderScale);
    // SetRenderScale has already stored and applied the scale, so the slider only has to show it.
    // A notification would count as the player's change.
    if (renderScaleSlider) renderScaleSlider->SetValueWithoutNotify(Store()->renderscale);
    set(lightingDropdown, preset == 0 ? 1 : 0);
    set(postProcessDropdown, preset == 0 ? 1 : 0);
}

// The level is passed on as the mipmap limit. A level above 3 is refused before anything is
// stored.
void SettingsScript::SetTextureQuality(int level)
{
    if (level > 3) return;
    TakeCameraData();
    if (OfflineDataManager* store = Store()) store->textureQuality = level;
    engine::DisplaySettings::SetTargetFrameRate(kFrameRate);
    engine::QualitySettings::SetGlobalTextureMipmapLimit(level);
}

// The rows follow the dropdown: off, 2x, 4x, 8x. Levels 0 to 2 pick their row directly and any
// other level takes the last. The camera's own antialiasing is set as well, replacing what the
// preset chose.
void SettingsScript::SetAntialiasing(int level)
{
    TakeCameraData();
    if (OfflineDataManager* store = Store()) store->antiAliasing = level;
    using Mode = engine::CameraAntialiasing;
    using Quality = engine::AntialiasingQuality;
    struct Row {
        int samples;
        Mode mode;
        Quality quality;
    };
    static constexpr Row rows[] = {
        {1, Mode::None, Quality::Low},
        {2, Mode::None, Quality::Low},
        {4, Mode::FastApproximate, Quality::Medium},
        {8, Mode::FastApproximate, Quality::High},
    };
    const Row& row = rows[level >= 0 && level < 3 ? level : 3];
    engine::QualitySettings::SetAntiAliasing(row.samples);
    if (cameraData) {
        cameraData->antialiasing = row.mode;
        cameraData->antialiasingQuality = row.quality;
    }
}

void SettingsScript::SetShadowQuality(int level)
{
    TakeCameraData();
    if (OfflineDataManager* store = Store()) store->shadow = level;
    engine::DisplaySettings::SetTargetFrameRate(kFrameRate);
    const std::shared_ptr<engine::RenderPipelineAsset> assets[] = {highGraphicQualityMobile, medGraphicQualityMobile,
                                                                   lowGraphicQualityMobile};
    // Levels 0 to 2 borrow the shadow distance and soft-shadow support of the matching quality
    // asset. Level 1, for instance, uses the medium asset's distance, with hard shadows only if
    // that asset has no soft ones. Level 3, the "disable" option, or an asset that is not set
    // turns shadows off.
    if (level >= 0 && level < 3 && assets[level]) {
        const engine::RenderPipelineAsset& asset = *assets[level];
        ApplyShadows(asset.shadowDistance, asset.supportsSoftShadows ? engine::ShadowQuality::All : engine::ShadowQuality::HardOnly);
    } else {
        ApplyShadows(0.0f, engine::ShadowQuality::Disable);
    }
}

void SettingsScript::ApplyShadows(float distance, engine::ShadowQuality quality)
{
    engine::QualitySettings::SetShadowDistance(distance);
    engine::QualitySettings::SetShadowQuality(quality);
    GameManager* game = SceneGameManager();
    if (!game) return;
    // The scene's lights have a shadow mode of their own, so each is brought in line with the
    // global quality.
    const engine::LightShadows shadows = quality == engine::ShadowQuality::All        ? engine::LightShadows::Soft
                                         : quality == engine::ShadowQuality::HardOnly ? engine::LightShadows::Hard
                                                                                      : engine::LightShadows::None;
    for (const auto& light : game->lights)
        if (light) light->shadows = shadows;
}

// At level 0 only directional lights stay active; above 0 every listed light is switched on. The
// level is stored even without a GameManager, ready for a scene that has one.
void SettingsScript::SetLighting(int level)
{
    if (GameManager* game = SceneGameManager())
        for (const auto& light : game->lights)
            if (light) light->gameObject()->SetActive(level > 0 || light->type == engine::LightType::Directional);
    if (OfflineDataManager* store = Store()) store->lighting = level;
}

void SettingsScript::SetPostProcess(int level)
{
    GameManager* game = SceneGameManager();
    if (game && game->postProcessVolume) game->postProcessVolume->SetActive(level > 0);
    if (OfflineDataManager* store = Store()) store->postProcess = level;
}

void SettingsScript::SetFarClip(float distance) const
{
    for (engine::Camera* camera : PlayerCameras()) camera->farClipPlane = distance;
}

// Uses the same three distances as the presets, so a Custom player can pair any of them with other
// details. A level outside 0 to 2 is stored but moves no clip plane.
void SettingsScript::SetViewDistance(int level)
{
    if (OfflineDataManager* store = Store()) store->viewDistance = level;
    engine::DisplaySettings::SetTargetFrameRate(kFrameRate);
    const float distances[] = {camFarClipHighMobile, camFarClipLowMobile, camFarClipSuperLowMobile};
    if (level >= 0 && level < 3) SetFarClip(distances[level]);
}

// Returns a value within the limits unchanged, and otherwise the nearer limit with a warning. NaN
// fails every comparison and ends as the minimum.
float SettingsScript::RenderScaleInRange(float value)
{
    if (value >= kMinRenderScale && value <= kMaxRenderScale) return value;
    const float corrected = value > kMaxRenderScale ? kMaxRenderScale : kMinRenderScale;
    engine::Log::Warning("SettingsScript: render scale {} is out of range; using {}", value, corrected);
    return corrected;
}

void SettingsScript::SetRenderScale(float value)
{
    value = RenderScaleInRange(value);
    if (OfflineDataManager* store = Store()) store->renderscale = value;
    // Shown as a whole percentage, rounded to the nearest: 0.756 becomes "76%".
    if (renderScaleText) renderScaleText->SetText(std::to_string(static_cast<long>(std::nearbyint(value * 100.0f))) + "%");
    // The scale can be set before any preset has been applied, so the pipeline in use is fetched
    // when none is held yet.
    if (!currentPipeline) currentPipeline = engine::QualitySettings::renderPipelineAsset();
    currentPipeline->renderScale = value;
    engine::QualitySettings::SetDefaultRenderPipeline(currentPipeline);
}
