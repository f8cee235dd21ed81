/*
 * Draws ranks from a shuffled list by moving an index along it, and reshuffles the whole list when
 * the index reaches the end. Fill builds the list from weights and Load restores it with its
 * index; they may run in either order, because Fill keeps a restored box whose tickets match and
 * Load checks ranks only once Fill has set their number.
 */
#include "items/BoxGacha.h"

#include <algorithm>
#include <utility>

#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

void BoxGacha::Init() {
    box.clear();
    boxIndex = 0;
}

void BoxGacha::AddBox(int rank) {
    // Each addition shuffles the whole box and restarts the pass, so tickets already drawn can
    // come out again.
    box.push_back(rank);
    Randomize();
}

void BoxGacha::Randomize() {
    boxIndex = 0;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        // Position i swaps with itself or a later one, so positions already settled are not moved
        // again.
        const int j = engine::Random::Range(i, n);
        std::swap(box[i], box[j]);
    }
}

int BoxGacha::GetInBox() {
    engine::Debug::Log("boxIndex=====" + std::to_string(boxIndex));
    if (box.empty()) {
        // No weights in the scene: the first rank rather than a read past the end.
        engine::Debug::LogError("BoxGacha " + KeyName() + " is empty; drawing rank 0");
        return 0;
    }
    // Both members are public, so an index that no longer fits the box starts a new pass here.
    if (boxIndex < 0 || boxIndex >= count()) Randomize();
    const int ticket = box[boxIndex];
    ++boxIndex;
    // With three tickets, drawing at index 2 moves the index to 3 and reshuffles to 0 at once.
    // Load depends on this, as it refuses an index equal to the count.
    if (boxIndex >= count()) Randomize();
    return ticket;
}

// Weights 2, 0, 1 give the tickets 0, 0, 2. The ascending order matters: SameTickets compares this
// list with a sorted copy of the box.
std::vector<int> BoxGacha::Tickets(const std::vector<int>& weights) {
    std::vector<int> tickets;
    for (int rank = 0; rank < static_cast<int>(weights.size()); ++rank) {
        for (int k = 0; k < weights[rank]; ++k) tickets.push_back(rank);
    }
    return tickets;
}

bool BoxGacha::SameTickets(const std::vector<int>& weights) const {
    std::vector<int> mine = box;
    std::sort(mine.begin(), mine.end());
    return mine == Tickets(weights);
}

void BoxGacha::Fill(const std::vector<int>& weights) {
    rankCount = static_cast<int>(weights.size());
    // The flag stays set after a match, so a repeated Fill with the same weights also keeps the
    // player's place. A box that was not restored is always rebuilt.
    if (restored && SameTickets(weights)) return;
    if (restored) {
        engine::Debug::LogWarning("BoxGacha " + KeyName() +
                                  ": the saved box does not match the weights and is filled anew");
    }
    restored = false;
    Init();
    for (int rank = 0; rank < rankCount; ++rank) {
        for (int k = 0; k < weights[rank]; ++k) AddBox(rank);
    }
}

std::string BoxGacha::KeyName() const {
    const engine::GameObject* object = gameObject();
    return object ? object->name() : std::string("BoxGacha");
}

void BoxGacha::Save() const {
    SaveManager& save = SaveManager::instance();
    const std::string n = KeyName();
    save.Write(n + "Count", count());
    save.Write(n + "Index", boxIndex);
    for (int i = 0; i < count(); ++i) save.Write(n + "inBox" + std::to_string(i), box[i]);
}

void BoxGacha::Load() {
    SaveManager& save = SaveManager::instance();
    const std::string n = KeyName();
    if (!save.HasKey(n + "Count")) return;
    try {
        int stored = 0;
        int index = 0;
        save.Read(n + "Count", stored);
        save.Read(n + "Index", index);
        if (stored <= 0 || index < 0 || index >= stored) {
            throw SaveDataError("count " + std::to_string(stored) + ", index " +
                                std::to_string(index));
        }
        std::vector<int> tickets;
        // The reservation is capped at 65536, so a damaged count cannot demand a huge block up
        // front; a longer box still grows as it is read.
        tickets.reserve(static_cast<size_t>(std::min(stored, 1 << 16)));
        for (int i = 0; i < stored; ++i) {
            const std::string key = n + "inBox" + std::to_string(i);
            if (!save.HasKey(key)) throw SaveDataError("no " + key);
            int ticket = 0;
            save.Read(key, ticket);
            if (ticket < 0 || (rankCount > 0 && ticket >= rankCount)) {
                throw SaveDataError(key + " holds rank " + std::to_string(ticket));
            }
            tickets.push_back(ticket);
        }
        // The members change only after every key has passed, so a failure midway leaves the
        // current box and index whole.
        box = std::move(tickets);
        boxIndex = index;
        restored = true;
    } catch (const SaveDataError& e) {
        engine::Debug::LogError("BoxGacha " + n +
                                " cannot be restored and keeps its box: " + e.what());
    }
}
