// The game's side of the ad-mediation service. Adverts are off in this build: the service may
// be started and asked to keep an advert loaded, but the game never shows one.
#pragma once

#include <string>

// Settings, each from its environment variable; none is built in and no consent is assumed:
// the defaults are the ones that allow the least.
inline constexpr const char* kAdKeyVariable = "HALLOWMERE_AD_KEY";
inline constexpr const char* kAdChildDirectedVariable = "HALLOWMERE_AD_CHILD_DIRECTED";
inline constexpr const char* kAdEuConsentVariable = "HALLOWMERE_AD_EU_CONSENT";
inline constexpr const char* kAdCaOptOutVariable = "HALLOWMERE_AD_CA_OPT_OUT";

struct AdSettings {
  std::string appKey;         // ten letters; empty: the service is not started
  bool childDirected = true;  // child-directed treatment asked for
  bool euConsent = false;     // consent under the EU data-protection rules, only when given
  bool caOptOut = true;       // the California opt-out of sale
};

struct AdState {
  int optAds = 0;        // the adverts option; nothing turns it on
  int adShowing = 0;     // where a banner of the game's own shows; 0 none, and it stays 0
  int adDelay = 2000;    // advert spacing, game scene ticks; only advert display reads it
  bool started = false;  // the service was started with a key
};
static_assert(sizeof(AdState) < 1 << 20, "reset on the stack: keep it small");

inline AdState ads;

// The settings from the environment; a flag that is neither "0" nor "1" keeps its default.
AdSettings AdSettingsFromEnvironment();

// The ad state starts, and the service with the key and flags of the settings.
void StartAdService();
void StartAdService(const AdSettings& settings);

// Asks the service to keep a full-screen advert loaded (it is never shown).
void PrepareInterstitial();
// Takes down the game's own banner; there never is one.
void RemoveAd();

// The service's events.
void onInitSuccess();
void onInitFailed(const std::string& message);
void onBannerLoaded();
void onInterstitialLoaded();
void onInterstitialOpened();
void onInterstitialClosed();
