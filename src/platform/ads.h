// The ad-mediation service. Adverts are off in this build: an idle stand-in that fires no event.
#pragma once

#include <string>

namespace platform {

// The key and the privacy flags come from the caller; none is built in or assumed.
void StartAds(const std::string& appKey, bool childDirected, bool euConsent, bool caOptOut);
void LoadInterstitial();
void ShowInterstitial();

}  // namespace platform
