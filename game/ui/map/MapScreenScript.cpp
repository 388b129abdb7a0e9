/*
 * Runs the map screen around a camera above the scene and one saved marker. Init copies the
 * scene's camera, marker and limits; opening recentres on the player at maxZoom. Zooming
 * recomputes the camera limits that dragging and centring rely on. The marker is kept in
 * OfflineDataManager as a point, a target name and a scene name; the setters write all three and
 * call SetMapMarkerPos, which clears the display and rebuilds it from them. A tap becomes a
 * texture point, then a world point, with a question first if a marker is already saved.
 */
#include "game/ui/map/MapScreenScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/MapMarkablePlace.h"
#include "game/interface/MarkableTargetID.h"
#include "game/interface/PlayerLocation.h"
#include "game/interface/QuestMarkables.h"
#include "game/interface/SceneTeleporters.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/map/MapMarkerPathAgentScript.h"
#include "game/ui/map/MapMarkerScript.h"
#include "game/ui/map/MapStuffSceneInstance.h"
#include "game/ui/map/MarkablePlaceListScript.h"
#include "game/ui/map/RenderTextureRescaler.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/UIScreenKey.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

namespace {

// Lower limit first: below it gives the lower limit, else above the upper gives the upper.
float ClampLowFirst(float value, float low, float high)
{
    // The order matters when the limits cross, as they do once the view is larger than the mapped
    // area: with low 5 and high 3, a value of 4 gives 5. std::clamp has no defined result for such
    // limits.
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// The value of the member with that exact name in a registered enumeration.
template <class E> std::optional<E> ParseName(const std::string& name)
{
    // An enumeration with no registered values gives a null list, and the name then counts as not
    // found.
    if (const auto* values = engine::TypeRegistry::EnumValues(typeid(E)))
        for (const auto& [member, value] : *values)
            if (member == name) return static_cast<E>(value);
    return std::nullopt;
}

std::string ActiveSceneName()
{
    // Without an active scene the name is empty, which in the saved marker means that there is
    // none.
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

MapMarkerPathAgentScript* PathAgent()
{
    return MapStuffSceneInstance::HasInstance() ? MapStuffSceneInstance::Instance()->markerAgent.get() : nullptr;
}

} // namespace

void MapScreenScript::Register()
{
    // ShowNamedTarget reads this list back through ParseName, so a target missing from
    // kMarkableTargetNames is not recognised by its name.
    std::vector<std::pair<std::string, int>> targetNames;
    for (const auto& [targetName, target] : kMarkableTargetNames) targetNames.emplace_back(targetName, static_cast<int>(target));
    engine::TypeRegistry::Enum<MarkableTargetID>(std::move(targetNames));
    engine::TypeRegistry::Record<SceneAndName>("SceneAndName")
        .Field("sceneName", &SceneAndName::sceneName)
        .Field("sceneNameStringID", &SceneAndName::sceneNameStringID);
    auto type = engine::TypeRegistry::Component<MapScreenScript>("MapScreenScript");
    IUIScreen::Describe(type);
    // The map camera, marker, player, boundaries and zoom limits are not among these fields,
    // because Init fetches them from the scene at run time.
    type.Field("canMoveMap", &MapScreenScript::canMoveMap)
        .Field("centerToPlayerSpeed", &MapScreenScript::centerToPlayerSpeed)
        .Field("zoomSlider", &MapScreenScript::zoomSlider)
        .Field("mapRT", &MapScreenScript::mapRT)
        .Field("offSceneMapMarkerPanel", &MapScreenScript::offSceneMapMarkerPanel)
        .Field("offSceneMarkerName", &MapScreenScript::offSceneMarkerName)
        .Field("offSceneMarkerNameInfo", &MapScreenScript::offSceneMarkerNameInfo)
        .Field("sceneNamesList", &MapScreenScript::sceneNamesList)
        .Field("markerExistPopUp", &MapScreenScript::markerExistPopUp)
        .Field("confirmReplaceMarkerBtn", &MapScreenScript::confirmReplaceMarkerBtn)
        .Field("legendPanel", &MapScreenScript::legendPanel)
        .Field("arrowSprite", &MapScreenScript::arrowSprite)
        .Field("arrowKananSprite", &MapScreenScript::arrowKananSprite)
        .Field("arrowKiriSprite", &MapScreenScript::arrowKiriSprite)
        .Field("legendPanelAnims", &MapScreenScript::legendPanelAnims)
        .Field("isLegendOpen", &MapScreenScript::isLegendOpen)
        .Field("isLegendAnimating", &MapScreenScript::isLegendAnimating)
        .Field("anim", &MapScreenScript::anim)
        .Field("afterZoomClickGraceDuration", &MapScreenScript::afterZoomClickGraceDuration)
        .Field("rtRescaler", &MapScreenScript::rtRescaler)
        .Field("isMapOpen", &MapScreenScript::isMapOpen)
        .Method("ZoomMap", &MapScreenScript::ZoomMap)
        .Method("CenterToPlayer", &MapScreenScript::CenterToPlayer)
        .Method("CloseMarkExistPopup", &MapScreenScript::CloseMarkExistPopup)
        .Method("CloseUI", &MapScreenScript::CloseUI)
        .Method("SetMapMarkerForQuest", &MapScreenScript::SetMapMarkerForQuest)
        .Method("ClearMapMarker", &MapScreenScript::ClearMapMarker)
        .Method("ChangeZoom", &MapScreenScript::ChangeZoom)
        .Method("ToggleLegend", &MapScreenScript::ToggleLegend)
        .Method("FastTravel", &MapScreenScript::FastTravel)
        .Method("CloseFastTravelPanel", &MapScreenScript::CloseFastTravelPanel)
        .Method("CloseMapScreen", &MapScreenScript::CloseMapScreen)
        .Method("ToggleHelp", &MapScreenScript::ToggleHelp);
}

MapScreenScript::MapScreenScript()
{
    screenKey = UIScreenKey::Map;
    openSound = "Open map";
}

void MapScreenScript::InitialiseScreen() { Init(); }

void MapScreenScript::Init()
{
    // Init runs from InitialiseScreen and again from OnStart, so it has to be repeatable. Without
    // a scene instance the earlier values stay.
    if (MapStuffSceneInstance::HasInstance()) {
        MapStuffSceneInstance* stuff = MapStuffSceneInstance::Instance();
        boundaryKiriBawahMap = stuff->boundaryKiriBawah;
        boundaryKananAtasMap = stuff->boundaryKananAtas;
        mapCamera = stuff->mapCamera;
        mapMarker = stuff->mapMarker;
        camMoveSpeed = stuff->camMoveSpeed;
        zoomSpeed = stuff->zoomSpeed;
        minZoom = stuff->camMinZoom;
        maxZoom = stuff->camMaxZoom;
    }
    if (PlayerLocation* location = Registration<PlayerLocation>::Registered()) player = location->PlayerTransform();
    // This comes last because it needs the mapMarker taken above.
    SetMapMarkerPos();
}

void MapScreenScript::OnStart()
{
    // The slider range and the boundaries below come from what Init copies, so it has to run
    // first.
    Init();
    if (zoomSlider) {
        zoomSlider->SetRange(minZoom, maxZoom);
        // The slider's handler is ZoomMap, so the value is set silently to keep it from zooming
        // the camera here.
        if (mapCamera) zoomSlider->SetValueWithoutNotify(mapCamera->orthographicSize);
    }
    if (boundaryKiriBawahMap && boundaryKananAtasMap) {
        // These are the bare corners, with no allowance for the size of the view. They serve for
        // the first centring, until ZoomMap narrows them in ClampCameraBounds.
        camMinX = boundaryKiriBawahMap->position().x;
        camMaxX = boundaryKananAtasMap->position().x;
        camMinZ = boundaryKiriBawahMap->position().z;
        camMaxZ = boundaryKananAtasMap->position().z;
    }
    OpenMapCenterPlayer();
    if (offSceneMapMarkerPanel) offSceneMapMarkerPanel->SetActive(false);
}

void MapScreenScript::OnEnable()
{
    isLegendOpen = false;
    // Apart from this line, only a part's completion callback clears the flag. If it stayed set
    // from before the object was disabled, ToggleLegend would return at once.
    isLegendAnimating = false;
}

void MapScreenScript::ToggleLegend()
{
    if (isLegendAnimating) return;
    const bool opening = !isLegendOpen;
    if (opening && legendPanel) legendPanel->SetActive(true);
    // An open legend shows arrowKiriSprite and a closed one arrowKananSprite.
    if (arrowSprite) arrowSprite->SetSprite(opening ? arrowKiriSprite : arrowKananSprite);
    // The flag goes up before the loop, so that a part which completes inside its own call can
    // still lower it.
    isLegendAnimating = true;
    for (const engine::Ref<AnimationOpenClose>& part : legendPanelAnims) {
        if (!part) continue;
        if (opening) part->AnimationOpen({}, {}, [this] { isLegendAnimating = false; });
        else part->AnimationClose({}, {}, [this] { isLegendAnimating = false; });
    }
    isLegendOpen = opening;
}

void MapScreenScript::OnUpdate()
{
    // Unscaled time lets the count go on while the game is paused. With a grace of 0.2 and frames
    // of 0.016 seconds, it takes 13 frames before taps count again.
    if (isMapOpen && sinceZoomTimer < afterZoomClickGraceDuration) sinceZoomTimer += engine::Time::unscaledDeltaTime();
}

void MapScreenScript::ClampCameraBounds()
{
    if (!mapCamera || !boundaryKiriBawahMap || !boundaryKananAtasMap) return;
    // The limits keep the edge of the view, not just its centre, inside the mapped area, so they
    // must be recomputed whenever the size changes. With corners at -100 and 100 and a size of 10,
    // x may run from -82.22 to 82.22 and z from -90 to 90.
    const float s = mapCamera->orthographicSize;
    camMinX = boundaryKiriBawahMap->position().x + s * kAspectFactor;
    camMaxX = boundaryKananAtasMap->position().x - s * kAspectFactor;
    camMinZ = boundaryKiriBawahMap->position().z + s;
    camMaxZ = boundaryKananAtasMap->position().z - s;
    engine::Transform* cam = mapCamera->transform();
    const glm::vec3 at = cam->position();
    cam->SetPosition({ClampLowFirst(at.x, camMinX, camMaxX), at.y, ClampLowFirst(at.z, camMinZ, camMaxZ)});
}

// Needs a map camera, which its callers check first. The result uses the limits last computed and
// keeps the camera's height; with no player it is the camera's present place.
glm::vec3 MapScreenScript::ClampedOverPlayer() const
{
    const glm::vec3 cam = mapCamera->transform()->position();
    if (!player) return cam;
    const glm::vec3 p = player->position();
    return {ClampLowFirst(p.x, camMinX, camMaxX), cam.y, ClampLowFirst(p.z, camMinZ, camMaxZ)};
}

void MapScreenScript::OpenMapCenterPlayer()
{
    if (!mapCamera) return;
    mapCamera->transform()->SetPosition(ClampedOverPlayer());
    // The position above was clamped with the limits of the previous zoom. Setting the size
    // recomputes them and clamps again, so near an edge the player ends up off centre rather than
    // the view leaving the area.
    ZoomMap(maxZoom);
}

void MapScreenScript::OpenMenu()
{
    if (rtRescaler) rtRescaler->Init();
    if (mapCamera) mapCamera->gameObject()->SetActive(true);
    if (anim) {
        // The panel is switched on before its animation starts, since CloseMapView left it
        // inactive.
        if (anim->TargetObject) anim->TargetObject->SetActive(true);
        anim->AnimationOpen();
    }
    if (mapMarker) mapMarker->OpenMapScreen();
    OpenMapCenterPlayer();
    isMapOpen = true;
    // A full timer means the grace time has already passed, so the first tap after opening is
    // accepted.
    sinceZoomTimer = afterZoomClickGraceDuration;
}

void MapScreenScript::CloseMenu()
{
    // The flag drops at once, which stops the player's arrow, while the camera and panel stay on
    // until the closing animation calls CloseMapView.
    isMapOpen = false;
    if (anim) anim->AnimationClose({}, {}, [this] { CloseMapView(); });
    else CloseMapView();
}

void MapScreenScript::CloseMapView()
{
    if (anim && anim->TargetObject) anim->TargetObject->SetActive(false);
    if (mapCamera) mapCamera->gameObject()->SetActive(false);
    if (mapMarker) mapMarker->CloseMapScreen();
}

void MapScreenScript::CloseUI() { GameUIScreensManager::Instance()->CloseCurrOpenedScreen(); }

void MapScreenScript::ZoomMap(float size)
{
    if (!mapCamera) return;
    // The size is taken as given: the slider's range and the clamp in ChangeZoom are what hold it
    // between minZoom and maxZoom. It must be set before the limits are computed from it.
    mapCamera->orthographicSize = size;
    ClampCameraBounds();
    if (zoomSlider) zoomSlider->SetValueWithoutNotify(size);
}

void MapScreenScript::ChangeZoom(float delta)
{
    if (!mapCamera) return;
    // A positive delta shows more ground. With limits 20 and 60, a size of 55 plus 10 stops at 60.
    ZoomMap(ClampLowFirst(mapCamera->orthographicSize + delta, minZoom, maxZoom));
}

void MapScreenScript::MoveMap(const engine::PointerEventData& event)
{
    if (!canMoveMap || !mapCamera) return;
    const float span = maxZoom - minZoom;
    // Equal zoom limits would make the next line divide by zero.
    if (span <= 0.0f) return;
    // Dragging slows as the map is zoomed in. With limits 20 and 60, size 60 gives 40 / 40 = 1,
    // while size 30 gives 15 / 40 = 0.375; the floor of 15 keeps the map movable at minZoom.
    const float k = std::max(15.0f, mapCamera->orthographicSize - minZoom) / span;
    engine::Transform* cam = mapCamera->transform();
    const glm::vec3 at = cam->position();
    // Subtracting moves the camera against the drag, so the map goes with the finger: at k = 1, a
    // drag of 40 to the right moves the camera 10 units towards lower x. The screen's y drives the
    // world's z.
    const float x = at.x - k * (event.delta.x * 0.25f);
    const float z = at.z - k * (event.delta.y * 0.25f);
    cam->SetPosition({ClampLowFirst(x, camMinX, camMaxX), at.y, ClampLowFirst(z, camMinZ, camMaxZ)});
}

void MapScreenScript::CenterToPlayer()
{
    if (!canMoveMap || !mapCamera) return;
    // Blocks dragging and a second centring until the tween completes, so that they don't compete
    // over the camera's position.
    canMoveMap = false;
    engine::Transform* cam = mapCamera->transform();
    // The goal is fixed here; a player who walks on during the tween is not followed.
    const glm::vec3 to = ClampedOverPlayer();
    // A constant speed makes the time depend on the distance: 100 units at 50 per second take 2
    // seconds. A speed of zero or less gives no duration instead of a division by zero.
    const float seconds = centerToPlayerSpeed > 0.0f ? glm::distance(cam->position(), to) / centerToPlayerSpeed : 0.0f;
    engine::Tween::Position(cam, to, seconds).SetEase(engine::EaseType::InOutQuad).SetIgnoreTimeScale(true).SetOnComplete([this] {
        canMoveMap = true;
    });
}

void MapScreenScript::ClickOnMap(const engine::PointerEventData& event)
{
    // The end of a drag or a pinch can also arrive as a click, and neither should set a marker.
    if (isDragging || sinceZoomTimer < afterZoomClickGraceDuration || !mapRT) return;
    // The image shows the whole texture over its rect, so the tap's place in the rect is its place in the texture.
    const engine::Rect shown = mapRT->rect();
    if (shown.width <= 0.0f || shown.height <= 0.0f) return;
    // For a rect of 800 by 400 with its minimum at (-400, -200), the local point (200, 0) becomes
    // (0.75, 0.5), and on a texture of 1600 by 900 it becomes (1200, 450).
    const glm::vec2 p = (mapRT->ScreenToLocal(event.position) - shown.min()) / shown.size() * MapView();
    OfflineDataManager* store = OfflineDataManager::Instance();
    // The saved scene name alone tells whether a marker exists, so a marker in another scene also
    // brings up the question.
    if (store && !store->playerMarkerSceneNameLocation.empty()) ConfirmReplaceMarker(p);
    else PlaceMarkerAtWorld(MapPointToWorld(p));
}

glm::vec2 MapScreenScript::MapView() const
{
    // ClickOnMap scales by this size and MapPointToWorld passes it to the camera; both must use
    // the same one or the marker would miss the tap.
    if (mapCamera && mapCamera->targetTexture)
        return {static_cast<float>(mapCamera->targetTexture->width), static_cast<float>(mapCamera->targetTexture->height)};
    return engine::Screen::size();
}

glm::vec3 MapScreenScript::MapPointToWorld(glm::vec2 p) const
{
    if (!mapCamera) return glm::vec3(0.0f);
    return mapCamera->ScreenToWorldPoint({p.x, p.y, 0.0f}, MapView());
}

void MapScreenScript::ConfirmReplaceMarker(glm::vec2 p)
{
    if (!confirmReplaceMarkerBtn) return;
    // Listeners from earlier taps that were never confirmed must go, or one confirmation would
    // place the marker for those points as well.
    confirmReplaceMarkerBtn->onClick.RemoveAllListeners();
    if (markerExistPopUp) markerExistPopUp->OpenMenu();
    // The texture point is captured and turned into a world point on confirmation, so the camera's
    // place and zoom at that moment count.
    confirmReplaceMarkerBtn->onClick.AddListener(this, [this, p] { PlaceMarkerAtWorld(MapPointToWorld(p)); });
}

void MapScreenScript::CloseMarkExistPopup()
{
    if (markerExistPopUp) markerExistPopUp->CloseMenu();
}

void MapScreenScript::PlaceMarkerAtWorld(glm::vec3 world)
{
    OfflineDataManager* store = OfflineDataManager::Instance();
    if (!store) return;
    // The height is stored as 0, so a free point can never equal kNoPoint, even at x = -1 and z =
    // -1.
    store->playerMarkerPos = {world.x, 0.0f, world.z};
    // A target name left here would win over the point in SetMapMarkerPos.
    store->playerQuestMarkerTargetID.clear();
    store->playerMarkerSceneNameLocation = ActiveSceneName();
    SetMapMarkerPos();
}

void MapScreenScript::SetMapMarkerForQuest(const std::string& targetID, const std::string& sceneName)
{
    OfflineDataManager* store = OfflineDataManager::Instance();
    if (!store) return;
    // The place is looked up from the target name each time the marker is shown, so no point is
    // saved.
    store->playerMarkerPos = kNoPoint;
    store->playerQuestMarkerTargetID = targetID;
    store->playerMarkerSceneNameLocation = sceneName;
    SetMapMarkerPos();
}

void MapScreenScript::ClearMapMarker()
{
    if (OfflineDataManager* store = OfflineDataManager::Instance()) {
        store->playerMarkerPos = kNoPoint;
        store->playerQuestMarkerTargetID.clear();
        store->playerMarkerSceneNameLocation.clear();
    }
    // Called outside the check, so the marker disappears even without a store.
    HideMarker();
}

void MapScreenScript::HideMarker()
{
    if (mapMarker) {
        // The following ends first, so a marker shown again later is not still tied to its old
        // target.
        mapMarker->Follow(nullptr);
        mapMarker->gameObject()->SetActive(false);
    }
    if (offSceneMapMarkerPanel) offSceneMapMarkerPanel->SetActive(false);
    if (MapMarkerPathAgentScript* agent = PathAgent()) agent->StopShowingDirection();
}

// Needs mapMarker to be set; SetMapMarkerPos checks it before either path that leads here.
void MapScreenScript::PlaceMarkerAt(engine::Transform& at, bool moving)
{
    // A quest target may walk: the marker goes with it; a teleporter stays put.
    mapMarker->Follow(moving ? &at : nullptr);
    engine::Transform* marker = mapMarker->transform();
    const glm::vec3 to = at.position();
    // Only x and z are taken over; the marker keeps its own height.
    marker->SetPosition({to.x, marker->position().y, to.z});
    mapMarker->gameObject()->SetActive(true);
    // At a teleporter the trigger is off: the marked place lies in another scene, so reaching the
    // teleporter must not clear the marker.
    if (mapMarker->coll) mapMarker->coll->SetEnabled(moving);
}

void MapScreenScript::SetMapMarkerPos()
{
    // Hiding first means that the early returns below leave nothing of the previous marker on
    // show.
    HideMarker();
    OfflineDataManager* store = OfflineDataManager::Instance();
    if (!store || store->playerMarkerSceneNameLocation.empty() || !mapMarker) return;
    // The scene is compared before the target, because a target name can only be looked up in the
    // scene that is active.
    if (store->playerMarkerSceneNameLocation != ActiveSceneName()) {
        ShowInOtherScene(store->playerMarkerSceneNameLocation);
        return;
    }
    if (!store->playerQuestMarkerTargetID.empty()) {
        ShowNamedTarget(store->playerQuestMarkerTargetID);
        return;
    }
    const glm::vec3 point = store->playerMarkerPos;
    // Exact comparison works because kNoPoint is assigned as it stands and not computed.
    if (point == kNoPoint) return;
    engine::Transform* marker = mapMarker->transform();
    marker->SetPosition({point.x, marker->position().y, point.z});
    mapMarker->gameObject()->SetActive(true);
    // An earlier teleporter marker may have left the collider off.
    if (mapMarker->coll) mapMarker->coll->SetEnabled(true);
    if (MapMarkerPathAgentScript* agent = PathAgent()) agent->StartShowingDirection(point.x, 0.0f, point.z, false);
}

bool MapScreenScript::ShowNamedTarget(const std::string& targetID)
{
    engine::Transform* target = nullptr;
    // Quest targets are tried before places, so a name found in both counts as a quest target.
    // Once it does, a missing list or position does not lead on to the places.
    if (const std::optional<MarkableTargetID> quest = ParseName<MarkableTargetID>(targetID)) {
        // A scene without a quest-target list finds nothing.
        const QuestMarkables* markables = QuestMarkables::Registered();
        target = markables ? markables->GetMarkablePos(*quest) : nullptr;
    } else if (const std::optional<MapMarkablePlace> place = ParseName<MapMarkablePlace>(targetID)) {
        target = MarkablePlaceListScript::HasInstance() ? MarkablePlaceListScript::Instance()->GetMarkablePos(*place) : nullptr;
    } else {
        engine::Log::Warning("Map marker target '{}' names no markable target or place", targetID);
    }
    // The marker stays hidden, as HideMarker left it.
    if (!target) return false;
    PlaceMarkerAt(*target, true);
    const glm::vec3 at = target->position();
    if (MapMarkerPathAgentScript* agent = PathAgent()) agent->StartShowingDirection(at.x, mapMarker->transform()->position().y, at.z, true);
    return true;
}

void MapScreenScript::ShowInOtherScene(const std::string& sceneName)
{
    SceneTeleporters* teleporters = Registration<SceneTeleporters>::Registered();
    if (!teleporters) return;
    // A lone teleporter is used whatever the marked scene is; with several, the scene name
    // decides.
    engine::Transform* at =
        teleporters->TeleporterCount() == 1 ? teleporters->TeleporterAt(0) : teleporters->GetTeleportPosition(sceneName, true);
    if (at) {
        PlaceMarkerAt(*at, false);
        const glm::vec3 to = at->position();
        if (MapMarkerPathAgentScript* agent = PathAgent()) agent->StartShowingDirection(to.x, to.y, to.z, false);
        return;
    }
    // Reached when no teleporter was found. The first entry with the scene's name sets both
    // labels; with no match the panel still opens and the labels keep their earlier text.
    for (const SceneAndName& entry : sceneNamesList) {
        if (entry.sceneName != sceneName) continue;
        if (offSceneMarkerName) offSceneMarkerName->SetStringID(entry.sceneNameStringID);
        if (offSceneMarkerNameInfo) offSceneMarkerNameInfo->SetStringID(entry.sceneNameStringID);
        break;
    }
    if (offSceneMapMarkerPanel) offSceneMapMarkerPanel->SetActive(true);
}
