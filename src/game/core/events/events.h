/*
 * Names the keys by which the event bus matches emitters with listeners. The bus compares the
 * whole text, case included, so emitters and listeners must share the exact string. A key says
 * nothing of its payload: emitter and handler must agree on what `EventData` holds. The game
 * manager turns some events into others: the end of a house leads to `kLevelCompleted`, and three
 * of the click events lead to `kRestartGame`.
 */
#pragma once

#include <string_view>

/// The name of every bus event.
namespace game::events {

// Launch and settings.
inline constexpr std::string_view kVarionFetchedConfig = "VARION_FETCHED_CONFIG";
// Lower case, like the two keys below; the lookup is case-sensitive, so the same name in capitals
// would be a different event.
inline constexpr std::string_view kSoundSystemInitizlized = "sound_system_initizlized";
inline constexpr std::string_view kSoundSettingChanged = "sound_setting_changed";
inline constexpr std::string_view kMusicSettingChanged = "music_setting_changed";

// Game flow.
inline constexpr std::string_view kClickTapToStart = "CLICK_TAP_TO_START";
// `GameManager` answers by emitting `kClickTapToRestart`, so listeners of that key run for this
// click too, before this emission returns.
inline constexpr std::string_view kClickTapToNextLevel = "CLICK_TAP_TO_NEXT_LEVEL";
// Runs `GameManager::RestartGame`, which wipes the progress.
inline constexpr std::string_view kClickTapToRestart = "CLICK_TAP_TO_RESTART";
// The game manager restarts on this as on `kClickTapToRestart`, but without emitting that key: a
// listener that wants both clicks must register for each.
inline constexpr std::string_view kClickTapToTryAgain = "CLICK_TAP_TO_TRY_AGAIN";
// `RestartGame` emits it before the saves are deleted, so a listener can still read the old
// progress.
inline constexpr std::string_view kRestartGame = "RESTART_GAME";
// Carries the `Level` of the city's prototype, not the instance on show; that one is
// `GameManager::CurrentLevel`, already set by then. `ChangeCity` emits this before it loads the
// plots, `CreateLevel` after.
inline constexpr std::string_view kCityChanged = "CITY_CHANGED";
// The game manager emits it right after `kHidePanelUiFocus`, and only while the remote
// configuration enables the map.
inline constexpr std::string_view kMapShown = "MAP_SHOWN";
// Sent on a change to the first city with an unfinished plot, where building may start; a change
// to another city sends `kHideStartButton`.
inline constexpr std::string_view kShowStartButton = "SHOW_START_BUTTON";
inline constexpr std::string_view kHideStartButton = "HIDE_START_BUTTON";
// A key of its own: the bus matches whole names, so listeners of `kShowStartButton` don't receive
// it.
inline constexpr std::string_view kShowStartButtonByPhaseRestart = "SHOW_START_BUTTON_BY_PHASE_RESTART";
inline constexpr std::string_view kHouseLoadStart = "HOUSE_LOAD_START";
inline constexpr std::string_view kHouseLoadEnd = "HOUSE_LOAD_END";
inline constexpr std::string_view kLevelLoadingStart = "LEVEL_LOADING_START";
inline constexpr std::string_view kLevelLoadingFinish = "LEVEL_LOADING_FINISH";
// Emitted once the finished plot is counted and reported; the saved current level has moved on by
// then.
inline constexpr std::string_view kLevelCompleted = "LEVEL_COMPLETED";
inline constexpr std::string_view kOnZoominCompliteHouse = "ON_ZOOMIN_COMPLITE_HOUSE";
inline constexpr std::string_view kOnZoomoutCompliteHouse = "ON_ZOOMOUT_COMPLITE_HOUSE";
inline constexpr std::string_view kInitCameraTarget = "INIT_CAMERA_TARGET";

// Houses and their phases.
inline constexpr std::string_view kLevelInitialized = "LEVEL_INITIALIZED";
// Must carry the `BuildingManager`: the game manager takes the plot's id from it and saves that as
// the current plot.
inline constexpr std::string_view kOnStartBuildManager = "ON_START_BUILD_MANAGER";
// Must carry the `BuildingManager` too. Emit it once per finished house, since each emission
// advances the level counters.
inline constexpr std::string_view kOnEndBuildManager = "ON_END_BUILD_MANAGER";
inline constexpr std::string_view kPreInitNextBuildPhase = "PRE_INIT_NEXT_BUILD_PHASE";
inline constexpr std::string_view kPhaseStarted = "PHASE_STARTED";
// Each emission raises the saved count of finished phases.
inline constexpr std::string_view kPhaseEnded = "PHASE_ENDED";
inline constexpr std::string_view kClickNextPhase = "CLICK_NEXT_PHASE";

// Panels, hints and the joystick.
inline constexpr std::string_view kShowPanelUiFocus = "SHOW_PANEL_UI_FOCUS";
inline constexpr std::string_view kHidePanelUiFocus = "HIDE_PANEL_UI_FOCUS";
inline constexpr std::string_view kEnableButtons = "ENABLE_BUTTONS";
inline constexpr std::string_view kDisableButtons = "DISABLE_BUTTONS";
inline constexpr std::string_view kShowTutorUi = "SHOW_TUTOR_UI";
inline constexpr std::string_view kHideTutorUi = "HIDE_TUTOR_UI";
inline constexpr std::string_view kJoystickGameCursorEnable = "JOYSTICK_GAME_CURSOR_ENABLE";
inline constexpr std::string_view kJoystickGameCursorDisable = "JOYSTICK_GAME_CURSOR_DISABLE";
inline constexpr std::string_view kJoystickGameCursorIsUsing = "JOYSTICK_GAME_CURSOR_IS_USING";
inline constexpr std::string_view kJoystickGameCursorIsNotUsing = "JOYSTICK_GAME_CURSOR_IS_NOT_USING";

// Choices.
inline constexpr std::string_view kShowSelectMenu = "SHOW_SELECT_MENU";
inline constexpr std::string_view kShowSelectPopup = "SHOW_SELECT_POPUP";
inline constexpr std::string_view kSelectedColor = "SELECTED_COLOR";
inline constexpr std::string_view kSelectedExteriorDoor = "SELECTED_EXTERIOR_DOOR";
inline constexpr std::string_view kSelectedExteriorWindow = "SELECTED_EXTERIOR_WINDOW";
inline constexpr std::string_view kSelectedInterior = "SELECTED_INTERIOR";
inline constexpr std::string_view kSelectedPuttyKnife = "SELECTED_PUTTY_KNIFE";
inline constexpr std::string_view kSelectedScrewdriver = "SELECTED_SCREWDRIVER";
inline constexpr std::string_view kSelectedTree = "SELECTED_TREE";
inline constexpr std::string_view kSelectedWallBrick = "SELECTED_WALL_BRICK";

// Mortar.
inline constexpr std::string_view kOnStartComponent = "ON_START_COMPONENT";
inline constexpr std::string_view kOnStartProgress = "ON_START_PROGRESS";
inline constexpr std::string_view kChangeProgressWater = "CHANGE_PROGRESS_WATER";
inline constexpr std::string_view kChangeProgressWaterBack = "CHANGE_PROGRESS_WATER_BACK";
inline constexpr std::string_view kChangeProgressCement = "CHANGE_PROGRESS_CEMENT";
inline constexpr std::string_view kChangeProgressSolution = "CHANGE_PROGRESS_SOLUTION";
inline constexpr std::string_view kWaterFull = "WATER_FULL";
inline constexpr std::string_view kCementFull = "CEMENT_FULL";
inline constexpr std::string_view kStartAnimationMixer = "START_ANIMATION_MIXER";
inline constexpr std::string_view kSolutionComplete = "SOLUTION_COMPLETE";

// Walls.
inline constexpr std::string_view kCompleteUiAllBrick = "COMPLETE_UI_ALL_BRICK";
inline constexpr std::string_view kCompleteSolutionAllPlaneBrick = "COMPLETE_SOLUTION_ALL_PLANE_BRICK";
inline constexpr std::string_view kCompleteSmearSolution = "COMPLETE_SMEAR_SOLUTION";
inline constexpr std::string_view kCompleteInStageAllSmearSolution = "COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION";
inline constexpr std::string_view kBrickInStageAllPutt = "BRICK_IN_STAGE_ALL_PUTT";
inline constexpr std::string_view kBrickInStageAllTookAligned = "BRICK_IN_STAGE_ALL_TOOK_ALIGNED";
inline constexpr std::string_view kOnCompleteWall = "ON_COMPLETE_WALL";
inline constexpr std::string_view kOnCompleteWallsFullAnimation = "ON_COMPLETE_WALLS_FULL_ANIMATION";

// Roof, rooms, yard and demolition.
inline constexpr std::string_view kRoofPieceComplete = "ROOF_PIECE_COMPLETE";
inline constexpr std::string_view kPainterRoofInit = "PAINTER_ROOF_INIT";
inline constexpr std::string_view kToolRoofRayHitUpdate = "TOOL_ROOF_RAY_HIT_UPDATE";
inline constexpr std::string_view kRoofPaintComplete = "ROOF_PAINT_COMPLETE";
inline constexpr std::string_view kInteriorPhaseEnded = "INTERIOR_PHASE_ENDED";
inline constexpr std::string_view kFenceManagerInited = "FENCE_MANAGER_INITED";
inline constexpr std::string_view kFenceComplete = "FENCE_COMPLETE";
inline constexpr std::string_view kFenceCompositeComplete = "FENCE_COMPOSITE_COMPLETE";
inline constexpr std::string_view kFenceFullComplete = "FENCE_FULL_COMPLETE";
inline constexpr std::string_view kChangeHouseType = "CHANGE_HOUSE_TYPE";

// Coins and resources.
inline constexpr std::string_view kCurrencyAdd = "CURRENCY_ADD";
inline constexpr std::string_view kCurrencyReduce = "CURRENCY_REDUCE";
inline constexpr std::string_view kNotEnoughCurrency = "NOT_ENOUGH_CURRENCY";
inline constexpr std::string_view kLackOfResources = "LACK_OF_RESOURCES";

}  // namespace game::events
