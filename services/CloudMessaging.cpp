/*
 * Logs what a push service would report and counts the messages, with no effect on the game beyond
 * its own two fields.
 */
#include "services/CloudMessaging.h"

#include "engine/Debug.h"
#include "services/ServiceRecord.h"

namespace Vamel {

void CloudMessaging::Awake() {
    engine::Debug::Log("[CloudMessaging] Awake start");
    // Says only that Awake has run: it is set without asking any service, and the record names the
    // provider as "none" beside it.
    registered = true;
    ServiceRecord::Write("push", {{"registered", true}, {"provider", kProvider}});
    engine::Debug::Log("[CloudMessaging] Awake end");
}

void CloudMessaging::OnTokenReceived(const std::string&) {
    // Accepted and not used; a token is never written anywhere.
}

void CloudMessaging::OnMessageReceived(const std::string& from, const std::string& data) {
    ++messagesReceived;
    // Sender and data go into the log in full, unlike a token, which is dropped.
    engine::Debug::Log("[CloudMessaging] OnMessageReceived a new message from: " + from +
                       " message: " + data);
}

void CloudMessaging::OnApplicationPause(bool paused) {
    engine::Debug::Log(std::string("[CloudMessaging] OnApplicationPause : ") +
                       (paused ? "True" : "False"));
}

}  // namespace Vamel
