#pragma once
#include "engine/content/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ShadowQuality.h"
#include "game/core/GameLanguage.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/ui/screens/IUIScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class Button;
class Camera;
class Dropdown;
class Label;
class RenderPipelineAsset;
class Slider;
} // namespace engine
class AnimationOpenClose;
class OfflineDataManager;
class OpenClosePopUp;

// The settings screen: shows the player's settings from the save store, changes them and turns
// them into render, audio and look values. Graphics follow a preset (High, Medium, Low) or detail by
// detail (Custom).
class SettingsScript : public SceneInstance<SettingsScript>, public IUIScreen {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers under the settings key with its open sound; it opens over the pause panel.
    SettingsScript();

    // Animated parts of the screen; the first leads the closing.
    std::vector<engine::Ref<AnimationOpenClose>> anims;
    // Music volume.
    engine::Ref<engine::Slider> bgmSlider;
    // Editor value; nothing reads it.
    float bgmBtnChange = 0.5f;
    // Effects volume.
    engine::Ref<engine::Slider> sfxSlider;
    // Editor value; nothing reads it.
    float sfxBtnChange = 0.5f;
    // Look sensitivity; its range bounds ChangeSens.
    engine::Ref<engine::Slider> sensSlider;
    // Step of ChangeSens.
    float sensBtnChange = 0.5f;
    // Render scale; its range bounds ChangeRenderScale.
    engine::Ref<engine::Slider> renderScaleSlider;
    // Step of ChangeRenderScale.
    float renderScaleBtnChange = 0.5f;
    // Render scale in percent.
    engine::Ref<engine::Label> renderScaleText;
    // Language.
    engine::Ref<engine::Dropdown> languageDropdown;
    // Hidden with its parent on display.
    engine::Ref<engine::Dropdown> windowedDropdown;
    // Hidden with its parent on display.
    engine::Ref<engine::Dropdown> resolutionDropdown;
    // Graphics preset: 0 High, 1 Medium, 2 Low, 3 Custom.
    engine::Ref<engine::Dropdown> graphicQualityDropdown;
    // Texture quality.
    engine::Ref<engine::Dropdown> textureQualityDropdown;
    // Anti-aliasing.
    engine::Ref<engine::Dropdown> antiliasingDropdown;
    // Extra lights on or off.
    engine::Ref<engine::Dropdown> lightingDropdown;
    // Shadows.
    engine::Ref<engine::Dropdown> shadowDropdown;
    // View distance.
    engine::Ref<engine::Dropdown> viewDistanceDropdown;
    // Post-processing.
    engine::Ref<engine::Dropdown> postProcessDropdown;
    // Close button.
    engine::Ref<engine::Button> closeBtn;
    // Desktop presets; not applied.
    std::shared_ptr<engine::RenderPipelineAsset> highGraphicQualityPC, medGraphicQualityPC, lowGraphicQualityPC;
    // The rendering presets of High, Medium and Low.
    std::shared_ptr<engine::RenderPipelineAsset> highGraphicQualityMobile, medGraphicQualityMobile, lowGraphicQualityMobile;
    // Desktop far clips; not applied.
    float camFarClipHighPC = 1000.0f, camFarClipLowPC = 500.0f, camFarClipSuperLowPC = 250.0f;
    // Camera far clips of view distance 0, 1 and 2.
    float camFarClipHighMobile = 1000.0f, camFarClipLowMobile = 500.0f, camFarClipSuperLowMobile = 250.0f;
    // Image colour of the selected tab button.
    glm::vec4 selectColor{1.0f};
    // Image colour of the other tab buttons.
    glm::vec4 deselectColor{1.0f};
    // The tabs.
    std::vector<engine::Ref<engine::GameObject>> selectionPanels;
    // One button per tab, same order.
    std::vector<engine::Ref<engine::Button>> selectionButton;
    // Defaults of ResetData.
    float bgmDefault = 0.5f;
    float sfxDefault = 0.5f;
    float sensitiyDefault = 0.5f;
    GameLanguage languageDefault = GameLanguage::English;
    // Editor values; not applied.
    bool fullScreen = false;
    float renderScaleDefault = 0.5f;
    // Raised with the stored language after the player picks one.
    engine::EventList<GameLanguage> OnLanguageChanged;
    // The redeem screen's popup; its object holds the RedeemCodeScript.
    engine::Ref<OpenClosePopUp> redeemPopup;

