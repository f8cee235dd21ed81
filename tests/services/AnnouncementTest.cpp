// The new-app announcement against a local HTTP server: a good answer is
// shown once per installation and its store link opens; a slow answer past
// the time-out, a missing text and a broken picture show nothing, and an
// announcement whose picture failed is tried again at the next start.

#include <gtest/gtest.h>
#include <httplib.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Capture.h"
#include "engine/GameObject.h"
#include "engine/PictureSurface.h"
#include "services/ShowNewApp.h"
#include "support/GameHarness.h"

namespace {

// Drives the announcement component of a launched game against a real HTTP server that the fixture
// runs on its own thread. SetUp registers the answers, binds a free port and starts listening
// before the game launches. Fetch then points the component at that port and steps frames until
// its stage leaves "text" and "picture". The test thread and the server's handlers share the
// served text and the stop flag under one mutex. A relaunch stands for the next start and keeps
// the store, which is how a name shown once is recognised later.
std::string PngBytes() {
    engine::PictureSurface picture = engine::MakePictureSurface(8, 6);
    SDL_FillRect(picture.get(), nullptr, 0xFF3A7BD5);
    const std::vector<unsigned char> png = engine::Capture::EncodePng(picture.get());
    return std::string(png.begin(), png.end());
}

class Announcement : public testing::Test {
  protected:
    void SetUp() override {
        // Handlers run on the server's threads while a test may call Serve, so the text is read
        // under the lock.
        server.Get("/text", [this](const httplib::Request&, httplib::Response& answer) {
            std::lock_guard lock(mutex);
            answer.set_content(text, "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& answer) {
            // Past the text's time-out; the fixture's end lets it go early.
            std::unique_lock lock(mutex);
            // The wait gives up the mutex, so Serve and TearDown can still take it. Checking the
            // flag in the predicate means a stop set before the wait began is not missed.
            released.wait_for(lock, std::chrono::seconds(7), [this] { return stopping; });
            answer.set_content(text, "text/plain");
        });
        server.Get("/picture.png", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(PngBytes(), "image/png");
        });
        server.Get("/broken.png", [](const httplib::Request&, httplib::Response& answer) {
            // Sent with status 200 and a picture's content type, so only decoding the bytes can
            // reveal the fault.
            answer.set_content("\x89PNG but not really", "image/png");
        });
        // Binding apart from listening makes the port known before the thread starts, so Url is
        // usable as soon as SetUp ends.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        ASSERT_TRUE(game.Launch());
    }
    // The order matters: set the flag under the lock, wake a held /slow handler, stop the server,
    // then join. Without the wake-up the join could last the rest of the 7 s. The thread is not
    // joinable if SetUp failed before starting it.
    void TearDown() override {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        released.notify_all();
        server.stop();
        if (listener.joinable()) listener.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    ShowNewApp* News() const { return engine::GameObject::FindObjectOfType<ShowNewApp>(true); }
    // Starts the announcement and plays until it has settled (10 s at most).
    std::string Fetch(const std::string& textPath, const std::string& picturePath) {
        ShowNewApp* news = News();
        if (!news) return "gone";
        news->textUrl = Url(textPath);
        news->imageUrl = Url(picturePath);
        news->StartFetch();
        // Real time, because the request crosses a real socket. If the limit is hit, the stage
        // returned is still "text" or "picture", so the caller's comparison fails instead of the
        // test hanging.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((news->stage == "text" || news->stage == "picture") &&
               std::chrono::steady_clock::now() < until) {
            game.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return news->stage;
    }
    void Serve(const std::string& line) {
        std::lock_guard lock(mutex);
        text = line;
    }
    bool ViewShown() const {
        const ShowNewApp* news = News();
        return news && news->viewObj && news->viewObj->activeInHierarchy();
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    // Comma-separated: the name that forms the shown key, two links of which the second becomes
    // GooglePlay, and a further field that does no harm.
    std::string text = "umibe,https://example.com/ios,https://example.com/play,extra";
    GameHarness game;
};

TEST_F(Announcement, AGoodAnswerIsShownOnceAndANewNameAtTheNextStart) {
    EXPECT_EQ(Fetch("/text", "/picture.png"), "shown");
    EXPECT_TRUE(ViewShown());
    EXPECT_EQ(News()->appInfo.GooglePlay, "https://example.com/play");
    // The name is already remembered when the picture is shown, before the player taps or closes
    // anything.
    EXPECT_TRUE(game.store().HasKey(ShowNewApp::ShownKey("umibe")));
    News()->OnClick();
    ASSERT_EQ(game.openedLinks().size(), 1u);
    EXPECT_EQ(game.openedLinks().back(), "https://example.com/play");

    ASSERT_TRUE(game.Relaunch());
    EXPECT_EQ(Fetch("/text", "/picture.png"), "seen before");
    EXPECT_FALSE(ViewShown());

    Serve("yamabe,https://example.com/ios2,https://example.com/play2");
    ASSERT_TRUE(game.Relaunch());
    EXPECT_EQ(Fetch("/text", "/picture.png"), "shown");
    EXPECT_TRUE(ViewShown());
    News()->OnClose();
    ASSERT_TRUE(game.Frames(1));
    EXPECT_EQ(News(), nullptr);
    EXPECT_EQ(game.Value("/announcement/stage"), "gone");
}

TEST_F(Announcement, FailedRequestsShowNothingAndRememberNothing) {
    struct Case {
        const char* name;
        const char* text;
        const char* picture;
        const char* error;
    };
    // The error is matched as a part of lastError. The slow case relies on the text's time-out
    // being shorter than the 7 s the handler holds its answer.
    for (const Case& c : {Case{"slow past the time-out", "/slow", "/picture.png", "text:"},
                          Case{"no text there", "/missing", "/picture.png", "HTTP 404"},
                          Case{"no picture there", "/text", "/missing.png", "HTTP 404"},
                          Case{"broken picture", "/text", "/broken.png", "not a picture"}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh component, but the store carries over: a key wrongly written by
        // one case would still be found in the next.
        ASSERT_TRUE(game.Relaunch());
        EXPECT_EQ(Fetch(c.text, c.picture), "failed");
        EXPECT_NE(News()->lastError.find(c.error), std::string::npos) << News()->lastError;
        EXPECT_FALSE(ViewShown());
        EXPECT_FALSE(News()->hasNewApp);
        EXPECT_FALSE(game.store().HasKey(ShowNewApp::ShownKey("umibe")));
    }
    // The picture is back: the same announcement is shown after all.
    ASSERT_TRUE(game.Relaunch());
    EXPECT_EQ(Fetch("/text", "/picture.png"), "shown");
}

TEST_F(Announcement, ATextTheGameCannotUseIsIgnoredAndNeverTouchesTheSave) {
    struct Case {
        const char* text;
        const char* stage;
    };
    // Two fields or none are too few, while three are enough. The third name is shaped like a save
    // key, to show that it gets a key of its own.
    for (const Case& c : {Case{"only,two", "failed"}, Case{"", "failed"},
                          Case{"dayManager_day,https://a,https://b", "shown"}}) {
        SCOPED_TRACE(c.text);
        Serve(c.text);
        ASSERT_TRUE(game.Relaunch());
        EXPECT_EQ(Fetch("/text", "/picture.png"), c.stage);
    }
    // The announcement's name is remembered apart from the game's own keys.
    EXPECT_TRUE(game.store().HasKey(ShowNewApp::ShownKey("dayManager_day")));
}

}  // namespace
