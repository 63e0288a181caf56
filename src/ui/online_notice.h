// The online notice: one short line fetched once at start-up that may name a cross-promotion
// offer. The game runs the same without it.
#pragma once

#include <cstddef>
#include <string>

// The setting that holds the notice endpoint; unset or empty, the game runs offline.
inline constexpr const char* kNoticeEndpointVariable = "HALLOWMERE_NOTICE_URL";
// Where the notice lies below its endpoint.
inline constexpr const char* kNoticePath = "ads/hallowmere_instruction.txt";
// A notice is a handful of numbers: anything longer is not one.
inline constexpr std::size_t kNoticeMaxLength = 1024;

// The notice's address below an endpoint (a "/" joins them when the endpoint has none).
std::string NoticeUrl(const std::string& endpoint);

// Starts the fetch from the endpoint the setting names, and returns at once.
void RequestOnlineNotice();
// The same from a given endpoint; an empty one fails at once.
void RequestOnlineNotice(const std::string& endpoint);

// The notice has arrived: validated first, so that one that is not a notice changes nothing.
void RetrievedOnlineData(const std::string& text);
// The notice could not be fetched: logged, and the game goes on without an offer.
void OnlineFailed(const std::string& error);
