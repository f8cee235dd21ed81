/*
 * Runs a lottery keeper who is one of two figures, drawn at random in Awake. Update polls the shop
 * front to choose the busy or idle animation, then polls for a tap, then rewrites the text of an
 * open bubble. A tap opens the lottery when there are enough tickets and otherwise spawns a bubble
 * with the number missing. The bubble's fade runs through colorTagNum: a tween lowers it and
 * CommentText turns it into a color tag.
 */
#include "visitors/Uncle_Aunt.h"

#include <algorithm>
#include <cstdio>

#include "core/CharaAnimationNames.h"
#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SpriteAnimation.h"
#include "core/Utils.h"
#include "engine/Button.h"
#include "engine/Collider2D.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/TweenHelpers.h"
#include "items/KujiManager.h"
#include "visitors/CharaComment.h"
#include "visitors/CharacterManager.h"

void Uncle_Aunt::Awake() {
    hitArea_ = GetComponent<engine::Collider2D>();
    // An even draw, made first because the label and PauseAnim below both read type.
    type = engine::Random::Range(0.0f, 100.0f) < 50.0f ? TYPE::UNCLE : TYPE::AUNT;
    if (engine::Text* label = text.get()) {
        label->SetText(LocalizeManager::instance().GetString(
            type == TYPE::UNCLE ? "KUJI_COMMENT00" : "KUJI_COMMENT10"));
    }
    PauseAnim();
    Bob();
    ticketWatch_ = GameEvents::lotteryTicketsChanged.Subscribe([this] { SetCommentButton(); });
    if (engine::Button* balloon = commentButton.get()) {
        balloon->onClick().AddListener([this] {
            if (CharacterManager::instance().IsTap()) OpenLottery();
        });
    }
}

void Uncle_Aunt::Bob() {
    engine::Button* button = commentButton.get();
    if (!button) return;
    // Loops without end between the starting height and 1.1, taking 0.4 seconds each way.
    engine::DOLocalMoveY(button->transform(), 1.1f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
}

void Uncle_Aunt::SetCommentButton() {
    engine::Button* button = commentButton.get();
    if (!button) throw DataError("Uncle_Aunt: the scene gives no commentButton");
    button->gameObject()->SetActive(EnoughTickets());
}

bool Uncle_Aunt::EnoughTickets() const {
    // The lottery manager's answer wins while one exists; otherwise the tickets are counted here.
    // With 10 needed and 7 held, 3 are missing and the answer is no; with 12 held the result is
    // -2, which passes.
    if (const KujiManager* kuji = KujiManager::FindInstance()) return kuji->canKuji();
    return MissingTickets() <= 0;
}

int Uncle_Aunt::MissingTickets() const {
    return ConstantParam::instance().GetIntValue("needLotteryTicketNum") -
           GameManager::instance().nowLotteryTicket;
}

void Uncle_Aunt::ResumeAnim() {
    PlayAnimation(type == TYPE::UNCLE ? CharaAnimationNames::kUncleBusy
                                      : CharaAnimationNames::kAuntBusy);
}

void Uncle_Aunt::PauseAnim() {
    PlayAnimation(type == TYPE::UNCLE ? CharaAnimationNames::kUncleIdle
                                      : CharaAnimationNames::kAuntIdle);
}

void Uncle_Aunt::PlayAnimation(const char* name) {
    SpriteAnimation* animation = GetComponent<SpriteAnimation>();
    if (!animation)
        throw DataError("Uncle_Aunt on " + gameObject()->path() + " has no SpriteAnimation");
    animation->InitializeAnim(name, true);
}

void Uncle_Aunt::Update() {
    FollowShopFront();
    WatchTap();
    if (engine::GameObject* bubble = commentData.get()) {
        if (CharaComment* comment = bubble->GetComponent<CharaComment>()) {
            if (engine::Text* line = comment->text.get()) line->SetText(CommentText());
        }
    }
}

void Uncle_Aunt::FollowShopFront() {
    const bool isThere = CharacterManager::instance().IsThereShopFront();
    // The first call always gets through, since prevIsThere holds no reading yet. Later calls act
    // only on a change, so the animation is not restarted every frame.
    if (isInitialize && isThere == prevIsThere) return;
    isInitialize = true;
    prevIsThere = isThere;
    if (isThere) {
        ResumeAnim();
    } else {
        PauseAnim();
    }
}

void Uncle_Aunt::WatchTap() {
    // Poll stands first so that it runs every frame, even when IsTap would refuse the tap.
    if (tap_.Poll(hitArea_.get()) && CharacterManager::instance().IsTap()) OnTap();
}

void Uncle_Aunt::OnTap() {
    if (EnoughTickets()) {
        OpenLottery();
        return;
    }
    // One bubble at a time: a further tap neither spawns a second nor restarts the fade.
    if (commentData) return;
    ShowBubble();
}

void Uncle_Aunt::OpenLottery() {
    // Checked again because the balloon's click comes here directly, without the test in OnTap.
    if (!EnoughTickets()) return;
    if (!KujiManager::openScreen())
        engine::Debug::LogWarning("Uncle_Aunt: no lottery screen to open");
}

void Uncle_Aunt::ShowBubble() {
    // Must precede the CommentText call below, or a later bubble would start with the alpha left
    // by the last fade.
    colorTagNum = 255;
    const engine::Vector3 at = transform()->position() + engine::Vector3(50.0f, 0.0f, 0.0f);
    commentData =
        CharaComment::Spawn(commentObj, at, commentSprite, CommentText(), true, "Uncle_Aunt");
    // The tween changes only the number, after a delay; the text follows when Update next rebuilds
    // it.
    engine::Sequence fade = engine::Tweens::NewSequence();
    fade.AppendInterval(kBubbleFadeDelay)
        .Append(engine::Tweens::To<float>(
            [this] { return static_cast<float>(colorTagNum); },
            [this](const float& alpha) { colorTagNum = static_cast<int>(alpha); }, 0.0f,
            kColorFadeSeconds))
        .SetTarget(this);
}

std::string Uncle_Aunt::CommentText() const {
    char tag[32];
    // The alpha becomes the last two hex digits of the color: 255 gives FF, 128 gives 80, 0 gives
    // 00. The clamp keeps it to two digits.
    std::snprintf(tag, sizeof tag, "<color=\"#%s%02X\">", kHighlightColor,
                  static_cast<unsigned>(std::clamp(colorTagNum, 0, 255)));
    const char* key = type == TYPE::UNCLE ? "KUJI_COMMENT01" : "KUJI_COMMENT11";
    return Utils::ReplaceString(LocalizeManager::instance().GetString(key), MissingTickets(),
                                std::string(tag));
}

void Uncle_Aunt::ReadFields(engine::ComponentReader& reader) {
    reader.ComponentOf<engine::Button>(
        "commentButton", engine::Need::Required,
        [this](engine::Button* balloon) { commentButton = balloon; });
    reader.ComponentOf<engine::Text>("text", engine::Need::Optional,
                                     [this](engine::Text* label) { text = label; });
    reader.Prefab("commentObj", engine::Need::Required,
                  [this](const engine::GameObject* bubble) { commentObj = bubble; });
    commentSprite = reader.String("commentSprite", commentSprite);
}
