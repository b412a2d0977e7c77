#pragma once

#include "game/core/settings/prefs.h"

namespace game {

/// The stored settings: `Saves::CurrentLevel().Value()`, `Saves::CurrentLevel().SetValue(3)`. The whole table is read
/// on first use and never again in that launch.
class Saves {
 public:
  static PrefsInt& PrivacyPolicy() { return GetTable().privacyPolicy; }
  static PrefsInt& ATTWindowViewed() { return GetTable().attWindowViewed; }
  static PrefsInt& SoundSetting() { return GetTable().soundSetting; }
  static PrefsInt& MusicSetting() { return GetTable().musicSetting; }
  static PrefsInt& SoundPanel() { return GetTable().soundPanel; }
  static PrefsInt& VibrationSetting() { return GetTable().vibrationSetting; }
  static PrefsInt& DidFirstInitVibro() { return GetTable().didFirstInitVibro; }
  static PrefsInt& DidFirstSoundAndVibroSettings() { return GetTable().didFirstSoundAndVibroSettings; }
  static PrefsInt& SoftCurrency() { return GetTable().softCurrency; }
  static PrefsInt& HardCurrency() { return GetTable().hardCurrency; }
  /// The index of the current plot, counted over all cities.
  static PrefsInt& CurrentLevel() { return GetTable().currentLevel; }
  /// The key name of the running phase, such as "WALL_1".
  static PrefsString& CurrentPhase() { return GetTable().currentPhase; }
  /// Plots completed ever. The reset keeps it.
  static PrefsInt& CurrentLevelTotal() { return GetTable().currentLevelTotal; }
  /// Shares its key with `CurrentLevel`, but not its cache.
  static PrefsInt& NextStageToBuild() { return GetTable().nextStageToBuild; }
  static PrefsInt& CurrentLevelRunPath() { return GetTable().currentLevelRunPath; }
  static PrefsInt& ChestKeys() { return GetTable().chestKeys; }
  static PrefsInt& TutorComplete() { return GetTable().tutorComplete; }
  static PrefsString& ApplicationVersion() { return GetTable().applicationVersion; }
  static PrefsInt& ATTOfferPanel() { return GetTable().attOfferPanel; }
  static PrefsInt& SetAdvertiserTrackingEnabled() { return GetTable().setAdvertiserTrackingEnabled; }
  static PrefsInt& SetAdvertiserIDCollectionEnabled() { return GetTable().setAdvertiserIDCollectionEnabled; }
  static PrefsInt& SelectPalitraTexture() { return GetTable().selectPalitraTexture; }
  static PrefsString& InteriorDataSave() { return GetTable().interiorDataSave; }
  static PrefsInt& CountLoadedInterstitial() { return GetTable().countLoadedInterstitial; }
  static PrefsInt& CountShowedInterstitial() { return GetTable().countShowedInterstitial; }
  static PrefsInt& CountItemsClaimed() { return GetTable().countItemsClaimed; }
  static PrefsInt& CountItemsTotal() { return GetTable().countItemsTotal; }
  static PrefsInt& SkinPuttyKnife() { return GetTable().skinPuttyKnife; }
  static PrefsInt& SkinScrewDriver() { return GetTable().skinScrewDriver; }
  /// -1 for the real check; otherwise its forced answer.
  static PrefsInt& InternetReachabilityState() { return GetTable().internetReachabilityState; }
  /// -1 for the default.
  static PrefsInt& TypeControllerWall() { return GetTable().typeControllerWall; }
  static PrefsString& PopupMotivationTitle() { return GetTable().popupMotivationTitle; }
  static PrefsString& PopupMotivationText() { return GetTable().popupMotivationText; }
  static PrefsBool& ProgressBarEnable() { return GetTable().progressBarEnable; }
  static PrefsBool& GetInitResources() { return GetTable().getInitResources; }
  static PrefsBool& Level2Completed() { return GetTable().level2Completed; }
  static PrefsBool& Level3Completed() { return GetTable().level3Completed; }
  static PrefsInt& CountFinishedPhase() { return GetTable().countFinishedPhase; }
  static PrefsInt& CountFirstShowedInterstitial() { return GetTable().countFirstShowedInterstitial; }
  static PrefsString& CurrentLandId() { return GetTable().currentLandId; }

