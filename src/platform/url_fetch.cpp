/*
 * Runs text fetches on one shared libcurl multi handle, without threads, and hands web links to
 * the browser. FetchText either queues a refusal or sets up an easy handle and adds it to g_multi.
 * PollFetches then moves the transfers on, turns finished ones into Outcomes and calls the
 * handlers last. Refusals wait in g_refused for the same poll, so no handler runs inside
 * FetchText. The state is plain globals without a lock, so the calls belong on one thread.
 */
#include "platform/url_fetch.h"

#include <SDL.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

// Curl keeps raw pointers to this object and its error buffer, so it lives behind a unique_ptr and
// must stay at one address until its easy handle is cleaned up.
struct Fetch {
  CURL* easy = nullptr;
  std::string url;
  std::string body;
  // Set by Receive, because the stop it causes reaches Finish only as a general write error.
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
  FetchSuccess onSuccess;
  FetchFailure onFailure;
};

// Owns its handlers and text, so the Fetch can be erased before any handler runs.
struct Outcome {
  bool ok = false;
  std::string payload;  // the text, or the reason of the failure
  FetchSuccess onSuccess;
  FetchFailure onFailure;
};

// Made by the first fetch that needs it; StopFetches frees it and sets it back to null, and a
// later fetch makes a new one.
CURLM* g_multi = nullptr;
std::vector<std::unique_ptr<Fetch>> g_active;
std::vector<Outcome> g_refused;  // fetches that never started, reported by the next poll
bool g_browserHeadless = true;
BrowserHook g_browserHook;

// The scheme before "://", lower case; empty when there is none.
std::string SchemeOf(const std::string& url) {
  size_t end = url.find("://");
  if (end == std::string::npos) return "";
  std::string scheme = url.substr(0, end);
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // above 0x7f can be in a plain char.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

// Also true for a space (0x20). Bytes from 0x80 up pass, which they would not if compared as
// signed chars.
bool HasControlCharacters(const std::string& url) {
  return std::any_of(url.begin(), url.end(),
                     [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// `ok` stays false, so Deliver calls only the failure handler, at the next poll.
void Refuse(const std::string& reason, FetchFailure onFailure) {
  LogError(reason);
  Outcome outcome;
  outcome.payload = reason;
  outcome.onFailure = std::move(onFailure);
  g_refused.push_back(std::move(outcome));
}

// Curl calls this from inside curl_multi_perform for each piece of the answer; returning anything
// but `bytes` ends the transfer.
size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* fetch = static_cast<Fetch*>(user);
  size_t bytes = size * count;
  // Tested before appending, so the body never grows past the limit: 65536 bytes in all still
  // pass, one more fails. This also covers an answer that does not give its size in advance.
  if (fetch->body.size() + bytes > kFetchSizeLimit) {
    fetch->tooLarge = true;
    return 0;  // stops the transfer with a write error
  }
  fetch->body.append(data, bytes);
  return bytes;
}

// The global start happens once; after a failure the flag stays false, so the next fetch tries
// again.
bool StartCurl() {
  static bool initialised = false;
  if (!initialised) {
    CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
      LogError(std::string("The network library cannot start: ") + curl_easy_strerror(code));
      return false;
    }
    initialised = true;
  }
  if (g_multi == nullptr) g_multi = curl_multi_init();
  return g_multi != nullptr;
}

// Every option that keeps a fetch small, short and within the allowed schemes; false if one is
// not taken (the fetch must not run without it).
bool Configure(Fetch* fetch) {
  CURL* e = fetch->easy;
  // The chain stops at the first option refused. FAILONERROR makes HTTP errors fail, so that an
  // error page is not handed over as the text.
  return curl_easy_setopt(e, CURLOPT_URL, fetch->url.c_str()) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, kFetchTimeoutMs) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kFetchSizeLimit)) ==
             CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Receive) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_WRITEDATA, fetch) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_ERRORBUFFER, fetch->error) == CURLE_OK &&
         curl_easy_setopt(e, CURLOPT_PRIVATE, fetch) == CURLE_OK;
}

