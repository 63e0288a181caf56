#include "platform/ads.h"

#include "platform/log.h"

namespace platform {

// Neither the key nor the flags are kept or logged: nothing here talks to an ad network.
void StartAds(const std::string& /*appKey*/, bool /*childDirected*/, bool /*euConsent*/,
              bool /*caOptOut*/) {
  Log("Ad service not available in this build: start ignored");
}

void LoadInterstitial() { Log("Ad service not available in this build: load ignored"); }

void ShowInterstitial() { Log("Ad service not available in this build: show ignored"); }

}  // namespace platform