  /// True once per install, when it records the date.
  static bool IsFirstApplicationStart();
  /// Calendar days since the first start.
  static int CohortDay();
  /// Empties the preference store but for the coins, the lifetime counters and the record of the first start. The
  /// wrappers keep their cached values until they are written again or the game is relaunched.
  static void DeleteAll();

 private:
  struct Table {
    PrefsInt privacyPolicy{"PrivacyPolicy"};
    PrefsInt attWindowViewed{"AttWindowViewed"};
    PrefsInt soundSetting{"SoundSetting"};
    PrefsInt musicSetting{"MusicSetting"};
    PrefsInt soundPanel{"SoundPanel"};
    PrefsInt vibrationSetting{"VibrationSetting"};
    PrefsInt didFirstInitVibro{"DidFirstInitVibro"};
    PrefsInt didFirstSoundAndVibroSettings{"DidFirstSoundAndVibroSettings"};
    PrefsInt softCurrency{"SoftCurrency"};
    PrefsInt hardCurrency{"HardCurrency"};
    PrefsInt currentLevel{"CurrentLevel"};
    PrefsString currentPhase{"CurrentPhase"};
    PrefsInt currentLevelTotal{"CurrentLevelTotal"};
    PrefsInt nextStageToBuild{"CurrentLevel"};
    PrefsInt currentLevelRunPath{"CurrentLevelRunPath"};
    PrefsInt chestKeys{"ChestKeys"};
    PrefsInt tutorComplete{"TutorComplete"};
    PrefsString applicationVersion{"CurrentApplicationVersion"};
    PrefsInt attOfferPanel{"ATTOfferPanel"};
    PrefsInt setAdvertiserTrackingEnabled{"SetAdvertiserTrackingEnabled"};
    PrefsInt setAdvertiserIDCollectionEnabled{"SetAdvertiserIDCollectionEnabled"};
    PrefsInt selectPalitraTexture{"SelectPalitraTexture"};
    PrefsString interiorDataSave{"InteriorDataSave"};
    PrefsInt countLoadedInterstitial{"CountLoadedInterstitial"};
    PrefsInt countShowedInterstitial{"CountShowedInterstitial"};
    PrefsInt countItemsClaimed{"CountItemsClaimed"};
    PrefsInt countItemsTotal{"CountItemsTotal"};
    PrefsInt skinPuttyKnife{"SkinPuttyKnife"};
    PrefsInt skinScrewDriver{"SkinScrewDriver"};
    PrefsInt internetReachabilityState{"InternetReachabilityState", -1};
    PrefsInt typeControllerWall{"TypeControllerWall", -1};
    PrefsString popupMotivationTitle{"PopupMotivationTitle"};
    PrefsString popupMotivationText{"PopupMotivationText"};
    PrefsBool progressBarEnable{"ProgressBarEnable"};
    PrefsBool getInitResources{"GetInitResources"};
    PrefsBool level2Completed{"Level2Completed"};
    PrefsBool level3Completed{"Level3Completed"};
    PrefsInt countFinishedPhase{"CountFinishedPhase"};
    PrefsInt countFirstShowedInterstitial{"CountFirstShowedInterstitial"};
    PrefsString currentLandId{"CurrentLandID"};
  };

  static Table& GetTable();

  // The steps of the reset: each `Load` sets values aside, and each `Save` writes them into the emptied store.
  static void LoadPersistentValues();
  static void SavePersistentValues();
  static void LoadCoinInfo();
  static void SaveCoinInfo();
  static void SaveCurrency();
};

}  // namespace game
