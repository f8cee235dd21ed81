/*
 * Splits a lottery draw into a paid step and a later choice, with isPresentSelect set in between.
 * Draw takes the price and stores the rank and the stick. Then Choose grants an offered row, or
 * ReturnTickets gives the price back when the rank offers nothing, and either one ends the pending
 * state. The prize table supplies the rows, and ItemManager decides which of them the shop offers.
 */
#include "items/KujiManager.h"

#include <algorithm>

#include "core/AnalyticsService.h"
#include "core/ConstantParam.h"
#include "core/GameManager.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/TableLoader.h"
#include "engine/Debug.h"
#include "items/BoxGacha.h"
#include "items/ItemManager.h"

void KujiManager::SetTable(std::shared_ptr<const Entity_KujiPrizeParam> table) {
    kujiPrizeParamList = std::move(table);
}

const Entity_KujiPrizeParam& KujiManager::table() const {
    if (!kujiPrizeParamList) kujiPrizeParamList = TableLoader::Get<Entity_KujiPrizeParam>();
    return *kujiPrizeParamList;
}

int KujiManager::NeedTicketNum() const {
    return ConstantParam::instance().GetIntValue(kPriceKey);
}

bool KujiManager::canKuji() const {
    return GameManager::instance().nowLotteryTicket >= NeedTicketNum();
}

int KujiManager::DrawsLeft() const {
    const int price = NeedTicketNum();
    // A price of 0 or less in the constants would divide by zero.
    if (price <= 0) return 0;
    // Whole draws only: 7 tickets at a price of 3 pay for 2. A negative ticket count is treated as
    // 0.
    return std::max(0, GameManager::instance().nowLotteryTicket) / price;
}

int KujiManager::Draw(BoxGacha& box, int stickIndex) {
    isPresentSelect = true;
    GameManager::instance().AddLotteryTicket(-NeedTicketNum());
    AnalyticsService::Send("kuji_count");
    getKujiId = box.GetInBox();
    getKujiIndex = stickIndex;
    return getKujiId;
}

std::vector<int> KujiManager::OfferedRows(int rank) const {
    const ItemManager& items = ItemManager::instance();
    std::vector<int> rows;
    const auto& list = table().list;
    for (int row = 0; row < static_cast<int>(list.size()); ++row) {
        const auto& prize = list[row];
        if (prize.PRIZE_ID != rank || prize.ITEM_NUM < 1) continue;
        // IsRow must come first, because isMagicalClock and IsInShop throw for an id outside the
        // item table.
        if (!items.IsRow(prize.ITEM_ID) || items.isMagicalClock(prize.ITEM_ID)) continue;
        if (items.IsInShop(prize.ITEM_ID)) rows.push_back(row);
    }
    return rows;
}

bool KujiManager::Choose(int row) {
    if (!isPresentSelect) return false;
    // The offer is worked out again, so a row is accepted only if it belongs to the drawn rank and
    // its item is in the shop now.
    const std::vector<int> rows = OfferedRows(getKujiId);
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) return false;
    const auto& prize = table().At(row);
    ItemManager::instance().AddItem(prize.ITEM_ID, prize.ITEM_NUM);
    isPresentSelect = false;
    return true;
}

bool KujiManager::ReturnTickets() {
    // Needs an empty offer where Choose needs a filled one, so a pending rank can be settled in
    // only one of the two ways at a time.
    if (!isPresentSelect || !OfferedRows(getKujiId).empty()) return false;
    GameManager::instance().AddLotteryTicket(NeedTicketNum());
    isPresentSelect = false;
    return true;
}

void KujiManager::Save() {
    SaveManager& save = SaveManager::instance();
    save.Write(kIsPresentSelectKey, isPresentSelect);
    save.Write(kGetKujiIdKey, getKujiId);
    save.Write(kGetKujiIndexKey, getKujiIndex);
}

void KujiManager::Load() {
    SaveManager& save = SaveManager::instance();
    // With no saved draw, the fields keep the values they have.
    if (!save.HasKey(kIsPresentSelectKey)) return;
    bool pending = false;
    try {
        save.Read(kIsPresentSelectKey, pending);
    } catch (const SaveDataError& e) {
        // Unreadable: treat the draw as pending rather than lose a paid prize;
        // the rank below decides what is offered.
        engine::Debug::LogError(std::string(kIsPresentSelectKey) + " cannot be read: " + e.what());
        pending = true;
    }
    isPresentSelect = pending;
    save.Read(kGetKujiIdKey, getKujiId);
    save.Read(kGetKujiIndexKey, getKujiIndex);
    // Valid sticks are 0 to kStickCount - 1, and -1 stands for none; any other saved index becomes
    // -1 and the rank is kept.
    if (getKujiIndex < -1 || getKujiIndex >= kStickCount) getKujiIndex = -1;
    // Called last, so the hook finds the rank and the stick already restored.
    if (isPresentSelect) resumeChoice(getKujiId);
}
