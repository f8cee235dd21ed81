/*
 * Fetches web links without blocking the frame, by running libcurl transfers on one multi handle.
 * Start queues a refusal in ready_ or adds a transfer; Pump advances the transfers,
 * CollectFinished moves the ended ones into ready_, and Pump then delivers that list. Callbacks
 * therefore run only inside Pump, never inside Get. Nothing here takes a lock, so starting,
 * cancelling and pumping belong on one thread.
 */
#include "engine/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

// curl keeps raw pointers to this object, its body and its errorText, so it must stay at one
// address until the easy handle is cleaned up. That is why transfers_ holds it through a
// unique_ptr.
struct WebRequests::Transfer {
    int id = 0;
    CURL* easy = nullptr;
    Callback done;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// Called once for each piece that arrives, and the data has no terminating zero. Returning any
// other count than the bytes received would make curl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool IsWebLink(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace

WebRequests::WebRequests() {
    // The static runs the global setup once per process, however many instances are made.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised) multi_ = curl_multi_init();
}

WebRequests::~WebRequests() {
    for (auto& t : transfers_) {
        // Each easy handle leaves the multi handle before either is cleaned up, and the buffers
        // curl writes to are freed after that. Callbacks still waiting are dropped uncalled.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        curl_easy_cleanup(t->easy);
    }
    transfers_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

int WebRequests::Get(const std::string& url, double timeoutSeconds, Callback done) {
    return Runtime::current().web().Start(url, timeoutSeconds, std::move(done));
}

void WebRequests::Cancel(int id) {
    Runtime::current().web().Remove(id);
}

int WebRequests::Start(const std::string& url, double timeoutSeconds, Callback done) {
    // A refused request gets an id too, so its error arrives through Pump like any other result
    // and can be cancelled until then.
    int id = nextId_++;
    WebResponse refused;
    if (!IsWebLink(url))
        refused.error = "only http and https links are fetched";
    else if (!multi_)
        refused.error = "the network library did not start";
    if (!refused.error.empty()) {
        ready_.push_back({id, std::move(done), std::move(refused)});
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->done = std::move(done);
    t->easy = curl_easy_init();
    // At least 1 ms, because curl takes a timeout of 0 as no limit; 2.5 seconds gives 2500.
    long timeoutMs = static_cast<long>(std::max(0.001, timeoutSeconds) * 1000.0);
    curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t->easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsWebLink sees only the first link, so redirects need their own limit on protocols.
    curl_easy_setopt(t->easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t->easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(t->easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(t->easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(t->easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps curl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(t->easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(t->easy, CURLOPT_WRITEDATA, &t->body);
    curl_easy_setopt(t->easy, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), t->easy);
    transfers_.push_back(std::move(t));
    return id;
}

void WebRequests::RemoveTransfer(int id) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [id](const auto& t) { return t->id == id; });
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), (*it)->easy);
    curl_easy_cleanup((*it)->easy);
    transfers_.erase(it);
}

void WebRequests::Remove(int id) {
    // A request may be waiting in ready_, in the middle of delivery or still in transfer, so all
    // three places are searched; an unknown id changes nothing.
    auto sameId = [id](const Finished& f) { return f.id == id; };
    std::erase_if(ready_, sameId);
    // Cancelled while the finished ones are being delivered.
    for (Finished& f : delivering_) {
        // Emptied rather than erased, because Pump is walking this list by index.
        if (f.id == id) f.done = nullptr;
    }
    RemoveTransfer(id);
}

void WebRequests::Pump() {
    if (multi_ && !transfers_.empty()) {
        int running = 0;
        curl_multi_perform(static_cast<CURLM*>(multi_), &running);
        CollectFinished();
    }
    if (ready_.empty()) return;
    // Callbacks may start or cancel requests; new ones finish in a later frame.
    delivering_ = std::move(ready_);
    // A moved-from vector has no guaranteed content, so it is cleared before callbacks can add to
    // it.
    ready_.clear();
    for (size_t i = 0; i < delivering_.size(); ++i) {
        // Moved out first, so a callback that cancels its own id does not destroy the function
        // being run.
        Callback done = std::move(delivering_[i].done);
        if (done) done(delivering_[i].response);
    }
    delivering_.clear();
}

void WebRequests::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
        WebResponse response;
        // Copied now, because the message is no longer valid once RemoveTransfer takes the handle
        // away.
        CURLcode result = message->data.result;
        if (result == CURLE_OK) {
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.status);
            // A 404 is a completed transfer: ok is false and the error is "HTTP 404", but the body
            // is still handed over.
            response.ok = response.status >= 200 && response.status < 300;
            response.body = std::move(t->body);
            if (!response.ok) response.error = "HTTP " + std::to_string(response.status);
        } else {
            // The buffer stays empty when curl has no detail to give, so the general text for the
            // code stands in.
            response.error = t->errorText[0] ? t->errorText : curl_easy_strerror(result);
        }
        // The id and callback are taken out before RemoveTransfer destroys t.
        int id = t->id;
        Callback done = std::move(t->done);
        RemoveTransfer(id);
        ready_.push_back({id, std::move(done), std::move(response)});
    }
}

}  // namespace engine
