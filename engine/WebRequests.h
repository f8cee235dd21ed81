#pragma once
// HTTP GET with a time-out, on libcurl's multi interface: transfers advance
// a little every frame without blocking it, and each request completes on
// the main thread during a later frame (the tween step). Only http and
// https links are fetched.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WebResponse {
    bool ok = false;  // a 2xx answer arrived
    long status = 0;  // HTTP status; 0 when no answer arrived
    std::string body;
    std::string error;  // why it failed (time-out, refused, bad link...)
};

class WebRequests {
  public:
    using Callback = std::function<void(const WebResponse&)>;

    // Starts a GET; done runs on the main thread in a later frame, also on
    // failure. Returns an id for Cancel.
    static int Get(const std::string& url, double timeoutSeconds, Callback done);
    // The callback of a cancelled request never runs.
    static void Cancel(int id);

    // Used by the runtime.
    WebRequests();
    ~WebRequests();
    // Advances the transfers and runs the callbacks of finished ones.
    void Pump();

  private:
    struct Transfer;
    struct Finished {
        int id;
        Callback done;
        WebResponse response;
    };

    int Start(const std::string& url, double timeoutSeconds, Callback done);
    void Remove(int id);
    void RemoveTransfer(int id);
    void CollectFinished();

    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<Finished> ready_;
    std::vector<Finished> delivering_;
    int nextId_ = 1;
};

}  // namespace engine
