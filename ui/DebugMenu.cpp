/*
 * Builds a debug panel entirely in code, with rows of buttons that feed word lists to
 * DebugActions. Awake calls Build only when DebugActions is enabled, and BuildRows then pairs a
 * title function with the buttons of a row. A row button either moves a selection index through
 * StepSelection or runs an action through Act, and both lead on to Refresh, which asks the title
 * functions for fresh text. Update handles the F1 key, the overlay's timing and a Refresh per
 * frame while the panel is open. Open and Close keep MenuStatusManager's count in step.
 */
#include "ui/DebugMenu.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/ConstantParam.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Text.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/OdekakeManager.h"
#include "ui/DebugActions.h"
#include "ui/MenuStatusManager.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr float kPanelWidth = 620;
constexpr float kPanelHeight = 1040;
constexpr float kRowHeight = 62;
// Across, a row takes 12 of margin, 178 of title, a gap of 6 and 410 of buttons, 606 in total out
// of the panel's 620. Widening one of them means narrowing another.
constexpr float kTitleWidth = 178;
constexpr float kButtonsWidth = 410;
constexpr float kGap = 5;
// The overlay text changes at most four times a second, although the frame time behind it is
// measured on each update.
constexpr double kOverlayEverySec = 0.25;

const Color kShade{0.05f, 0.05f, 0.08f, 0.45f};
const Color kPanel{0.11f, 0.12f, 0.16f, 0.94f};
const Color kRowBand{1.0f, 1.0f, 1.0f, 0.05f};
const Color kButton{0.23f, 0.43f, 0.65f, 1.0f};
const Color kCorner{0.75f, 0.22f, 0.20f, 0.75f};
const Color kTextColor{0.96f, 0.96f, 0.96f, 1.0f};
const Color kStatusColor{1.0f, 0.86f, 0.45f, 1.0f};

GameObject* Node(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* node = GameObject::Create(name, parent);
    node->transform()->SetLocalPosition({position.x, position.y, 0});
    node->transform()->SetSizeDelta(size);
    return node;
}

// raycast decides whether the image takes taps. It is on for buttons, the shade and the window,
// and off for the overlay and the row bands, which are only there to be seen.
engine::Image* Fill(GameObject* node, Color color, bool raycast) {
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite("");
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Label(GameObject* node, const std::string& text, int size, engine::TextAnchor anchor,
                    Color color = kTextColor) {
    auto* label = node->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(anchor);
    label->SetColor(color);
    // A caption lies on top of its button's image, so it must let the tap through to it.
    label->SetRaycastTarget(false);
    return label;
}

GameObject* MakeButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                       const std::string& text, int fontSize, Color color,
                       std::function<void()> click) {
    GameObject* node = Node(name, parent, position, size);
    Fill(node, color, true);
    node->AddComponent<engine::Button>()->onClick().AddListener(std::move(click));
    GameObject* caption = Node("Label", node->transform(), {0, 0}, size);
    Label(caption, text, fontSize, engine::TextAnchor::MiddleCenter);
    return node;
}