    // Preferences key set once the first-run defaults have been applied.
    static constexpr const char* kFirstRunKey = "SettingData";
    // Preset index of Custom.
    static constexpr int kCustom = 3;
    // Preset of a new player: Low, the one that keeps the frame smooth on a software renderer.
    static constexpr int kDefaultPreset = 2;
    // Lowest render scale taken, saved or set; one below (or NaN) is corrected to it.
    static constexpr float kMinRenderScale = 0.1f;
    // Highest render scale taken, saved or set; one above is corrected to it.
    static constexpr float kMaxRenderScale = 2.0f;

    // Fills the controls from the store and opens the screen with its animations.
    void OpenMenu() override;
    // Closes with the animations (the redeem popup with it), then saves the whole record.
    void CloseMenu() override;
    // Asks the screen manager to close the open screen.
    void CloseUI() override;
    // Runs at the screens' step of the game manager's load: LoadSetting.
    void InitialiseScreen() override;

    // Stores the music volume.
    void SetBGMVol(float value);
    // Stores the effects volume.
    void SetSFXVol(float value);
    // Stores the look sensitivity and gives it to the player.
    void SetSens(float value);
    // Steps the sensitivity up or down within the slider's range.
    void ChangeSens(bool up);
    // Sets the render scale by hand (turns the preset to Custom).
    void SetRenderScaleCustom(float value);
    // Steps the render scale within the slider's range (turns the preset to Custom).
    void ChangeRenderScale(bool up);
    // Marks that the player has started changing a detail control.
    void SetSelect(bool selecting);
    // Shows one tab and marks its button.
    void SelectSettingPanel(int index);
    // Opens the redeem-code popup and empties its code field (RedeemCodeScript::OpenMenu).
    void OpenRedeemMenu();
    // Closes the redeem-code popup.
    void CloseRedeemMenu();

    // Shows the stored values and applies all of them.
    void LoadSetting();
    // Fills every control from the store (and sets the defaults on the first run).
    void SetSettingsDisplay();
    // Sets whether the preset is Custom; Custom shows on the preset control.
    void SetCostomSetting(bool custom);
    // Restores the screen's defaults.
    void ResetData();
    // Applies a preset (0 High, 1 Medium, 2 Low, 3 Custom).
    void SetGraphicQuality(int preset);
    // Stores and applies the texture quality (0 full, 1 half); above 3 is ignored.
    void SetTextureQuality(int level);
    // Stores and applies the anti-aliasing (0 off, 1 2x, 2 4x, 3 8x).
    void SetAntialiasing(int level);
    // Stores and applies the extra lights (0 off: only directional lights stay).
    void SetLighting(int level);
    // Stores and applies post-processing on (1) or off (0).
    void SetPostProcess(int level);
    // Stores and applies shadows (0 high, 1 medium, 2 low, 3 disabled).
    void SetShadowQuality(int level);
    // Stores and applies the view distance (0 high, 1 low, 2 super low).
    void SetViewDistance(int level);
    // Stores and applies the render scale, corrected into its range with a warning.
    void SetRenderScale(float value);

    // True while the preset is Custom.
    bool isCustom() const { return isCustom_; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    using Handler = void (SettingsScript::*)(int);

    void Fill(engine::Dropdown* dropdown, const std::vector<std::string>& ids, Handler handler, int value, bool detail = false);
    void FillQualityDropdown(engine::Dropdown* dropdown, Handler handler, const std::string& extra, int value, bool detail = false);
    void OnLanguageChosen(int index);
    void OnDetailChosen(void (SettingsScript::*apply)(int), int index);
    void OnTextureQualityChosen(int index);
    void OnAntialiasingChosen(int index);
    void OnLightingChosen(int index);
    void OnPostProcessChosen(int index);
    void OnShadowChosen(int index);
    void OnViewDistanceChosen(int index);
    void SyncControlsToPreset(int preset);
    void ApplyShadows(float distance, engine::ShadowQuality quality);
    void SetFarClip(float distance) const;
    void TakeCameraData();
    float Stepped(float value, float step, bool up, const engine::Slider* slider) const;
    static float RenderScaleInRange(float value);
    void DeactivateAfterClose();
    static OfflineDataManager* Store();

    engine::Ref<engine::Camera> cameraData;
    std::shared_ptr<engine::RenderPipelineAsset> currentPipeline;
    bool isCustom_ = false;
    bool isSelecting = false;
};
