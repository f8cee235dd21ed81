// Layout groups place their shown children and follow changes to them.

#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/VerticalLayoutGroup.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class LayoutGroupTest : public enginetest::EngineFixture {
  protected:
    GameObject* Child(GameObject* parent, const char* name, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->transform()->SetSizeDelta(size);
        return go;
    }
    // The upper edge in the parent's space: position plus the rect's own top. Scale is left out,
    // so a scaled child still reports its unscaled edge. With a centred pivot, a child 50 high at
    // y 155 gives 155 + 25 = 180.
    static float Top(GameObject* go) {
        return go->transform()->localPosition().y + go->transform()->rect().yMax();
    }
    static float Left(GameObject* go) {
        return go->transform()->localPosition().x + go->transform()->rect().xMin();
    }
};

TEST_F(LayoutGroupTest, AVerticalListStacksShownChildrenAndFollowsChanges) {
    GameObject* list = GameObject::Create("List");
    list->transform()->SetSizeDelta({300, 400});  // local top at 200
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetPadding({5, 5, 20, 0});
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    GameObject* a = Child(list, "A", {100, 50});
    GameObject* b = Child(list, "B", {300, 100});
    GameObject* c = Child(list, "C", {100, 50});
    Frames();
    // Down from 200: the top padding of 20 gives 180 for A, then each child's height and the
    // spacing of 10 are taken off. B is at 180 - 50 - 10 = 120 and C at 120 - 100 - 10 = 10.
    EXPECT_FLOAT_EQ(Top(a), 180.0f);
    EXPECT_FLOAT_EQ(Top(b), 120.0f);
    EXPECT_FLOAT_EQ(Top(c), 10.0f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 0.0f);  // centred in the padded width

    b->SetActive(false);
    Frames();
    // A hidden child gives up both its height and its spacing, so C moves to where B was.
    EXPECT_FLOAT_EQ(Top(c), 120.0f);

    b->SetActive(true);
    b->transform()->SetAsFirstSibling();
    a->transform()->SetSizeDelta({100, 80});
    // A child pulsing in scale keeps its place and its neighbours'.
    b->transform()->SetLocalScale({1.3f, 1.3f, 1});
    Frames();
    EXPECT_FLOAT_EQ(Top(b), 180.0f);
    // B now leads and counts with its unscaled height: 180 - 100 - 10 = 70. Had the scale of 1.3
    // counted, A would be at 40. C follows at 70 - 80 - 10 = -20.
    EXPECT_FLOAT_EQ(Top(a), 70.0f);
    EXPECT_FLOAT_EQ(Top(c), -20.0f);
}

TEST_F(LayoutGroupTest, FittingContentGrowsTheGroupToHoldItsChildren) {
    GameObject* content = GameObject::Create("Content");
    content->transform()->SetPivot({0.5f, 1.0f});
    content->transform()->SetSizeDelta({300, 10});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(100);
    layout->SetPadding({0, 0, 100, 100});
    layout->SetFitContent(true);
    for (const char* name : {"0", "1", "2"}) Child(content, name, {300, 60});
    Frames();
    // 580 in all: paddings of 100 at both ends, three children and the two gaps between them. The
    // starting height of 10 plays no part.
    EXPECT_FLOAT_EQ(content->transform()->sizeDelta().y, 100 + 3 * 60 + 2 * 100 + 100);
    Child(content, "3", {300, 60});
    Frames();
    EXPECT_FLOAT_EQ(content->transform()->sizeDelta().y, 100 + 4 * 60 + 3 * 100 + 100);
}

TEST_F(LayoutGroupTest, ARowAndAGridPlaceChildrenLeftToRight) {
    GameObject* row = GameObject::Create("Row");
    row->transform()->SetSizeDelta({500, 100});  // local left at -250
    row->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(20);
    GameObject* r0 = Child(row, "0", {100, 50});
    GameObject* r1 = Child(row, "1", {60, 50});

    GameObject* grid = GameObject::Create("Grid");
    grid->transform()->SetSizeDelta({400, 400});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({100, 80});
    layout->SetSpacing({10, 20});
    layout->SetColumnCount(3);
    std::vector<GameObject*> cells;
    // The cells start at 1 x 1, so the size check at the end shows that the grid itself sets them
    // to the cell size.
    for (const char* name : {"0", "1", "2", "3", "4"}) cells.push_back(Child(grid, name, {1, 1}));
    Frames();

    EXPECT_FLOAT_EQ(Left(r0), -250.0f);
    EXPECT_FLOAT_EQ(Left(r1), -130.0f);
    EXPECT_FLOAT_EQ(Top(r1), 50.0f);

    struct Cell {
        int index;
        float left, top;
    };
    // Columns step by 100 + 10 = 110 and rows by 80 + 20 = 100. Index 4 is column 1 of row 1: left
    // -200 + 110 = -90, top 200 - 100 = 100.
    for (const Cell& c :
         {Cell{0, -200, 200}, Cell{2, 20, 200}, Cell{3, -200, 100}, Cell{4, -90, 100}}) {
        EXPECT_FLOAT_EQ(Left(cells[c.index]), c.left) << c.index;
        EXPECT_FLOAT_EQ(Top(cells[c.index]), c.top) << c.index;
        EXPECT_EQ(cells[c.index]->transform()->sizeDelta(), (Vector2{100, 80}));
    }
}

}  // namespace
