/*
 * Parses a tab-separated animation table and plays its rows through a component on a scene object.
 * The fixture writes a one-row table and one picture file into temporary folders, points the
 * engine's data and picture folders at them, and only then adds the atlas manager and the sprite
 * manager. From there a test calls InitializeAnim with a row name and reads the picture that the
 * renderer or image shows, stepping frames where time matters.
 */
#include "core/SpriteAnimation.h"

#include <fstream>

#include "CoreScene.h"
#include "core/DataError.h"
#include "core/TsvTable.h"
#include "core/atlasManager.h"
#include "engine/Image.h"
#include "engine/Paths.h"
#include "engine/PictureLibrary.h"
#include "engine/SpriteRenderer.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kHeader = "NAME\tFRAME1\tSPAN1\tFRAME2\tSPAN2\tFRAME3\tSPAN3\n";

std::vector<SpriteManager::animData> Parse(const std::string& rows) {
    return SpriteManager::ParseAnimationTable(TsvTable::Parse(kHeader + rows, "anim.tsv"));
}

TEST(SpriteManagerTable, PairsFollowTheNameAndPicturesRunToTheLargestFrame) {
    // Frames in the table count from 1 and indexList counts from 0, so W's 1, 2, 1 becomes 0, 1,
    // 0. The picture list is filled up to the largest frame: V uses only frame 3 but still gets
    // V_01 to V_03. The blank line at the end adds no animation.
    auto anims = Parse("W\t1\t0.2\t2\t0.2\t1\t0.2\nV\t3\t0.5\t1\n\n");
    ASSERT_EQ(anims.size(), 2u);
    EXPECT_EQ(anims[0].fileName, "W");
    EXPECT_EQ(anims[0].indexList, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(anims[0].spriteList, (std::vector<std::string>{"W_01", "W_02"}));
    // An odd last cell is dropped.
    EXPECT_EQ(anims[1].indexList, (std::vector<int>{2}));
    EXPECT_EQ(anims[1].spriteList, (std::vector<std::string>{"V_01", "V_02", "V_03"}));
}

TEST(SpriteManagerTable, BrokenRowsNameTheirCell) {
    // Rows that parse without an error give an empty text, in which find() meets nothing, so a
    // missing error fails the expectation.
    auto errorOf = [](const std::string& rows) {
        try {
            Parse(rows);
        } catch (const DataError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_NE(errorOf("W\t0\t0.2\n").find("anim.tsv:2:2: FRAME1"), std::string::npos);
    EXPECT_NE(errorOf("W\t1\tsoon\n").find("anim.tsv:2:3: SPAN1"), std::string::npos);
    EXPECT_NE(errorOf("W\t1\t-1\n").find("anim.tsv:2:3: SPAN1"), std::string::npos);
    EXPECT_NE(errorOf("\t1\t0.2\n").find("anim.tsv:2:1:"), std::string::npos);
}

class SpriteAnimationTest : public CoreScene {
  protected:
    SpriteAnimationTest() {
        std::filesystem::create_directories(data.path() / "tables");
        std::ofstream(data.path() / "tables" / "キャラアニメーション設定.tsv")
            << kHeader << "W\t1\t0.2\t2\t0.2\t1\t0.2\n";
        engine::Paths::SetData(data.path());
        // Only W_01 is in the atlas.
        std::filesystem::create_directories(pictures.path() / "ResourceAtlas");
        // These bytes are not a real image; the tests need only a file of this name in the folder.
        std::ofstream(pictures.path() / "ResourceAtlas" / "W_01.png") << "png";
        engine::PictureLibrary::Shared().SetFolder(pictures.path());
        Add<atlasManager>("atlasManager");
        Add<SpriteManager>("SpriteManager");
    }
    ~SpriteAnimationTest() override {
        // Both folders are process-wide settings, so they are cleared here, before the TempDir
        // members are destroyed, and later tests do not inherit them.
        engine::Paths::SetData({});
        engine::PictureLibrary::Shared().SetFolder({});
    }
    // An object with a SpriteRenderer and the animation component.
    SpriteAnimation* Animated() {
        auto* object = engine::GameObject::Create("Visitor");
        sprite = object->AddComponent<engine::SpriteRenderer>();
        return object->AddComponent<SpriteAnimation>();
    }
    TempDir data;
    TempDir pictures;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(SpriteAnimationTest, PlaysFramesInOrderAndLoops) {
    SpriteAnimation* anim = Animated();
    anim->InitializeAnim("W", true);
    ASSERT_TRUE(anim->isInitialized);
    // InitializeAnim shows the first picture at once, so five frames give six entries.
    std::vector<std::string> shown = {sprite->sprite()};
    for (int i = 0; i < 5; ++i) {
        // One step equals one span of 0.2, so each frame moves on by one picture and the fourth
        // picture shown is the first again.
        Frame(0.2f);
        shown.push_back(sprite->sprite());
    }
    // Pictures 1, 2, 1, 1, 2, 1; picture 2 is not in the atlas and shows empty.
    EXPECT_EQ(shown, (std::vector<std::string>{"W_01", "", "W_01", "W_01", "", "W_01"}));
}

TEST_F(SpriteAnimationTest, PauseShowsTheFirstFrameAndStops) {
    SpriteAnimation* anim = Animated();
    anim->InitializeAnim("W", true);
    Frame(0.2f);
    // The frame before moved to index 1. Pause goes back to index 0 and holds it through the next
    // frame; after Resume a single 0.2 step leads to index 1 again.
    anim->Pause();
    EXPECT_EQ(sprite->sprite(), "W_01");
    Frame(0.2f);
    EXPECT_EQ(anim->animData.nowAnimIndex, 0);
    anim->Resume();
    Frame(0.2f);
    EXPECT_EQ(anim->animData.nowAnimIndex, 1);
}

TEST_F(SpriteAnimationTest, AnUnknownNameFailsAndLeavesTheObjectAsItWas) {
    engine::Debug::SetDebugBuild(true);
    SpriteAnimation* anim = Animated();
    sprite->SetSprite("before");
    // The failed call both logs and throws, and since isInitialized stays false the next frame
    // does not overwrite the sprite.
    EXPECT_THROW(anim->InitializeAnim("nothing", true), DataError);
    EXPECT_TRUE(Logged("アニメーション指定がおかしいようです"));
    EXPECT_FALSE(anim->isInitialized);
    Frame();
    EXPECT_EQ(sprite->sprite(), "before");
}

TEST_F(SpriteAnimationTest, AnInterfacePictureIsAnimatedOnItsImage) {
    // This object has an Image and no SpriteRenderer, so the component has to find the Image as
    // its target.
    auto* object = engine::GameObject::Create("Icon");
    auto* image = object->AddComponent<engine::Image>();
    auto* anim = object->AddComponent<SpriteAnimation>();
    anim->InitializeAnim("W", false);
    EXPECT_EQ(image->sprite(), "W_01");
}

}  // namespace
