#include "ui/online_notice.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/game_state.h"
#include "core/options.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "platform/url_fetch.h"
#include "ui/online_notice_state.h"

namespace {

constexpr int kOfferField = 2;     // every build but iOS
constexpr int kOfferFieldIOS = 4;  // iOS builds

// A field as a number: digits with an optional sign and fraction, blanks around allowed.
// No exponents, no "inf" or "nan": the notice is written by hand and holds small numbers.
std::optional<double> ReadNumber(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  size_t at = !field.empty() && field.front() == '-' ? 1 : 0;
  int digits = 0, points = 0;
  for (size_t i = at; i < field.size(); ++i) {
    if (field[i] >= '0' && field[i] <= '9') {
      ++digits;
    } else if (field[i] == '.' && points == 0) {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  double value = 0;
  auto [end, ec] =
      std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

bool IsBlank(std::string_view field) { return field.find_first_not_of(' ') == field.npos; }

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t bar = line.find('|'); bar != line.npos; bar = line.find('|', start)) {
    fields.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Why a text is not a notice; empty when it is one. A notice is one line of printable text,
// each field a number or blank, and its offer (if it has one) a whole number in range.
std::string Fault(const std::string& line, const std::vector<std::string>& fields,
                  size_t offerField) {
  for (unsigned char c : line) {
    if (c < 0x20 || c >= 0x7f) return "it is not one line of plain text";
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!IsBlank(fields[i]) && !ReadNumber(fields[i]))
      return "field " + std::to_string(i) + " is not a number";
  }
  if (offerField < fields.size() && !IsBlank(fields[offerField])) {
    double offer = std::trunc(*ReadNumber(fields[offerField]));
    if (offer < -2147483648.0 || offer > 2147483647.0) return "its offer is out of range";
  }
  return "";
}

}  // namespace

std::string NoticeUrl(const std::string& endpoint) {
  if (endpoint.empty()) return "";
  return endpoint + (endpoint.back() == '/' ? "" : "/") + kNoticePath;
}

void RequestOnlineNotice() {
  const char* endpoint = std::getenv(kNoticeEndpointVariable);
  RequestOnlineNotice(endpoint != nullptr ? endpoint : "");
}

void RequestOnlineNotice(const std::string& endpoint) {
  gam.gamOnline = 0;
  notice.onlineData.clear();
  // No endpoint is the offline default, not a fault: the same line as any failed fetch.
  if (endpoint.empty()) {
    OnlineFailed("no endpoint");
  } else {
    platform::FetchText(NoticeUrl(endpoint), RetrievedOnlineData, OnlineFailed);
  }
  notice.adCrossover = 0;
}

void RetrievedOnlineData(const std::string& text) {
  if (text.size() > kNoticeMaxLength) {
    platform::LogError("Online notice ignored: longer than " + std::to_string(kNoticeMaxLength) +
                       " characters");
    return;
  }
  // One line: the line break a text file ends with is not part of the last field.
  std::string line = text;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();

  const std::vector<std::string> fields = SplitFields(line);
  const size_t offerField = opt.optDevice == 3 ? kOfferFieldIOS : kOfferField;
  if (std::string fault = Fault(line, fields, offerField); !fault.empty()) {
    platform::LogError("Online notice ignored: " + fault);
    return;
  }

  notice.onlineData = fields;
  std::string shown;
  for (size_t i = 0; i < fields.size(); ++i) shown += (i > 0 ? "," : "") + fields[i];
  platform::Log("Retrieved data from online: " + shown);

  if (offerField >= fields.size()) {
    platform::Log("Online notice holds no offer field: no offer");
  } else if (!IsBlank(fields[offerField])) {
    // Negative offers stay negative: the offer screen draws a product for them.
    const double offer = *ReadNumber(fields[offerField]);
    if (offer != 0) notice.adCrossover = ToWhole(offer);
  }
  gam.gamOnline = 1;
}

void OnlineFailed(const std::string& /*error*/) {
  // The fetch has logged its reason already.
  platform::Log("Failed to locate file online");
}
