// One small text file by URL (http, https, file), polled once per tick; opening a URL in the
// browser.
#pragma once

#include <functional>
#include <string>

namespace platform {

inline constexpr long kFetchTimeoutMs = 10000;        // a whole fetch, connection included
inline constexpr size_t kFetchSizeLimit = 64 * 1024;  // bytes; a larger answer fails

using FetchSuccess = std::function<void(std::string text)>;
using FetchFailure = std::function<void(std::string reason)>;

// Starts a fetch and returns at once; exactly one handler runs later, from PollFetches.
// Only http, https and file URLs are fetched; redirects may lead to http and https only.
void FetchText(const std::string& url, FetchSuccess onSuccess, FetchFailure onFailure);

// The run loop calls this once per tick, before the game's tick: finished fetches call back here.
void PollFetches();
// Abandons every fetch without calling its handlers (at shutdown, and for tests).
void StopFetches();

// Links open in the browser only in window mode; headless runs (the start) only log them.
void SetBrowserHeadless(bool headless);
// What hands a link to the desktop's browser (SDL_OpenURL unless replaced; tests replace it so
// that no browser starts). Answers whether the browser took it; an empty hook restores SDL's.
using BrowserHook = std::function<bool(const std::string& url)>;
void SetBrowserHook(BrowserHook hook);
// Only http and https links; false (logged) for any other, or when the browser cannot be asked.
bool OpenUrlInBrowser(const std::string& url);

}  // namespace platform
