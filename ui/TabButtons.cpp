#include "ui/TabButtons.h"

#include "core/TemplateFontReference.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"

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
                label->SetOutlineWidth(selected ? fonts.GetOutlineSize(OutlineType::Normal) : 0.0f);
            }
        }
    }
}
