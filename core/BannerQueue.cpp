/*
 * Keeps one sink for the whole program, which SetSink replaces and Add calls at once; no request
 * is stored for later.
 */
#include "core/BannerQueue.h"

#include <string>

#include "core/DataError.h"

namespace {

BannerQueue::Sink& Slot() {
    static BannerQueue::Sink sink;
    return sink;
}

}  // namespace

void BannerQueue::SetSink(Sink sink) {
    Slot() = std::move(sink);
}

void BannerQueue::Add(TYPE type, int id) {
    const Sink& sink = Slot();
    if (!sink) throw DataError("no banner queue for banner " + std::to_string(id));
    sink(type, id);
}
