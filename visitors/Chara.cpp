/*
 * Runs one visitor from its placing to its end. Init combines the character's table row with the
 * settings of the create point and starts the animation, and Update turns a press into
 * TapCharacter when the roster names this visitor as the front one. TapCharacter and Kill both go
 * through Leave, which frees the point and the character's record in the roster. myCreateIndex and
 * hasLeft together decide IsStanding, by which the roster tells present visitors from fading ones.
 */
#include "visitors/Chara.h"

#include "core/DataError.h"
#include "core/LocalizeManager.h"
#include "core/RandomEntry.h"
#include "core/SoundManager.h"
#include "core/SpriteAnimation.h"
#include "engine/Collider2D.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/TweenHelpers.h"
#include "visitors/CharPositionParam.h"
#include "visitors/CharaComment.h"
#include "visitors/CharacterManager.h"
#include "visitors/coinManager.h"

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kNamedScale = 100.0f;
constexpr const char* kCommentRoot = "CharaCommentRoot";

}  // namespace

// The picture may sit on a child that turns the visitor's scale of 100
// back into pixels.
void Chara::Awake() {
    spriteRebderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    hitArea = gameObject()->GetComponentInChildren<engine::Collider2D>(true);
}

void Chara::Init(int charaId, int createIndex, bool isLoad) {
    CharacterManager& roster = CharacterManager::instance();
    const Entity_CharaParam::Param& row = roster.table().At(charaId);
    engine::GameObject* point = roster.CreatePoint(createIndex).charaCreatePoint.get();
    const CharPositionParam* position = point ? point->GetComponent<CharPositionParam>() : nullptr;
    engine::SpriteRenderer* sprite = spriteRebderer.get();
    SpriteAnimation* animation = gameObject()->GetComponentInChildren<SpriteAnimation>(true);
    // Checked before any field is written, so a visitor that fails here still has myCreateIndex -1
    // and does not count as standing.
    if (!position || !sprite || !animation) {
        throw DataError("visitor at create point " + std::to_string(createIndex) +
                        ": the point needs a CharPositionParam and the visitor a SpriteRenderer "
                        "and a SpriteAnimation");
    }
    myCreateIndex = createIndex;
    myCharaId = charaId;
    isMob = row.IS_MOB;

    std::string animationName;
    sprite->SetSortingOrder(position->orderInLayer);
    // Only passers-by are mirrored.
    sprite->SetFlipX(isMob && position->isFlip);
    if (isMob) {
        // A passer-by takes the size of its create point, while a named visitor gets the fixed
        // kNamedScale.
        transform()->SetLocalScale(point->transform()->localScale());
        // Draws 0 to 49 make a man. The result picks the figure here and the comment row later in
        // Say, so it has to be kept in the field.
        isMan = engine::Random::Range(0, 100) < 50;
        animationName =
            PasserByAnimation(position->Direction == CharPositionParam::DIRECTION::BACK);
    } else {
        // The id indexes spriteName, so 16 is the last one that works and 17 throws. Passer-by
        // rows skip this check because their picture does not come from that array.
        if (charaId >= kRowCount) {
            throw DataError("no visitor animation for character " + std::to_string(charaId));
        }
        transform()->SetLocalScale({kNamedScale, kNamedScale, kNamedScale});
        animationName = spriteName[charaId];
    }
    animation->InitializeAnim(animationName, true);

    // A restored visitor stands there without a fade-in, so its flicker can start now. For a new
    // one FadeIn starts the flicker at its end, which keeps two tweens from driving the same
    // alpha.
    if (isLoad) {
        if (charaId == kFlickerRow) StartFlicker();
    } else {
        FadeIn();
    }
}

// A man turned away gives "main01Character17_02", a woman facing the shop "main01Character16_01".
std::string Chara::PasserByAnimation(bool facingBack) const {
    const char* figure = isMan ? "main01Character17" : "main01Character16";
    return std::string(figure) + (facingBack ? "_02" : "_01");
}

void Chara::FadeIn() {
    engine::SpriteRenderer* sprite = spriteRebderer.get();
    sprite->SetColor(engine::Color::white().WithAlpha(0.0f));
    engine::DOFade(sprite, 1.0f, kFadeInSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        if (myCharaId == kFlickerRow) StartFlicker();
    });
}

void Chara::StartFlicker() {
    engine::SpriteRenderer* sprite = spriteRebderer.get();
    // One round takes 1 + 1 + 3.5 + 3.5 = 9 seconds and repeats without end. The sprite is set as
    // its target so that KillTarget in TapCharacter can find and stop it.
    engine::Sequence flicker = engine::Tweens::NewSequence();
    flicker.Append(engine::DOFade(sprite, 0.8f, 1.0f))
        .Append(engine::DOFade(sprite, 1.0f, 1.0f))
        .Append(engine::DOFade(sprite, 0.65f, 3.5f))
        .Append(engine::DOFade(sprite, 1.0f, 3.5f));
    flicker.SetDelay(1.0f).SetLoops(-1).SetTarget(sprite);
}

void Chara::Update() {
    // RemoveHitArea clears hitArea, so a tapped visitor stops here while it fades out.
    if (!hitArea || !engine::Input::GetMouseButton(0)) return;
    CharacterManager& roster = CharacterManager::instance();
    // One visitor a frame: a press on two that overlap takes the front one.
    if (roster.VisitorUnderPointer() != this || !roster.IsTap()) return;
    TapCharacter();
}

