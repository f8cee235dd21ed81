/*
 * Threads tweens that share a target into a doubly linked list through fields inside the tweens,
 * with a map from each target to the list's two ends. A tween's target_ must stay unchanged
 * between Link and Unlink, because Unlink finds the chain by it.
 */
#include "engine/TargetIndex.h"

#include <unordered_map>

#include "engine/TweenCore.h"

namespace engine {
namespace {

struct Chain {
    TweenCore* first = nullptr;
    TweenCore* last = nullptr;
};

std::unordered_map<const void*, Chain>& chains() {
    // Never torn down, like the tween pools whose tweens it lists.
    static auto* map = new std::unordered_map<const void*, Chain>(256);
    return *map;
}

}  // namespace

void TargetIndex::Link(TweenCore* tween) {
    if (!tween->target_) return;
    Chain& chain = chains()[tween->target_];
    tween->sameTargetPrev_ = chain.last;
    tween->sameTargetNext_ = nullptr;
    if (chain.last) {
        chain.last->sameTargetNext_ = tween;
    } else {
        chain.first = tween;
    }
    chain.last = tween;
}

void TargetIndex::Unlink(TweenCore* tween) {
    if (!tween->target_) return;
    auto& map = chains();
    auto found = map.find(tween->target_);
    if (found == map.end()) return;
    Chain& chain = found->second;
    TweenCore* prev = tween->sameTargetPrev_;
    TweenCore* next = tween->sameTargetNext_;
    (prev ? prev->sameTargetNext_ : chain.first) = next;
    (next ? next->sameTargetPrev_ : chain.last) = prev;
    tween->sameTargetPrev_ = tween->sameTargetNext_ = nullptr;
    // Without this the map would keep an entry for every target ever used.
    if (!chain.first) map.erase(found);
}

void TargetIndex::Collect(const void* target, std::vector<TweenCore*>& out) {
    auto& map = chains();
    auto found = map.find(target);
    if (found == map.end()) return;
    // The pointers are copied out, so a caller can unlink tweens while walking its own list.
    for (TweenCore* t = found->second.first; t; t = t->sameTargetNext_) out.push_back(t);
}

}  // namespace engine
