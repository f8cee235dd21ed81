/*
 * Checks how a label takes its font, size, colour, outline and translated text from shared
 * settings at the moment it is first activated. The fixture registers a font template and a small
 * text table. Label builds an inactive label, the test adjusts the setting's types, and
 * SetActive(true) applies them, so changes to the types belong before that call.
 */
#include "core/TemplateFontSetting.h"

#include "CoreScene.h"
#include "core/LocalizeManager.h"

namespace {

class TemplateFontSettingTest : public CoreScene {
  protected:
    TemplateFontSettingTest() {
        auto* font = Add<TemplateFontReference>("TemplateFontReference");
        // The lists are looked up by type, so their order matters: the tests expect Large to give
        // size 32 and outline width 4, and Red to give {1, 0, 0}.
        font->parameter = {"maruberi",
                           {24, 16, 20, 24, 32, 40},
                           {0, 0, 2, 4},
                           {engine::Color::white(),
                            engine::Color::black(),
                            engine::Color::white(),
                            {0, 0, 1},
                            {1, 0, 0},
                            {1, 1, 0},
                            {1, 0.5f, 0}}};
        auto texts = std::make_shared<Entity_LocalizeText>();
        // The first row is the header and names the language columns; the values of the second row
        // line up with it, so JPN gives おでかけ.
        texts->sheets.push_back(
            {"common",
             {{"ID", {"JPN", "JPN_memo"}},
              {"top_BUTTON_switch01_TEXT_switch01_text_switch01", {"おでかけ", ""}}}});
        Add<LocalizeManager>("LocalizeManager")->SetTable(texts);
    }

    // An inactive label holding text, with the template setting; shown by the test.
    engine::Text* Label(const std::string& text, TemplateFontSetting** setting) {
        auto* object = engine::GameObject::Create("Label");
        // Deactivated before the components are added, so the setting does not run until the test
        // shows the label.
        object->SetActive(false);
        auto* label = object->AddComponent<engine::Text>();
        label->SetText(text);
        // Size 11 and this grey occur nowhere in the template, so a test can tell the label's own
        // values from the template's.
        label->SetFontSize(11);
        label->SetColor({0.5f, 0.5f, 0.5f});
        *setting = object->AddComponent<TemplateFontSetting>();
        return label;
    }
};

TEST_F(TemplateFontSettingTest, AKeyIsTranslatedWhenTheLabelIsFirstShown) {
    TemplateFontSetting* setting = nullptr;
    engine::Text* label = Label("top_BUTTON_switch01_TEXT_switch01_text_switch01", &setting);
    // Nothing has been applied yet, so the raw key is still there.
    EXPECT_EQ(label->text(), "top_BUTTON_switch01_TEXT_switch01_text_switch01");
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "おでかけ");
    EXPECT_EQ(label->font(), "maruberi");
    EXPECT_TRUE(setting->isInitialize);
}

TEST_F(TemplateFontSettingTest, APlainTextAndDefaultTypesKeepTheLabelsOwn) {
    TemplateFontSetting* setting = nullptr;
    // This text is no key in the table, so it stays as written, and the untouched types leave size
    // and colour alone.
    engine::Text* label = Label("こんにちは", &setting);
    setting->isDisableRichText = true;
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "こんにちは");
    EXPECT_EQ(label->fontSize(), 11);
    EXPECT_EQ(label->color(), engine::Color(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(label->supportRichText());
    EXPECT_EQ(label->outlineWidth(), 0.0f);
}

TEST_F(TemplateFontSettingTest, ChosenTypesTakeTheTemplatesValuesOnce) {
    TemplateFontSetting* setting = nullptr;
    engine::Text* label = Label("x", &setting);
    setting->sizeType = FontSizeType::Large;
    setting->colorType = ColorType::Red;
    setting->outlineType = OutlineType::Large;
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->fontSize(), 32);
    EXPECT_EQ(label->color(), engine::Color(1, 0, 0));
    EXPECT_EQ(label->outlineWidth(), 4.0f);
    // Shown again later: the label keeps what the screen set since.
    label->SetFontSize(12);
    // Showing the label a second time does not apply the template again; otherwise the size would
    // return to 32.
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->fontSize(), 12);
}

TEST_F(TemplateFontSettingTest, AnOutlineOfWidthZeroLeavesTheLabelsOutline) {
    TemplateFontSetting* setting = nullptr;
    engine::Text* label = Label("x", &setting);
    // The template's width for None is 0, which means "leave as is" and not "remove", so 1.5 must
    // survive.
    label->SetOutlineWidth(1.5f);
    setting->outlineType = OutlineType::None;
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->outlineWidth(), 1.5f);
}

}  // namespace
