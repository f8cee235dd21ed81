/*
 * Loads and paints a row of tabs for screens that keep their own buttons and picture names. Read
 * fills the caller's storage once, and Select repaints the whole row on each change, keeping no
 * state here.
 */
#include "ui/TabButtons.h"

#include <vector>

#include "core/TemplateFontReference.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"

void TabButtons::Read(engine::ComponentReader& reader, std::span<engine::Ref<engine::Button>> tabs,
                      std::string& selectedImage, std::string& unselectedImage) {
    reader.Objects("tabButton", engine::Need::Required,
                   [tabs](std::vector<engine::GameObject*> found) {
                       // The shorter list decides: with five scene objects and four places the
                       // fifth is ignored, and with three the last place stays untouched.
                       for (size_t i = 0; i < found.size() && i < tabs.size(); ++i) {
                           tabs[i] = found[i] ? found[i]->GetComponent<engine::Button>() : nullptr;
                       }
                   });
    selectedImage = reader.String("selectedImage", selectedImage);
    unselectedImage = reader.String("unselectedImage", unselectedImage);
}

// An index outside the row, such as -1, paints each tab as unselected. Tabs without a button,
// picture or label are skipped piece by piece.
void TabButtons::Select(std::span<const engine::Ref<engine::Button>> tabs, int index,
                        const std::string& selectedImage, const std::string& unselectedImage) {
    const TemplateFontReference& fonts = TemplateFontReference::instance();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        engine::Button* tab = tabs[i].get();
        if (!tab) continue;
        const bool selected = i == index;
        if (auto* face = tab->GetComponent<engine::Image>()) {
            face->SetSprite(selected ? selectedImage : unselectedImage);
        }
        if (engine::Transform* found = tab->transform()->Find("Label")) {
            if (auto* label = found->gameObject()->GetComponent<engine::Text>()) {
                label->SetColor(fonts.GetFontColor(selected ? ColorType::White : ColorType::Black));
                // The zero width clears the outline left from when this tab was selected.
                label->SetOutlineWidth(selected ? fonts.GetOutlineSize(OutlineType::Normal) : 0.0f);
            }
        }
    }
}
