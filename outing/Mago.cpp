/*
 * Makes a figure say a line suited to the day when it is tapped. Update waits for the tap, draws
 * among the talks by their day ranges, turns the drawn index into a text key and shows the text in
 * a bubble. ReadFields supplies the ranges and the bubble prefab.
 */
#include "outing/Mago.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/LocalizeManager.h"
#include "core/RandomEntry.h"
#include "core/SpriteAnimation.h"
#include "engine/Collider2D.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "visitors/CharaComment.h"
#include "visitors/CharacterManager.h"

void Mago::Start() {
    SpriteAnimation* animation = GetComponent<SpriteAnimation>();
    if (!animation) throw DataError("Mago on " + gameObject()->path() + " has no SpriteAnimation");
    animation->InitializeAnim(kAnimation, true);
}

void Mago::Update() {
    if (!tap_.Poll(GetComponent<engine::Collider2D>())) return;
    if (!CharacterManager::instance().IsTap()) return;
    const int drawn = DrawTalk(DayManager::instance().GetDay());
    // A bubble still showing keeps the figure quiet; the draw happened anyway.
    if (commentData) return;
    Speak(LocalizeManager::instance().GetString(TalkKey(drawn)));
}

int Mago::DrawTalk(int today) const {
    RandomEntry& picker = RandomEntry::instance();
    // The picker is shared, so each draw starts it afresh before adding its own entries.
    picker.Init();
    for (int i = 0; i < static_cast<int>(talkList.size()); ++i) {
        const Talk& talk = talkList[i];
        if (talk.minDay <= today && today <= talk.maxDay) picker.Add(i, 1);
        // A minDay of 0 adds an entry whatever the day, on top of the range test: {0, 5} is added
        // twice on day 3 and once on day 9.
        if (talk.minDay == 0) picker.Add(i, 1);
    }
    return picker.Get();
}

// With no qualifying line the number is 42: whatever that key says.
std::string Mago::TalkKey(int drawnIndex) {
    char key[32];
    // The position in talkList selects the text, so reordering the talks changes which line goes
    // with which days.
    std::snprintf(key, sizeof key, "CHARA_DROP_COMMENT%02d", drawnIndex + kFirstTalkKey);
    return key;
}

void Mago::Speak(const std::string& line) {
    // Update tests this stored bubble to avoid opening a second one over it.
    commentData =
        CharaComment::Spawn(commentObj, transform()->position(), commentSprite, line, true, "Mago");
}

void Mago::ReadFields(engine::ComponentReader& reader) {
    const nlohmann::json& talks = reader.Raw("talkList");
    if (talks.is_array()) {
        // Cleared only when the data is an array; otherwise the present list stays.
        talkList.clear();
        for (const nlohmann::json& entry : talks) {
            Talk talk;
            if (entry.is_array() && entry.size() == 2 && entry[0].is_number_integer() &&
                entry[1].is_number_integer()) {
                talk = {entry[0].get<int>(), entry[1].get<int>()};
            } else {
                reader.Error("talkList entries are [minDay, maxDay], not " + entry.dump());
            }
            // Also reached for a malformed entry if Error returns: a default Talk holds its place,
            // so later talks keep the index their text keys depend on.
            talkList.push_back(talk);
        }
        if (talkList.size() != kTalkCount) {
            reader.Error("talkList holds " + std::to_string(talkList.size()) + " talks, not " +
                         std::to_string(kTalkCount));
        }
    }
    reader.Prefab("commentObj", engine::Need::Required,
                  [this](const engine::GameObject* bubble) { commentObj = bubble; });
    commentSprite = reader.String("commentSprite", commentSprite);
}
