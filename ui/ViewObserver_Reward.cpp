/*
 * Works out and pays what one stop of the outing earned, then waits for the player. SetObj finds
 * the current place, turns its crowns into coins, fills the labels, credits GameManager and adds
 * to the outing's running totals. Update hands a completed press to OdekakeResultManager. Each
 * successful SetObj call pays again, so it must run once per stop.
 */
#include "ui/ViewObserver_Reward.h"

#include <algorithm>

#include "core/ConstantParam.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/TemplateFontReference.h"
#include "core/Utils.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "outing/PlaceManager.h"
#include "ui/OdekakeResultManager.h"

namespace {

// Black for an amount above zero, red for none.
engine::Color Colour(bool some) {
    return TemplateFontReference::instance().GetFontColor(some ? ColorType::Black : ColorType::Red);
}

}  // namespace

// Bobs the face 3 units down and back without end, 0.325 s each way.
void ViewObserver_Reward::Awake() {
    if (engine::GameObject* face = emoticonObj.get()) {
        engine::Transform* t = face->transform();
        engine::DOLocalMoveY(t, t->localPosition().y - 3, 0.325f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// The place comes from CurrentPlace, not from count, which only restarts the totals and names the
// stop in the log. Clearing pressed_ keeps a press begun earlier from closing the new window.
void ViewObserver_Reward::SetObj(int count) {
    pressed_ = false;
    coins = 0;
    tickets = 0;
    const OdekakeResultManager& results = OdekakeResultManager::instance();
    const int row = results.CurrentPlace();
    const PlaceManager& places = PlaceManager::instance();
    // Without a valid place nothing is paid, and coins and tickets stay 0.
    if (row < 0 || row >= static_cast<int>(places.table().list.size())) {
        engine::Debug::LogError("リワード: stop " + std::to_string(count) + " has no place");
        return;
    }
    const auto& p = places.table().list[static_cast<size_t>(row)];
    ConstantParam& constants = ConstantParam::instance();
    for (size_t i = 0; i < p.CROWN.size(); ++i) {
        // Negative counts are treated as none, so they cannot take coins away.
        const int n = std::max(p.CROWN[i], 0);
        if (i < clownNumText.size()) {
            if (engine::Text* label = clownNumText[i].get()) {
                label->SetText("×" + std::to_string(n));
                label->SetColor(Colour(n > 0));
            }
        } else if (n > 0) {
            // A crown kind without a label is still paid below; just its display is lacking, and
            // it is logged when there is something to show.
            engine::Debug::LogError("リワード: no label for crown kind " + std::to_string(i));
        }
        // The index forms the constant's key, so kind 0 reads "clownCoinValue0". If kinds 0 and 1
        // were worth 10 and 50, two and one of them would make 2 * 10 + 1 * 50 = 70 coins.
        coins += n * constants.GetIntValue("clownCoinValue" + std::to_string(i));
    }
    if (engine::Text* label = counNumText.get()) {
        label->SetText(Utils::ReplaceString(
            LocalizeManager::instance().GetString("reward_SECTION01_TEXT_TotalCoin_text_TotalCoin"),
            coins));
    }
    tickets = std::max(p.LOTTERY, 0);

    GameManager& game = GameManager::instance();
    // The first stop starts the outing's totals afresh; later stops add to them.
    if (count == 0) {
        game.resultCoin = 0;
        game.resultLotteryTicket = 0;
    }
    // What a capped counter really took: a save in the middle of the results
    // takes back exactly that.
    const int coinsBefore = game.nowCoin;
    const int ticketsBefore = game.nowLotteryTicket;
    game.AddCoin(coins);
    game.AddLotteryTicket(tickets);
    // If the cap lets in 10 of 25 coins, resultCoin grows by 10, while coins and its label still
    // say 25.
    game.resultCoin += game.nowCoin - coinsBefore;
    game.resultLotteryTicket += game.nowLotteryTicket - ticketsBefore;

    if (engine::Text* label = ticketNumText.get()) {
        label->SetText("×" + std::to_string(tickets));
        label->SetColor(Colour(tickets > 0));
    }
}

// Needs a press seen by this window and then its release, so letting go of an older press does not
// lead on. The flag is cleared before the call, so one press leads on once.
void ViewObserver_Reward::Update() {
    if (engine::Input::GetMouseButtonDown(0)) pressed_ = true;
    if (!pressed_ || !engine::Input::GetMouseButtonUp(0)) return;
    pressed_ = false;
    OdekakeResultManager::instance().TapRewardCloseButton();
}

void ViewObserver_Reward::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    // An object that is null or has no Text still gets an entry, because the position in the list
    // is the crown kind.
    reader.Objects("clownNumText", Need::Required, [this](std::vector<engine::GameObject*> list) {
        clownNumText.clear();
        for (engine::GameObject* o : list) {
            clownNumText.emplace_back(o ? o->GetComponent<engine::Text>() : nullptr);
        }
    });
    reader.ComponentOf<engine::Text>("counNumText", Need::Required,
                                     [this](engine::Text* c) { counNumText = c; });
    reader.ComponentOf<engine::Text>("ticketNumText", Need::Required,
                                     [this](engine::Text* c) { ticketNumText = c; });
    reader.Object("emoticonObj", Need::Optional,
                  [this](engine::GameObject* o) { emoticonObj = o; });
}

void ViewObserver_Reward::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : clownNumText) ref = map.Remap(ref);
    counNumText = map.Remap(counNumText);
    ticketNumText = map.Remap(ticketNumText);
    emoticonObj = map.Remap(emoticonObj);
}
