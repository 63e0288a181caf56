/*
 * Reads the advert settings from the environment, checks them and hands them to the platform's ad
 * layer. Starting resets the shared ad state and marks it started only once the key has passed;
 * that mark gates interstitial requests. From then on the service's events drive loading:
 * successful initialisation requests an interstitial, and closing one requests the next.
 */
#include "ui/ad_service.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/ads.h"
#include "platform/log.h"

namespace {

struct FlagSetting {
  const char* variable;
  // A pointer to member lets one loop fill different flags.
  bool AdSettings::*flag;
};
constexpr FlagSetting kFlagSettings[] = {
    {kAdChildDirectedVariable, &AdSettings::childDirected},
    {kAdEuConsentVariable, &AdSettings::euConsent},
    {kAdCaOptOutVariable, &AdSettings::caOptOut},
};

bool IsAppKey(std::string_view key) {
  return key.size() == 10 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

}  // namespace

AdSettings AdSettingsFromEnvironment() {
  AdSettings settings;
  if (const char* key = std::getenv(kAdKeyVariable)) settings.appKey = key;
  for (const FlagSetting& s : kFlagSettings) {
    const char* value = std::getenv(s.variable);
    // An empty variable counts as unset: the default stays and no error is logged.
    if (value == nullptr || *value == '\0') continue;
    const std::string_view text = value;
    if (text == "0" || text == "1") {
      // Only the exact text counts: "1" gives true and "0" false, while "true" or "01" is reported
      // and changes nothing.
      settings.*s.flag = text == "1";
    } else {
      platform::LogError(std::string(s.variable) + " must be 0 or 1, not \"" + value +
                         "\": its default is kept");
    }
  }
  return settings;
}

void StartAdService() { StartAdService(AdSettingsFromEnvironment()); }

void StartAdService(const AdSettings& settings) {
  platform::Log("Loading ad status");
  // Reset before the key checks, so a rejected key leaves started false even after an earlier
  // successful start.
  ads = {};
  // The key is never logged: it is the maker's.
  if (settings.appKey.empty()) {
    platform::Log("Ad service not started: no application key is set");
    return;
  }
  if (!IsAppKey(settings.appKey)) {
    platform::LogError("Ad service not started: the application key is not ten letters");
    return;
  }
  platform::StartAds(settings.appKey, settings.childDirected, settings.euConsent,
                     settings.caOptOut);
  // Records that a start was requested; readiness is reported separately through onInitSuccess.
  ads.started = true;
}

void PrepareInterstitial() {
  // Without a started service every request does nothing.
  if (ads.started) platform::LoadInterstitial();
}

void RemoveAd() { ads.adShowing = 0; }

void onInitSuccess() {
  platform::Log("SDK ready! Loading ads...");
  PrepareInterstitial();
}

void onInitFailed(const std::string& message) { platform::Log("SDK init failed: " + message); }

// The game puts up no banner while adverts are off, and nothing turns them on: a loaded banner
// stays hidden rather than shown and never taken down.
void onBannerLoaded() {}

void onInterstitialLoaded() { platform::Log("Interstitial ready"); }

void onInterstitialOpened() { platform::Log("Interstitial opened"); }

void onInterstitialClosed() { PrepareInterstitial(); }