bool Chara::IsUnderPointer() const {
    const engine::Collider2D* area = hitArea.get();
    return area && area->OverlapPoint(engine::Input::pointerWorldPosition());
}

bool Chara::DrawsAbove(const Chara& other) const {
    const engine::SpriteRenderer* mine = spriteRebderer.get();
    const engine::SpriteRenderer* theirs = other.spriteRebderer.get();
    // A visitor without a renderer counts as drawing order 0. On equal orders the place among the
    // siblings decides, which works because the roster puts its visitors under one parent.
    const int order = mine ? mine->sortingOrder() : 0;
    const int otherOrder = theirs ? theirs->sortingOrder() : 0;
    if (order != otherOrder) return order > otherOrder;
    return transform()->GetSiblingIndex() > other.transform()->GetSiblingIndex();
}

void Chara::TapCharacter() {
    SoundManager::instance().PlaySE(SoundData::SE::GAKI_TAP);
    Leave();
    // First, so that a fault further on cannot leave a second tap possible.
    RemoveHitArea();
    try {
        Say();
    } catch (const std::exception& e) {
        // A missing line must not cost the player the drops.
        engine::Debug::LogError(std::string("visitor line: ") + e.what());
    }
    Drop();
    // The endless flicker has to stop first, or it would keep changing the alpha against the
    // fade-out.
    engine::Tweens::KillTarget(spriteRebderer.get());
    // The object outlives the tap by 0.2 seconds; during that time hasLeft keeps it out of the
    // roster's list of visitors.
    engine::DOFade(spriteRebderer.get(), 0.0f, kFadeOutSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { engine::Object::Destroy(gameObject()); });
}

// The create point is free at once, so the next visitor may stand there
// while this one still fades.
void Chara::Leave() {
    // Lets the release happen once only. A second call could otherwise clear a point that a newer
    // visitor has taken.
    if (!IsStanding()) return;
    hasLeft = true;
    CharacterManager& roster = CharacterManager::instance();
    roster.SetCreateCharaID(myCreateIndex, -1);
    // With isMainCreate cleared, BuildCandidates may offer this character again.
    if (myCharaId >= 0 && myCharaId < static_cast<int>(roster.charaInfoList.size())) {
        roster.charaInfoList[myCharaId].isMainCreate = false;
    }
}

void Chara::Say() {
    const int commentRow = !isMob ? myCharaId : (isMan ? kManCommentRow : kWomanCommentRow);
    const std::vector<std::string>& keys =
        CharacterManager::instance().table().At(commentRow).DROP_COMMENT_KEY;
    RandomEntry& picker = RandomEntry::instance();
    picker.Init();
    // Filled keys share the same weight, and the index is what gets added: with keys 0 and 2
    // filled and 1 empty, the draw gives 0 or 2, which then indexes keys directly.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i].empty()) picker.Add(static_cast<int>(i), 1);
    }
    const int drawn = picker.Get();
    // A row without a line says nothing.
    if (drawn < 0) return;
    const std::string line = LocalizeManager::instance().GetString(keys[drawn]);
    engine::GameObject* root = engine::GameObject::Find(kCommentRoot);
    if (!commentObj || !root) {
        throw DataError(std::string("visitor: no comment template or no ") + kCommentRoot);
    }
    engine::GameObject* bubble =
        engine::Object::Instantiate(*commentObj, transform()->position(), root->transform());
    if (CharaComment* comment = bubble->GetComponent<CharaComment>()) comment->SetText(line, false);
}

void Chara::Drop() {
    coinManager& coins = coinManager::instance();
    const engine::Vector3 here = transform()->position();
    // Tickets replace the coins: draws 0 to 9 give kTicketDrops tickets and return before the
    // coins.
    if (engine::Random::Range(0, 100) < kTicketChancePercent) {
        for (int i = 0; i < kTicketDrops; ++i) coins.CreateKuji(here);
        return;
    }
    const int dropCoin = CharacterManager::instance().table().At(myCharaId).DROP_COIN_NUM;
    // A DROP_COIN_NUM of 3 makes 3 * 10 = 30 coins.
    for (int i = 0; i < dropCoin * kCoinsPerDropCoin; ++i) coins.CreateCoin(here);
}

void Chara::RemoveHitArea() {
    if (engine::Collider2D* area = hitArea.get()) engine::Object::Destroy(area);
    // Cleared by hand so that Update and IsUnderPointer see no hit area from here on, whenever the
    // destroyed collider really goes.
    hitArea = nullptr;
}

void Chara::Kill() {
    Leave();
    RemoveHitArea();
    // Comes last because it takes down the object this method runs on; the point and the record
    // were already released by Leave.
    engine::Object::DestroyImmediate(gameObject());
}

void Chara::ReadFields(engine::ComponentReader& reader) {
    if (reader.Has("spriteName")) {
        const std::vector<std::string> names = reader.Strings("spriteName");
        // Rows are looked up by character id, so a list of another length is refused whole and the
        // built-in names stay.
        if (names.size() == spriteName.size()) {
            std::copy(names.begin(), names.end(), spriteName.begin());
        } else {
            reader.Error("spriteName needs " + std::to_string(kRowCount) + " names");
        }
    }
    reader.Prefab("commentObj", [this](const engine::GameObject* bubble) { commentObj = bubble; });
}
