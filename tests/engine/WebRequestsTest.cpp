// Web requests finish on the main thread in a later frame: an answer, a
// server that never answers (time-out), and links that are refused.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/WebRequests.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::WebRequests;
using engine::WebResponse;

// A one-shot local server: answers the first request with the given reply,
// or never answers when reply is empty.
class LocalServer {
  public:
    explicit LocalServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        if (!reply_.empty()) thread_ = std::thread([this] { Serve(); });
    }
    ~LocalServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/info.txt"; }

  private:
    void Serve() {
        int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        char buffer[2048];
        (void)::recv(client, buffer, sizeof buffer, 0);
        (void)::send(client, reply_.data(), reply_.size(), 0);
        ::close(client);
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class WebRequestsTest : public enginetest::EngineFixture {
  protected:
    // The local server must be reached directly, whatever proxy the machine has.
    WebRequestsTest() {
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            ::unsetenv(name);
        }
    }

    // Runs frames until the request has finished (bounded, so a fault fails
    // instead of hanging).
    WebResponse Await(const std::string& url, double timeout) {
        WebResponse result;
        bool done = false;
        WebRequests::Get(url, timeout, [&](const WebResponse& r) {
            result = r;
            done = true;
        });
        EXPECT_FALSE(done);  // never inside the call
        for (int i = 0; i < 1000 && !done; ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(done);
        return result;
    }
};

TEST_F(WebRequestsTest, AnAnswerArrivesWithItsStatusAndBody) {
    LocalServer server(
        "HTTP/1.1 200 OK\r\nContent-Length: 14\r\nConnection: close\r\n\r\nnew,app,banner");
    WebResponse r = Await(server.url(), 5.0);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "new,app,banner");
}

TEST_F(WebRequestsTest, AFailureStatusIsNotOk) {
    LocalServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    WebResponse r = Await(server.url(), 5.0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.error, "HTTP 404");
}

TEST_F(WebRequestsTest, AServerThatNeverAnswersTimesOut) {
    LocalServer silent("");
    WebResponse r = Await(silent.url(), 0.2);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(WebRequestsTest, OnlyWebLinksAreFetchedAndCancelledOnesStaySilent) {
    for (const char* url : {"file:///etc/passwd", "ftp://example.com/x", ""}) {
        WebResponse r = Await(url, 1.0);
        EXPECT_FALSE(r.ok) << url;
        EXPECT_EQ(r.error, "only http and https links are fetched") << url;
    }
    bool called = false;
    int id = WebRequests::Get("file:///x", 1.0, [&](const WebResponse&) { called = true; });
    WebRequests::Cancel(id);
    Frames(3);
    EXPECT_FALSE(called);
}

}  // namespace
