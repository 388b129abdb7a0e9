#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Sprite.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/ui/screens/IUIScreen.h"
#include "game/ui/screens/SceneAndName.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Button;
class Camera;
class Image;
class RectTransform;
class Slider;
class Transform;
struct PointerEventData;
} // namespace engine
class AnimationOpenClose;
class LocalisedTextLabel;
class MapMarkerScript;
class OpenClosePopUp;
class RenderTextureRescaler;

// The map screen: the scene from above through the orthographic map camera, zoomed, dragged and
// tapped to set the saved marker; it shows the saved marker in the scene.
class MapScreenScript : public SceneInstance<MapScreenScript>, public IUIScreen {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers under the map key with its open sound.
    MapScreenScript();

    // Marker position that means "not a free point".
    static constexpr glm::vec3 kNoPoint{-1.0f, -1.0f, -1.0f};
    // Width over height factor of the camera limits.
    static constexpr float kAspectFactor = 1.778f;

    // Dragging and centring allowed; false while the centring tween runs.
    bool canMoveMap = true;
    // Copied by Init; nothing reads it.
    float camMoveSpeed = 0.0f;
    // World units per second of the centring tween.
    float centerToPlayerSpeed = 50.0f;
    // Lower-left corner of the mapped area.
    engine::Ref<engine::Transform> boundaryKiriBawahMap;
    // Upper-right corner of the mapped area.
    engine::Ref<engine::Transform> boundaryKananAtasMap;
    // Copied by Init; nothing reads it.
    float zoomSpeed = 0.0f;
    // Smallest orthographic size.
    float minZoom = 1.0f;
    // Largest orthographic size.
    float maxZoom = 1.0f;
    // Shows and sets the orthographic size.
    engine::Ref<engine::Slider> zoomSlider;
    // The player's movement component, set by Init.
    engine::Ref<engine::Transform> player;
    // The map camera.
    engine::Ref<engine::Camera> mapCamera;
    // The image that shows the map texture (a tap maps through its rect to the texture's pixels).
    engine::Ref<engine::RectTransform> mapRT;
    // A drag is in progress.
    bool isDragging = false;
    // The legend.
    engine::Ref<engine::GameObject> legendPanel;
    // The legend button's arrow.
    engine::Ref<engine::Image> arrowSprite;
    // Arrow shown while the legend is open (points right).
    engine::Sprite arrowKananSprite;
    // Arrow shown while the legend is closed (points left).
    engine::Sprite arrowKiriSprite;
    // The legend's animated parts.
    std::vector<engine::Ref<AnimationOpenClose>> legendPanelAnims;
    // The legend is open.
    bool isLegendOpen = false;
    // The legend's parts are animating.
    bool isLegendAnimating = false;
    // The marker.
    engine::Ref<MapMarkerScript> mapMarker;
    // Panel naming the marked scene.
    engine::Ref<engine::GameObject> offSceneMapMarkerPanel;
    // Scene name on the panel.
    engine::Ref<LocalisedTextLabel> offSceneMarkerName;
    // Second label with the scene name.
    engine::Ref<LocalisedTextLabel> offSceneMarkerNameInfo;
    // Display names of scenes.
    std::vector<SceneAndName> sceneNamesList;
    // Asks whether to replace the existing marker.
    engine::Ref<OpenClosePopUp> markerExistPopUp;
    // Its confirm button.
    engine::Ref<engine::Button> confirmReplaceMarkerBtn;
    // Limits of the camera's x and z.
    float camMinX = 0.0f, camMaxX = 0.0f, camMinZ = 0.0f, camMaxZ = 0.0f;
    // The screen's open and close animation; its target object is the screen's panel.
    engine::Ref<AnimationOpenClose> anim;
    // Seconds after a pinch during which clicks are ignored.
    float afterZoomClickGraceDuration = 0.2f;
    // Unscaled seconds since the last pinch, counted up to the grace duration.
    float sinceZoomTimer = 0.0f;
    // Keeps the render texture fitted to the map image.
    engine::Ref<RenderTextureRescaler> rtRescaler;
    // The screen is open.
    bool isMapOpen = false;

    // Takes the scene's map settings and the player, then shows the saved marker.
    void Init();
    void OpenMenu() override;
    void CloseMenu() override;
    void CloseUI() override;
    // Runs at the screens' step of the game manager's load: Init.
    void InitialiseScreen() override;
    // Marks a named target (a quest target or a map place) in a scene.
    void SetMapMarkerForQuest(const std::string& targetID, const std::string& sceneName);
    // Removes the marker.
    void ClearMapMarker();
    // Shows the saved marker in this scene.
    void SetMapMarkerPos();
    // A click or tap on the map image.
    void ClickOnMap(const engine::PointerEventData& event);
    // A drag on the map image, once per drag event.
    void MoveMap(const engine::PointerEventData& event);
    // Drag begins (true) and ends (false).
    void SetIsDragging(bool dragging) { isDragging = dragging; }
    // Sets the orthographic size (the zoom slider's handler).
    void ZoomMap(float size);
    // Zooms by a difference within minZoom..maxZoom.
    void ChangeZoom(float delta);
    // Moves the camera over the player in a tween (the button's handler).
    void CenterToPlayer();
    // Closes the replace-marker popup.
    void CloseMarkExistPopup();
    // Opens or closes the legend with its animations (the legend button's handler).
    void ToggleLegend();
    // Button handlers of fast travel and help that do nothing.
    void FastTravel() {}
    void CloseFastTravelPanel() {}
    void CloseMapScreen() {}
    void ToggleHelp(bool) {}
    // Sets the free marker at a world point in the active scene.
    void PlaceMarkerAtWorld(glm::vec3 world);

protected:
    // Runs whenever the screen's object is enabled: the legend is neither open nor animating.
    void OnEnable() override;
    void OnStart() override;
    // Runs every frame while open: counts the grace time after a pinch.
    void OnUpdate() override;

private:
    void ClampCameraBounds();
    void OpenMapCenterPlayer();
    void CloseMapView();
    void ConfirmReplaceMarker(glm::vec2 p);
    glm::vec3 MapPointToWorld(glm::vec2 p) const;
    glm::vec2 MapView() const;
    glm::vec3 ClampedOverPlayer() const;
    void PlaceMarkerAt(engine::Transform& at, bool moving);
    bool ShowNamedTarget(const std::string& targetID);
    void ShowInOtherScene(const std::string& sceneName);
    void HideMarker();
};