// The resident memory of the process, in megabytes; 0 where it cannot be read.
double ResidentMegabytes() {
    // statm counts in pages: the first figure is the total size, the second the resident part.
    // With 4096-byte pages, 25600 resident pages come to 25600 * 4096 / 1048576 = 100 MB.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// The format must hold exactly one floating-point conversion, as value is the only argument
// passed. snprintf cuts the result off after 47 characters.
std::string Number(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

DebugMenu* DebugMenu::FindInstance() {
    return GameObject::FindObjectOfType<DebugMenu>(true);
}

// Build uses these positions once, so they have to be read before Awake. Changing the fields later
// moves nothing.
void DebugMenu::ReadFields(engine::ComponentReader& reader) {
    buttonPosition = reader.Vec2("buttonPosition", buttonPosition);
    overlayPosition = reader.Vec2("overlayPosition", overlayPosition);
}

void DebugMenu::Awake() {
    // A normal start has no debug menu at all.
    if (!DebugActions::Enabled()) {
        // Build is skipped here, so panel_ and overlay_ stay empty. Open and ShowOverlay check for
        // that and do nothing on such a menu.
        gameObject()->SetActive(false);
        return;
    }
    Build();
}

// Creates three siblings under the menu's object: the corner button, the overlay and the panel.
// The last two are switched off once filled, so at the start only the button shows. The click
// lambdas hold a plain this, which relies on the buttons being children of this menu's own object.
void DebugMenu::Build() {
    Transform* root = gameObject()->transform();
    GameObject* corner = MakeButton(kButtonName, root, buttonPosition, {40, 40}, "DBG", 13, kCorner,
                                    [this] { Toggle(); });
    button_ = corner;

    GameObject* overlay = Node(kOverlayName, root, overlayPosition, {292, 34});
    Fill(overlay, {0, 0, 0, 0.6f}, false);
    overlayText_ = Label(Node("Text", overlay->transform(), {0, 0}, {282, 30}), "", 17,
                         engine::TextAnchor::MiddleLeft, {0.55f, 1.0f, 0.55f, 1.0f});
    overlay->SetActive(false);
    overlay_ = overlay;

    GameObject* panel = Node(kPanelName, root, {0, 0}, {640, 1136});
    // The shade is 640 by 1136, larger than the 620 by 1040 window, and takes taps, so a tap
    // beside the window stops here.
    Fill(Node("Shade", panel->transform(), {0, 0}, {640, 1136}), kShade, true);
    GameObject* window =
        Node("DocumentRoot", panel->transform(), {0, 0}, {kPanelWidth, kPanelHeight});
    Fill(window, kPanel, true);
    Label(Node("Title", window->transform(), {-40, kPanelHeight / 2 - 32}, {500, 44}),
          "デバッグメニュー（F1）", 26, engine::TextAnchor::MiddleLeft);
    MakeButton("BUTTON_close", window->transform(), {kPanelWidth / 2 - 40, kPanelHeight / 2 - 32},
               {56, 48}, "×", 28, kCorner, [this] { Close(); });
    BuildRows(window->transform());
    statusText_ = Label(
        Node("Status", window->transform(), {0, -kPanelHeight / 2 + 52}, {kPanelWidth - 30, 90}),
        "", 17, engine::TextAnchor::UpperLeft, kStatusColor);
    panel->SetActive(false);
    panel_ = panel;
}

// Places one row in the slot given by index. Positions are centres, measured from the middle of
// the window: row 0 sits at 520 - 70 - 31 = 419 and the next ones 62 lower each time. Fourteen
// rows end at 450 - 868 = -418, just above the status line, whose top edge is at -520 + 52 + 45 =
// -423, so a fifteenth would run into it.
void DebugMenu::AddRow(Transform* panel, int index, std::function<std::string()> title,
                       const std::vector<std::pair<std::string, Click>>& buttons) {
    const float top = kPanelHeight / 2 - 70;
    const float y = top - kRowHeight / 2 - static_cast<float>(index) * kRowHeight;
    const float left = -kPanelWidth / 2 + 12;
    GameObject* row =
        Node("Row" + std::to_string(index), panel, {0, y}, {kPanelWidth - 16, kRowHeight - 4});
    if (index % 2 == 0) Fill(row, kRowBand, false);
    engine::Text* label = Label(
        Node("Title", row->transform(), {left + kTitleWidth / 2, 0}, {kTitleWidth, kRowHeight - 6}),
        "", 17, engine::TextAnchor::MiddleLeft);
    // The function is stored, not its result. The label stays blank until the first Refresh calls
    // it.
    rows_.push_back({std::move(title), label});

    const float count = static_cast<float>(buttons.size());
    // The gaps come off first and the rest is shared out: four buttons get (410 - 15) / 4 = 98.75
    // each, two get 202.5. The first x lies half a width in because it is a centre.
    const float width = (kButtonsWidth - kGap * (count - 1)) / count;
    float x = left + kTitleWidth + 6 + width / 2;
    int n = 0;
    for (const auto& [text, click] : buttons) {
        // size() counts bytes, and a Japanese character takes three in UTF-8. ノーマル has 12 bytes
        // and keeps font size 19, while キャラ全員 has 15 and drops to 16.
        MakeButton("Button" + std::to_string(n++), row->transform(), {x, 0},
                   {width, kRowHeight - 14}, text, text.size() > 12 ? 16 : 19, kButton, click);
        x += width + kGap;
    }
}

// The order of the AddRow calls is the order on screen, since row++ hands out the slots. Title
// functions and handlers look up their manager when they run, not here, so the panel can be built
// before the managers exist.
void DebugMenu::BuildRows(Transform* panel) {
    // Makes a handler for a fixed list of words. The returned lambda holds its own copy of the
    // words and of this, so it outlives act, which ends with BuildRows.
    auto act = [this](std::vector<std::string> words) { return [this, words] { Act(words); }; };
    int row = 0;
    AddRow(panel, row++,
           [] {
               const DayManager* day = DayManager::FindInstance();
               return "日 " + (day ? DayManager::DayLabel(day->GetDay()) : std::string("-"));
           },
           {{"−1",
             [this] {
                 // The action is given an absolute day, so the step is worked out from the current
                 // one: on day 5 this button sends "day 4". Without a DayManager the click does
                 // nothing.
                 if (const DayManager* day = DayManager::FindInstance())
                     ActWith("day", std::to_string(day->GetDay() - 1));
             }},
            {"+1",
             [this] {
                 if (const DayManager* day = DayManager::FindInstance())
                     ActWith("day", std::to_string(day->GetDay() + 1));
             }},
            {"1日", act({"day", "1"})},
            {"最終日", [this] {
                 // dayMax is read at the click, not when the panel is built.
                 ActWith("day", std::to_string(ConstantParam::instance().GetIntValue("dayMax")));
             }}});
    AddRow(panel, row++,
           [] {
               const DayManager* day = DayManager::FindInstance();
               return "時刻 " + (day ? Number("%.0f", day->time) : std::string("-")) + " s";
           },
           {{"朝", act({"time", "0"})},
            {"昼", act({"time", "3600"})},
            {"夕方", act({"time", "6600"})},
            {"今夜", act({"night"})}});
    AddRow(panel, row++,
           [] {
               const GameManager* game = GameManager::FindInstance();
               return "コイン " + (game ? std::to_string(game->nowCoin) : std::string("-"));
           },
           {{"+100", act({"coins", "100"})},
            {"+1000", act({"coins", "1000"})},
            {"+10000", act({"coins", "10000"})},
            {"−100", act({"coins", "-100"})}});
    AddRow(panel, row++,
           [] {
               const GameManager* game = GameManager::FindInstance();
               return "チケット " +
                      (game ? std::to_string(game->nowLotteryTicket) : std::string("-"));
           },
           {{"+1", act({"tickets", "1"})},
            {"+10", act({"tickets", "10"})},
            {"+100", act({"tickets", "100"})}});
    AddRow(panel, row++,
           [] {
               const GameManager* game = GameManager::FindInstance();
               return "時計 " + (game ? std::to_string(game->nowMagicClock) : std::string("-"));
           },
           {{"+1", act({"clocks", "1"})}, {"+10", act({"clocks", "10"})}});
    AddRow(
        panel, row++, [] { return std::string("解放"); },
        {{"キャラ全員", act({"unlock", "characters"})}, {"場所すべて", act({"unlock", "places"})}});
    AddRow(panel, row++,
           [this] {
               const ItemManager* items = ItemManager::FindInstance();
               std::string name;
               // IsRow is asked first, so a selection that is not in the table shows a blank name
               // instead of being looked up.
               if (items && items->IsRow(itemId_)) name = items->GetItemName(itemId_);
               return "アイテム " + std::to_string(itemId_) + "\n" + name;
           },
           {{"◀",
             [this] {
                 if (const ItemManager* items = ItemManager::FindInstance())
                     StepSelection(itemId_, -1, static_cast<int>(items->table().list.size()));
             }},
            {"▶",
             [this] {
                 if (const ItemManager* items = ItemManager::FindInstance())
                     StepSelection(itemId_, 1, static_cast<int>(items->table().list.size()));
             }},
            {"+1",
             [this] {
                 Act({"item", std::to_string(itemId_), "1"});
             }},
            {"+10", [this] {
                 Act({"item", std::to_string(itemId_), "10"});
             }}});
    AddRow(panel, row++,
           [this] {
               const CollectionManager* album = CollectionManager::FindInstance();
               std::string mark;
               // Only ids below the maximum are looked up. Without an album, or past its end, the
               // row shows the bare number, just as for an entry not yet held.
               if (album && collectionId_ < album->GetCollectionMax())
                   mark = album->HasCollection(collectionId_) ? " ✓" : "";
               return "図鑑 " + std::to_string(collectionId_) + mark;
           },
           {{"◀",
             [this] {
                 if (const CollectionManager* album = CollectionManager::FindInstance())
                     StepSelection(collectionId_, -1, album->GetCollectionMax());
             }},
            {"▶",
             [this] {
                 if (const CollectionManager* album = CollectionManager::FindInstance())
                     StepSelection(collectionId_, 1, album->GetCollectionMax());
             }},
            {"取得", [this] { ActWith("collection", std::to_string(collectionId_)); }},
            {"すべて", act({"collection", "all"})}});
    AddRow(panel, row++,
           [this] {
               const CharacterManager* roster = CharacterManager::FindInstance();
               const StoryManager* stories = StoryManager::FindInstance();
               std::string name = "-";
               std::string story = "-";
               if (roster && charaId_ < roster->GetNamedCharaNum())
                   name = roster->GetName(charaId_);
               if (stories && stories->GetStoryMax(charaId_) > 0)
                   story = std::to_string(stories->GetStoryEventID(charaId_, storyIndex_));
               return "会話 " + name + "\nSTORY_ID " + story;
           },
           {{"◀人",
             [this] {
                 if (const CharacterManager* roster = CharacterManager::FindInstance()) {
                     StepSelection(charaId_, -1, roster->GetNamedCharaNum());
                     // The story index counts within one character, and the next one may have
                     // fewer stories, so it starts over.
                     storyIndex_ = 0;
                 }
             }},
            {"人▶",
             [this] {
                 if (const CharacterManager* roster = CharacterManager::FindInstance()) {
                     StepSelection(charaId_, 1, roster->GetNamedCharaNum());
                     storyIndex_ = 0;
                 }
             }},
            {"◀話",
             [this] {
                 if (const StoryManager* stories = StoryManager::FindInstance())
                     StepSelection(storyIndex_, -1, stories->GetStoryMax(charaId_));
             }},
            {"話▶",
             [this] {
                 if (const StoryManager* stories = StoryManager::FindInstance())
                     StepSelection(storyIndex_, 1, stories->GetStoryMax(charaId_));
             }},
            {"既読", [this] {
                 const StoryManager* stories = StoryManager::FindInstance();
                 // The action gets the story's event id, not the index stepped through in this
                 // row. With no StoryManager, -1 is sent.
                 const int id = stories ? stories->GetStoryEventID(charaId_, storyIndex_) : -1;
                 Act({"seen", std::to_string(charaId_), std::to_string(id)});
             }}});
    AddRow(panel, row++,
           [] {
               const OdekakeManager* outing = OdekakeManager::FindInstance();
               std::string where = "-";
               if (outing)
                   where = outing->isOut()
                               ? "外出中 " + Number("%.0f", outing->GetRemainTime()) + " s"
                               : "在宅";
               return "お出かけ\n" + where;
           },
           {{"出発", act({"out"})}, {"帰宅", act({"home"})}});
    AddRow(panel, row++, [] { return std::string("エンディング"); },
           {{"グッド", act({"ending", "good"})}, {"ノーマル", act({"ending", "normal"})}});
    AddRow(panel, row++,
           [] {
               const TimeManager* time = TimeManager::FindInstance();
               // The cast drops the fraction, so a gameSpeed of 1.5 would read as 1.
               return "速度 ×" +
                      (time ? std::to_string(static_cast<int>(time->gameSpeed)) : std::string("-"));
           },
           {{"1", act({"speed", "1"})},
            {"5", act({"speed", "5"})},
            {"10", act({"speed", "10"})},
            {"30", act({"speed", "30"})},
            {"60", act({"speed", "60"})},
            {"90", act({"speed", "90"})}});
    AddRow(panel, row++,
           [] {
               const TimeManager* time = TimeManager::FindInstance();
               return "留守の時間 ×" + (time
                                            ? std::to_string(static_cast<int>(time->backgroundTime))
                                            : std::string("-"));
           },
           {{"1", act({"background", "1"})},
            {"60", act({"background", "60"})},
            {"3600", act({"background", "3600"})},
            {"86400", act({"background", "86400"})}});
    AddRow(panel, row++, [] { return std::string("表示・保存"); },
           {{"オーバーレイ", act({"overlay"})},
            {"セーブを書き出す", [this] {
                 // The path is asked for at the click, whereas the handlers made by act have their
                 // words fixed when the panel is built.
                 Act({"write", DebugActions::DefaultWritePath().string()});
             }}});
}

// Moves a selection by delta and wraps at both ends. In C++ % keeps the sign, so count is added
// before the second %: from 0 by -1 with 5 entries, -1 % 5 is -1, and adding 5 gives 4. An empty
// list leaves the value alone and avoids a division by zero.
void DebugMenu::StepSelection(int& value, int delta, int count) {
    if (count <= 0) return;
    value = ((value + delta) % count + count) % count;
    Refresh();
}

void DebugMenu::ActWith(const std::string& action, const std::string& argument) {
    Act({action, argument});
}

// A refusal arrives as an exception and becomes the status text, so it does not escape into the
// button's click event. words needs at least one entry, because front() is read after the run.
// Refresh comes last so that the titles show what the action changed.
void DebugMenu::Act(const std::vector<std::string>& words) {
    try {
        status_ = DebugActions::Run(words);
    } catch (const std::exception& e) {
        status_ = std::string("できません: ") + e.what();
    }
    // A path to copy from the log as well as from the screen.
    if (words.front() == "write") engine::Debug::Log(status_);
    if (statusText_) statusText_->SetText(status_);
    Refresh();
}

// The panel's own active switch is the open state, so there is no second flag to keep in line with
// it.
bool DebugMenu::isOpen() const {
    return panel_ && panel_->activeSelf();
}

void DebugMenu::Open() {
    if (!panel_ || isOpen()) return;
    panel_->SetActive(true);
    SetCounted(true);
    Refresh();
}

void DebugMenu::Close() {
    if (!isOpen()) return;
    panel_->SetActive(false);
    SetCounted(false);
}

void DebugMenu::Toggle() {
    isOpen() ? Close() : Open();
}

// counted_ records what the manager has really been told, and it changes only after the call. If
// no manager is found on opening, it stays false and closing takes nothing off, so this panel
// removes no more than it added.
void DebugMenu::SetCounted(bool counted) {
    if (counted == counted_) return;
    MenuStatusManager* menus = MenuStatusManager::FindInstance();
    if (!menus) return;
    counted ? menus->AddMenuOpenCount() : menus->DeleteMenuOpenCount();
    counted_ = counted;
}

// Gives the count back if the object is disabled while the panel is open, which would otherwise
// leave a window counted. After a normal Close this does nothing.
void DebugMenu::OnDisable() {
    SetCounted(false);
}

bool DebugMenu::overlayShown() const {
    return overlay_ && overlay_->activeSelf();
}

void DebugMenu::ShowOverlay(bool on) {
    if (!overlay_) return;
    overlay_->SetActive(on);
    // Marks the text as due, so the next update writes it without waiting a quarter of a second.
    overlayAge_ = kOverlayEverySec;
}

// Titles are polled, not notified: Update calls this on each frame while the panel is open, so
// they also follow values the game changes by itself, such as the time of day.
void DebugMenu::Refresh() {
    for (Row& row : rows_) {
        if (!row.label) continue;
        try {
            row.label->SetText(row.title());
        } catch (const std::exception& e) {
            // A row whose manager or data is missing says so and the rest go on.
            row.label->SetText(e.what());
        }
    }
}

// Measuring goes on while the overlay is hidden, so the average has already settled when it is
// switched on. The times come from steady_clock, so gameSpeed does not alter the figures.
void DebugMenu::RefreshOverlay() {
    const auto now = std::chrono::steady_clock::now();
    // A default time_point means there was no earlier update, and so no interval to measure yet.
    if (lastFrame_ != std::chrono::steady_clock::time_point{}) {
        // The first interval seeds the average and later ones weigh a tenth: an average of 16 ms
        // followed by a 36 ms frame gives 14.4 + 3.6 = 18 ms.
        const double ms = std::chrono::duration<double, std::milli>(now - lastFrame_).count();
        // Smoothed, so that the figure can be read.
        frameMs_ = frameMs_ == 0 ? ms : frameMs_ * 0.9 + ms * 0.1;
        overlayAge_ += ms / 1000.0;
    }
    lastFrame_ = now;
    if (!overlayShown() || overlayAge_ < kOverlayEverySec) return;
    overlayAge_ = 0;
    if (overlayText_) {
        // The frame rate comes from the smoothed time, so 20 ms reads as 50 fps. An average of
        // zero gives 0 instead of a division by zero.
        overlayText_->SetText(Number("%.1f ms", frameMs_) + "  " +
                              Number("%.0f fps", frameMs_ > 0 ? 1000.0 / frameMs_ : 0) + "  " +
                              Number("RSS %.1f MB", ResidentMegabytes()));
    }
}

// The key is handled before the isOpen check, so a panel closed by F1 in this frame is not
// refreshed again.
void DebugMenu::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::F1)) Toggle();
    RefreshOverlay();
    if (isOpen()) Refresh();
}
