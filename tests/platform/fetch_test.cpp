/*
 * Checks that a fetch reports through PollFetches, as one text or one reason, and not before the
 * call that started it has returned. Most tests hand Fetch a Results to fill, tick PollUntilDone
 * and look at what arrived. File URLs point into the fixture's temporary folder; web URLs go to
 * LoopbackServer, which answers on a thread of its own. The browser test reads the log lines
 * instead, since a headless run logs a link.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/url_fetch.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

struct Results {
  std::vector<std::string> texts, reasons;
  size_t Count() const { return texts.size() + reasons.size(); }
};

// The callbacks keep the bare pointer, so `results` must outlive the fetch unless StopFetches is
// called first.
void Fetch(const std::string& url, Results* results) {
  platform::FetchText(
      url, [results](std::string text) { results->texts.push_back(std::move(text)); },
      [results](std::string reason) { results->reasons.push_back(std::move(reason)); });
}

// Polls as the run loop would until the fetch reports, within a bounded number of ticks.
void PollUntilDone(const Results& results) {
  // The count is tested again after the poll so that a finished fetch costs no further sleep. 5000
  // ticks of 1 ms give up after some five seconds and leave the caller's assertions to fail.
  for (int tick = 0; tick < 5000 && results.Count() == 0; ++tick) {
    platform::PollFetches();
    if (results.Count() == 0) usleep(1000);
  }
}

// A one-answer web server on the loopback: "/redirect" sends the client to `redirectTo`, anything
// else (whatever the protocol asked) gets a plain "served" page.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string redirectTo) : redirectTo_(std::move(redirectTo)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system for a free one; getsockname
    // reads back the choice. If a call fails, port_ stays 0, which the test checks before it
    // builds a URL.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // The order matters: the thread uses listener_ until it is joined, so the socket is closed
    // last. After an early return from the constructor there is no thread to join.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }
  int port() const { return port_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 20 ms timeout brings the loop back to stop_ even when no client comes; a bare accept
      // would block and hang the destructor's join.
      if (poll(&waiting, 1, 20) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      char request[2048] = {};
      ssize_t got = recv(client, request, sizeof request - 1, 0);
      // recv gives 0 or -1 when nothing arrived; both become an empty request, which gets the
      // plain page.
      std::string asked(request, got > 0 ? static_cast<size_t>(got) : 0);
      std::string answer =
          asked.find("GET /redirect") != std::string::npos
              ? "HTTP/1.1 302 Found\r\nLocation: " + redirectTo_ +
                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
              : "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nserved";
      // Without MSG_NOSIGNAL a client that has already hung up would raise SIGPIPE, which by
      // default ends the whole test program.
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(client);
    }
  }

  std::string redirectTo_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class FetchTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(temp_.ok());
    dir_ = temp_.path();
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { lines_.push_back(line); });
  }
  void TearDown() override {
    // The test's local Results are gone by now, so fetches still pending must be stopped before
    // anything polls again.
    platform::StopFetches();
    platform::SetBrowserHeadless(true);
    platform::SetLogSink(nullptr);
  }
  std::string FileUrl(const std::string& name, const std::string& contents) {
    std::ofstream(dir_ / name, std::ios::binary) << contents;
    return "file://" + (dir_ / name).string();
  }

  hallowmere_test::TempDir temp_{"fetch"};
  fs::path dir_;
  std::vector<std::string> lines_;
};

TEST_F(FetchTest, FileUrlArrivesThroughThePoll) {
  Results results;
  Fetch(FileUrl("notice.txt", "0|0|3|0|5"), &results);
  EXPECT_EQ(results.Count(), 0u) << "never within the call";
  PollUntilDone(results);
  ASSERT_EQ(results.texts.size(), 1u);
  EXPECT_EQ(results.texts[0], "0|0|3|0|5");
  EXPECT_TRUE(results.reasons.empty());
}

TEST_F(FetchTest, FetchesThatMustNotSucceedFail) {
  const std::string limit(platform::kFetchSizeLimit, 'x');
  const std::vector<std::string> urls = {
      "file://" + (dir_ / "missing.txt").string(),
      "ftp://example.invalid/notice.txt",
      "gopher://example.invalid/",
      "notice.txt",
      FileUrl("oversize.txt", limit + "y"),
  };
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    Results results;
    Fetch(url, &results);
    PollUntilDone(results);
    EXPECT_TRUE(results.texts.empty());
    ASSERT_EQ(results.reasons.size(), 1u);
    EXPECT_NE(results.reasons[0].find(url), std::string::npos) << results.reasons[0];
  }
  // Exactly at the limit is still a notice.
  Results results;
  Fetch(FileUrl("limit.txt", limit), &results);
  PollUntilDone(results);
  ASSERT_EQ(results.texts.size(), 1u);
  EXPECT_EQ(results.texts[0].size(), platform::kFetchSizeLimit);
}

TEST_F(FetchTest, OtherProtocolsAndRedirectsAwayFromTheWebAreRefused) {
  // The redirect points at a file that exists, so a client that followed it would deliver
  // "private" instead of a reason.
  LoopbackServer server(FileUrl("secret.txt", "private"));
  ASSERT_NE(server.port(), 0);
  const std::string host = "127.0.0.1:" + std::to_string(server.port());

  Results web;
  Fetch("http://" + host + "/notice.txt", &web);
  PollUntilDone(web);
  ASSERT_EQ(web.texts.size(), 1u) << "the server answers a plain fetch";
  EXPECT_EQ(web.texts[0], "served");

  // The server would answer these too: the refusal must come from the client.
  for (const std::string& url :
       {"gopher://" + host + "/", "telnet://" + host + "/", "http://" + host + "/redirect"}) {
    SCOPED_TRACE(url);
    Results results;
    Fetch(url, &results);
    PollUntilDone(results);
    EXPECT_TRUE(results.texts.empty());
    EXPECT_EQ(results.reasons.size(), 1u);
  }
}

TEST_F(FetchTest, StoppedFetchesNeverCallBack) {
  Results results;
  Fetch(FileUrl("notice.txt", "1"), &results);
  Fetch("ftp://example.invalid/", &results);
  // One fetch that would succeed and one that would fail are both pending here, so the ten polls
  // below cover both callbacks.
  platform::StopFetches();
  for (int tick = 0; tick < 10; ++tick) platform::PollFetches();
  EXPECT_EQ(results.Count(), 0u);
  // And fetching works again afterwards.
  Fetch(FileUrl("notice.txt", "2"), &results);
  PollUntilDone(results);
  ASSERT_EQ(results.texts.size(), 1u);
  EXPECT_EQ(results.texts[0], "2");
}

TEST_F(FetchTest, BrowserOpensOnlyWebLinks) {
  for (const std::string url :
       {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.invalid/", "http://a b",
        "https://example.invalid/\n--flag", ""}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(platform::OpenUrlInBrowser(url));
  }
  // Drops whatever the refusals logged, so the count below is of the accepted link alone. Its
  // capital scheme must be accepted like a small one.
  lines_.clear();
  EXPECT_TRUE(platform::OpenUrlInBrowser("HTTPS://example.invalid/page"));
  ASSERT_EQ(lines_.size(), 1u) << "headless runs only log the link";
  EXPECT_NE(lines_[0].find("HTTPS://example.invalid/page"), std::string::npos);
}

}  // namespace
