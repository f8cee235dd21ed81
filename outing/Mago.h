#pragma once
// The grandchild's figure at home (the back of the house): it plays its
// animation and, when tapped, says one of 22 lines of the summer, those
// whose days include today; the first lines fit any day and come up more.

#include <string>
#include <vector>

#include "core/CharaAnimationNames.h"
#include "engine/Cloneable.h"
#include "engine/PointerTap.h"
#include "engine/Ref.h"

class Mago : public engine::Cloneable<Mago> {
  public:
    struct Talk {
        int minDay = 0;
        int maxDay = 0;
    };

    static constexpr int kTalkCount = 22;
    // The lines are CHARA_DROP_COMMENT43 to 64.
    static constexpr int kFirstTalkKey = 43;
    static constexpr const char* kAnimation = CharaAnimationNames::kRow[0];

    // The drawn talk index for today: each record whose days hold today
    // weighs 1, and 1 more when it starts at day 0. -1 when none qualifies.
    int DrawTalk(int today) const;
    static std::string TalkKey(int drawnIndex);

    void ReadFields(engine::ComponentReader& reader) override;

    std::vector<Talk> talkList;
    const engine::GameObject* commentObj = nullptr;
    std::string commentSprite;
    engine::Ref<engine::GameObject> commentData;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Speak(const std::string& line);

    engine::PointerTap tap_{engine::PointerTap::Rule::Press};
};