// Empties the Fetch by moving its handlers and body out; the caller erases it afterwards.
Outcome Finish(Fetch* fetch, CURLcode code) {
  Outcome outcome;
  outcome.onSuccess = std::move(fetch->onSuccess);
  outcome.onFailure = std::move(fetch->onFailure);
  if (code == CURLE_OK) {
    outcome.ok = true;
    outcome.payload = std::move(fetch->body);
    return outcome;
  }
  std::string why;
  // Size comes first: otherwise the stop made by Receive would be reported as a write error. After
  // that curl's detailed text is preferred to its general one.
  if (fetch->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    why = "larger than " + std::to_string(kFetchSizeLimit / 1024) + " KiB";
  else if (fetch->error[0] != '\0')
    why = fetch->error;
  else
    why = curl_easy_strerror(code);
  outcome.payload = "Fetch of " + fetch->url + " failed: " + why;
  LogError(outcome.payload);
  return outcome;
}

void Deliver(std::vector<Outcome>& outcomes) {
  for (Outcome& outcome : outcomes) {
    if (outcome.ok) {
      if (outcome.onSuccess) outcome.onSuccess(std::move(outcome.payload));
    } else if (outcome.onFailure) {
      outcome.onFailure(std::move(outcome.payload));
    }
  }
}

}  // namespace

void FetchText(const std::string& url, FetchSuccess onSuccess, FetchFailure onFailure) {
  std::string scheme = SchemeOf(url);
  if (scheme != "http" && scheme != "https" && scheme != "file") {
    Refuse("Fetch of " + url + " refused: only http, https and file links are fetched",
           std::move(onFailure));
    return;
  }
  if (!StartCurl()) {
    Refuse("Fetch of " + url + " failed: the network library is not available",
           std::move(onFailure));
    return;
  }
  auto fetch = std::make_unique<Fetch>();
  fetch->url = url;
  fetch->onSuccess = std::move(onSuccess);
  fetch->onFailure = std::move(onFailure);
  fetch->easy = curl_easy_init();
  // Joining the multi handle comes last, so on any failure here the easy handle belongs to no
  // multi and a plain cleanup is enough.
  if (fetch->easy == nullptr || !Configure(fetch.get()) ||
      curl_multi_add_handle(g_multi, fetch->easy) != CURLM_OK) {
    if (fetch->easy != nullptr) curl_easy_cleanup(fetch->easy);
    // The handler was moved into the Fetch above, so it is taken back from there.
    Refuse("Fetch of " + url + " failed: it could not be set up", std::move(fetch->onFailure));
    return;
  }
  g_active.push_back(std::move(fetch));
}

void PollFetches() {
  // Handlers run after the bookkeeping, so one may start a new fetch (it reports on a later poll).
  std::vector<Outcome> done = std::move(g_refused);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  g_refused.clear();
  if (g_multi != nullptr && !g_active.empty()) {
    int running = 0;
    curl_multi_perform(g_multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(g_multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Handle and result are copied out first, because removing the handle makes the message
      // invalid.
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      auto it = std::find_if(g_active.begin(), g_active.end(),
                             [easy](const std::unique_ptr<Fetch>& f) { return f->easy == easy; });
      curl_multi_remove_handle(g_multi, easy);
      curl_easy_cleanup(easy);
      if (it == g_active.end()) continue;
      done.push_back(Finish(it->get(), code));
      g_active.erase(it);
    }
  }
  Deliver(done);
}

// Easy handles leave the multi and are freed before the multi itself is. Curl's global start is
// kept, so fetching can begin again afterwards.
void StopFetches() {
  for (auto& fetch : g_active) {
    if (g_multi != nullptr) curl_multi_remove_handle(g_multi, fetch->easy);
    curl_easy_cleanup(fetch->easy);
  }
  g_active.clear();
  g_refused.clear();
  if (g_multi != nullptr) {
    curl_multi_cleanup(g_multi);
    g_multi = nullptr;
  }
}

void SetBrowserHeadless(bool headless) { g_browserHeadless = headless; }
void SetBrowserHook(BrowserHook hook) { g_browserHook = std::move(hook); }

bool OpenUrlInBrowser(const std::string& url) {
  std::string scheme = SchemeOf(url);
  // Narrower than FetchText: a file link is refused here.
  if ((scheme != "http" && scheme != "https") || HasControlCharacters(url)) {
    LogError("Refused to open \"" + url + "\" in the browser: only plain http and https links");
    return false;
  }
  // Tested before the hook, so a headless run does not call the hook either, and still answers
  // true.
  if (g_browserHeadless) {
    Log("Open in browser (headless, not opened): " + url);
    return true;
  }
  if (g_browserHook) {
    if (g_browserHook(url)) return true;
    LogError("The browser could not open " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogError("The browser could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
