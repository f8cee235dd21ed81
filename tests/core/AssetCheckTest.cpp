/*
 * Checks that AssetCheck reports the pictures and sounds that the game data asks for and the
 * manifest lacks. The fixture holds a small set of tables, story lines, animations and scene
 * files, and CompleteManifest() lists what they need. Each test damages one side, runs the check
 * and compares the findings, so a finding comes from that damage alone. The tables and kPictures
 * must therefore be changed together. A second fixture covers reading manifest.json from a folder,
 * with its absent sections and its errors.
 */
#include "core/AssetCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "core/DataError.h"
#include "core/Entity_CharaParam.h"
#include "core/Entity_CollectionParam.h"
#include "core/Entity_ItemParam.h"
#include "core/Entity_OdekakeEventParam.h"
#include "core/Entity_PlaceParam.h"
#include "core/Entity_StoryData.h"
#include "core/Entity_StoryEventParam.h"
#include "core/SoundData.h"
#include "core/TsvTable.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMain = "ResourceAtlas";
constexpr const char* kRGB = "ResourceAtlasRGB";

// Every picture the small data set below asks for, with its atlas. Two home
// rows share the map number 0; the beach is map number 1, so its pictures
// carry 02.
const std::map<std::string, std::string> kPictures = {
    {"walk_01", kMain},
    {"walk_02", kMain},
    {"CharacterSmall01", kMain},
    {"CharacterSmall02", kMain},
    {"slideCharacterIcon01", kMain},
    {"slideCharacterIcon02", kMain},
    {"story_character01_smile", kMain},
    {"story_character02", kMain},
    {"LandIcon01", kMain},
    {"LandIcon02", kMain},
    {"slideLandIcon01", kMain},
    {"slideLandIcon02", kMain},
    {"characterBG02", kMain},
    {"memory_02_03", kRGB},
    {"item01", kMain},
    {"collection01", kMain},
    {"collectionSmall01", kMain},
    {"question", kMain},
    {"collectionSmallQuestion", kMain},
    {"image_NewLand_icon", kMain},
    {"image_informationNewCharacter_icon", kMain},
    {"goodEndPhoto", kMain},
    {"normalEndPhoto", kMain},
    {"goodEndBg", kMain},
    {"normaleEndBg", kRGB},
    {"goodEndTitle", kMain},
    {"normalEndTitle", kMain},
    {"btnLetter01", kMain},
    {"btnLetter02", kMain},
    {"shop_front", kMain},
    {"clock_button_01", kMain},
    {"clock_button_02", kRGB},  // a scene's picture may sit in either atlas
    {"drop_coin", kMain},
};

AssetCheck::Manifest CompleteManifest() {
    AssetCheck::Manifest manifest;
    manifest.source = "assets/manifest.json";
    // Both sections are optional, and emplace makes them present. Tests rely on the difference
    // between a section that is absent and one that is there but empty.
    manifest.pictures.emplace(kPictures.begin(), kPictures.end());
    manifest.sounds.emplace();
    const SoundData sounds;
    // The effect names come from the sound table itself, so a new effect there needs no change
    // here. The music and the ambience are added by hand below.
    for (const auto& name : sounds.SE_Tbl) manifest.sounds->insert(name);
    manifest.sounds->insert({"BGM1", "ENV"});
    return manifest;
}

Entity_PlaceParam::Param Place(const char* name, bool home) {
    Entity_PlaceParam::Param p;
    p.PLACE = name;
    p.IS_HOME = home;
    return p;
}

// The image id becomes the last number of the memory picture: 3 at the beach gives memory_02_03.
// An id of -1 marks a visit without a picture.
Entity_OdekakeEventParam::Param Event(const char* place, int imageId) {
    Entity_OdekakeEventParam::Param p;
    p.PLACE = place;
    p.IMAGE_ID = imageId;
    return p;
}

// All lines share one story id, since these tests depend only on who speaks and with which face.
Entity_StoryData::Param Line(const char* face, const char* talker) {
    Entity_StoryData::Param p;
    p.STORYID = 1;
    p.FACE = face;
    p.TALKER = talker;
    p.MESSAGE = "…";
    return p;
}

// Two named characters and a passer-by; a hidden speaker who smiles and a
// speaker entering on the right; a conversation at the beach drawn over the
// back yard; a memory and a plain visit; one item, one collection entry, one
// animation of two frames; a scene and a shared resource file.
class AssetCheckTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"C0", "C1", "モブ男"}) {
            chara.list.emplace_back();
            chara.list.back().NAME = name;
        }
        // The first two places are both home and ask for the same LandIcon01, which produces the
        // "also asked by 1 more" ending in one of the findings.
        place.list = {Place("家", true), Place("裏庭", true), Place("浜", false)};
        // Only the first event asks for a picture. The second has no image id, and the third names
        // a place that is not in the place table.
        odekake.list = {Event("浜", 3), Event("浜", -1), Event("沖", 4)};
        Entity_StoryEventParam::Param conversation;
        conversation.CHARA = "C0";
        conversation.PLACE = "浜";
        // The background follows this place instead of PLACE. It is the second row of the place
        // table, which gives characterBG02 even though its map number is 0.
        conversation.IMAGE_PLACE = "裏庭";
        storyEvent.list = {conversation};
        // One default row is enough, because the picture names come from the row position: row 0
        // asks for item01.
        item.list.resize(1);
        collection.list.resize(1);
        // The mark before C0 hides the speaker's name but still leads to the picture of C0, and
        // the first face adds _smile. The face of the second line only says on which side C1
        // enters, so that name gets no suffix. The third speaker is in no character row and asks
        // for nothing.
        storyData.sheets = {{"C0", {Line("笑う", "？C0"), Line("右", "C1"), Line("笑う", "誰か")}}};
        animations = SpriteManager::ParseAnimationTable(
            TsvTable::Parse("NAME\tFRAME1\tSPAN1\tFRAME2\tSPAN2\nwalk\t1\t0.5\t2\t0.5\n", "anim"));

        // Names are taken from single sprite fields and from lists such as clockImageList. The
        // clockImage entry is a path to an object, and it must not be taken for a picture.
        WriteScene("scenes/main.json", R"({
          "objects": [{"name": "Canvas", "children": [
            {"name": "Shop", "components": [{"type": "SpriteRenderer", "sprite": "shop_front"}]},
            {"name": "Plain", "components": [{"type": "Image", "sprite": ""}]},
            {"name": "Header", "components": [
              {"type": "ViewObserver_Top", "clockImageList": ["clock_button_01", "clock_button_02"],
               "clockImage": "Canvas/Header"}]}]}],
          "prefabs": []})");
        // A shared resource file has a single object at its top instead of an "objects" list, and
        // its pictures must be found all the same.
        WriteScene("scenes/resources/Coin.json",
                   R"({"name": "Coin", "components": [{"type": "Image", "sprite": "drop_coin"}]})");
    }

    void WriteScene(const std::string& relative, const std::string& text) {
        // Opening the stream would not create missing folders, so they are made first. The
        // temporary stream closes at the end of its statement, which leaves the file complete
        // before the check reads it.
        fs::create_directories((dir.path() / relative).parent_path());
        std::ofstream(dir.path() / relative) << text;
    }

    // The result points into the fixture's own tables, so it must not be used after the fixture is
    // gone. A change a test makes to a table is seen by the next run. The entries of storyFiles
    // name the sheets of storyData in the same order, and they appear as the file in the findings.
    AssetCheck::Sources Sources() const {
        AssetCheck::Sources s;
        s.dataFolder = dir.path();
        s.chara = &chara;
        s.place = &place;
        s.odekake = &odekake;
        s.storyEvent = &storyEvent;
        s.item = &item;
        s.collection = &collection;
        s.storyData = &storyData;
        s.storyFiles = {"StoryData/00-C0.tsv"};
        s.animations = &animations;
        s.animationFile = "anim.tsv";
        return s;
    }

    std::vector<std::string> Findings(const AssetCheck::Manifest& manifest) const {
        return AssetCheck::Run(manifest, Sources());
    }

    TempDir dir;
    Entity_CharaParam chara;
    Entity_PlaceParam place;
    Entity_OdekakeEventParam odekake;
    Entity_StoryEventParam storyEvent;
    Entity_ItemParam item;
    Entity_CollectionParam collection;
    Entity_StoryData storyData;
    std::vector<SpriteManager::animData> animations;
};

// The complete list is clean, so the check asks for nothing else: no icon of
// the passer-by, no memory of a plain visit or of a place that is not one,
// no portrait of a speaker who is nobody, no empty scene picture.
TEST_F(AssetCheckTest, ACompleteManifestIsClean) {
    EXPECT_EQ(Findings(CompleteManifest()), std::vector<std::string>{});
}

struct Missing {
    const char* name;
    const char* finding;  // the whole line, the data folder written as DATA
};

// The base fixture is already a testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class AssetCheckMissing : public AssetCheckTest, public testing::WithParamInterface<Missing> {};

TEST_P(AssetCheckMissing, IsReportedOnceWithWhatAskedForIt) {
    AssetCheck::Manifest manifest = CompleteManifest();
    // erase returns how many entries it removed. A result of 0 means that the name is no picture,
    // so it is taken out of the sounds instead.
    if (!manifest.pictures->erase(GetParam().name)) manifest.sounds->erase(GetParam().name);
    std::vector<std::string> findings = Findings(manifest);
    // One missing name gives one finding, however many rows ask for it.
    ASSERT_EQ(findings.size(), 1u) << testing::PrintToString(findings);
    std::string expected = GetParam().finding;
    // The temporary folder is known only at run time, so the table writes DATA in its place.
    // Findings that start with another word are compared as they stand.
    if (expected.starts_with("DATA")) expected.replace(0, 4, dir.path().string());
    EXPECT_EQ(findings[0], expected);
}

INSTANTIATE_TEST_SUITE_P(
    EachRule, AssetCheckMissing,
    testing::Values(
        Missing{"walk_02", "anim.tsv: no picture 'walk_02' (a frame of the animation walk)"},
        Missing{"CharacterSmall02",
                "DATA/tables/CharaParam.tsv:3: no picture 'CharacterSmall02' (the map icon of C1)"},
        Missing{"slideCharacterIcon01",
                "DATA/tables/CharaParam.tsv:2: no picture "
                "'slideCharacterIcon01' (the new-character notice of C0)"},
        Missing{"story_character01_smile",
                "StoryData/00-C0.tsv:2: no picture 'story_character01_smile' (the picture of C0 "
                "with the face 笑う)"},
        Missing{"story_character02",
                "StoryData/00-C0.tsv:3: no picture 'story_character02' (the picture of C1)"},
        Missing{"LandIcon01",
                "DATA/tables/PlaceParam.tsv:2: no picture 'LandIcon01' (the map "
                "icon of 家; also asked by 1 more)"},
        Missing{
            "slideLandIcon02",
            "DATA/tables/PlaceParam.tsv:4: no picture 'slideLandIcon02' (the place card of 浜)"},
        Missing{"characterBG02",
                "DATA/tables/StoryEventParam.tsv:2: no picture 'characterBG02' "
                "(the conversation's background at 裏庭)"},
        Missing{"memory_02_03",
                "DATA/tables/OdekakeEventParam.tsv:2: no picture 'memory_02_03' "
                "(the memory of outing event 0 at 浜)"},
        Missing{"item01",
                "DATA/tables/ItemParam.tsv:2: no picture 'item01' (the picture of item 0)"},
        Missing{"collectionSmall01",
                "DATA/tables/CollectionParam.tsv:2: no picture "
                "'collectionSmall01' (the map icon of collection entry 0)"},
        Missing{"question", "the album: no picture 'question' (an entry not obtained yet)"},
        Missing{"normaleEndBg",
                "the endings: no picture 'normaleEndBg' (the normal ending's background)"},
        Missing{"BELL", "the sound table: no sound 'BELL' (a sound effect)"},
        Missing{"ENV", "the sound table: no sound 'ENV' (the ambience)"},
        Missing{"clock_button_02",
                "DATA/scenes/main.json: no picture 'clock_button_02' "
                "(ViewObserver_Top clockImageList of Canvas/Header)"},
        Missing{"drop_coin",
                "DATA/scenes/resources/Coin.json: no picture 'drop_coin' (Image "
                "sprite of Coin)"}));

TEST_F(AssetCheckTest, APictureInTheWrongAtlasIsReported) {
    AssetCheck::Manifest manifest = CompleteManifest();
    (*manifest.pictures)["memory_02_03"] = kMain;
    (*manifest.pictures)["item01"] = kRGB;
    const std::vector<std::string> findings = Findings(manifest);
    ASSERT_EQ(findings.size(), 2u) << testing::PrintToString(findings);
    // The findings follow the order of the checks, outing events before items, so each one can be
    // tested by its index.
    EXPECT_NE(findings[0].find("the picture 'memory_02_03' is in ResourceAtlas, not "
                               "ResourceAtlasRGB"),
              std::string::npos);
    EXPECT_NE(findings[1].find("the picture 'item01' is in ResourceAtlasRGB, not ResourceAtlas"),
              std::string::npos);
}

// A generator that did not run is one line, not one per name.
TEST_F(AssetCheckTest, AMissingSectionIsOneFinding) {
    AssetCheck::Manifest manifest = CompleteManifest();
    // reset makes the section absent, which is a different case from an empty one.
    manifest.pictures.reset();
    EXPECT_EQ(Findings(manifest),
              std::vector<std::string>{
                  "assets/manifest.json: no \"pictures\": the pictures were not made"});
}

TEST_F(AssetCheckTest, TablesThatDidNotLoadAskForNothing) {
    AssetCheck::Sources sources;
    // This folder does not exist, so no scene can ask for a picture, and the table pointers are
    // left unset.
    sources.dataFolder = dir.path() / "none";
    AssetCheck::Manifest manifest = CompleteManifest();
    // The section stays present but empty, so each picture asked for is reported by name. The
    // sounds are still complete and add nothing.
    manifest.pictures->clear();
    // Only the code's own names are left to ask for.
    const std::vector<std::string> findings = AssetCheck::Run(manifest, sources);
    // Twelve entries of kPictures, from question to btnLetter02, belong to no table row, animation
    // or scene, and these are the ones left.
    ASSERT_EQ(findings.size(), 12u) << testing::PrintToString(findings);
    EXPECT_NE(findings[0].find("'question'"), std::string::npos);
}

TEST_F(AssetCheckTest, ABrokenSceneFileIsAFinding) {
    // The text stops in the middle of the list. The other scene files must still be checked as
    // usual, so this file is the only finding.
    WriteScene("scenes/broken.json", "{\"objects\": [");
    const std::vector<std::string> findings = Findings(CompleteManifest());
    ASSERT_EQ(findings.size(), 1u) << testing::PrintToString(findings);
    EXPECT_EQ(findings[0], (dir.path() / "scenes/broken.json").string() +
                               ": not a scene (no JSON object); its pictures are not checked");
}

// ---- reading the manifest ---------------------------------------------------------

class ManifestLoadTest : public testing::Test {
  protected:
    void Write(const std::string& text) { std::ofstream(dir.path() / "manifest.json") << text; }
    // Returns the message as text so that a case can compare it. An exception of another type is
    // not caught here and fails the test.
    std::string ErrorOf() {
        try {
            AssetCheck::Manifest::Load(dir.path());
        } catch (const DataError& e) {
            return e.what();
        }
        return "no error";
    }
    TempDir dir;
};

TEST_F(ManifestLoadTest, ReadsPicturesWithTheirAtlasAndSounds) {
    // Only the atlas is kept for a picture. The second one has no width or height and is accepted
    // just the same.
    Write(R"({"pictures": {"item01": {"atlas": "ResourceAtlas", "width": 128, "height": 128},
                           "memory_02_01": {"atlas": "ResourceAtlasRGB"}},
              "sounds": {"BELL": {"file": "sounds/BELL.wav"}}})");
    const auto manifest = AssetCheck::Manifest::Load(dir.path());
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->source, dir.path() / "manifest.json");
    EXPECT_EQ(*manifest->pictures,
              (std::map<std::string, std::string>{{"item01", kMain}, {"memory_02_01", kRGB}}));
    EXPECT_EQ(*manifest->sounds, std::set<std::string>{"BELL"});
}

TEST_F(ManifestLoadTest, AFolderWithoutOneHasNone) {
    // Neither a folder without the file nor a folder that does not exist is an error; both give an
    // empty optional.
    EXPECT_FALSE(AssetCheck::Manifest::Load(dir.path()));
    EXPECT_FALSE(AssetCheck::Manifest::Load(dir.path() / "no such folder"));
}

TEST_F(ManifestLoadTest, ASectionNotWrittenYetIsAbsent) {
    Write(R"({"sounds": {}})");
    const auto manifest = AssetCheck::Manifest::Load(dir.path());
    ASSERT_TRUE(manifest);
    // These test whether a section is present, not whether it holds names: the empty "sounds"
    // object counts as present.
    EXPECT_FALSE(manifest->pictures);
    EXPECT_TRUE(manifest->sounds);
}

TEST_F(ManifestLoadTest, ABrokenFileIsAnError) {
    const std::string file = (dir.path() / "manifest.json").string();
    // Each case pairs the file's text with the part of the message that follows the file name. The
    // first two can't be read as an object at all, while the others are valid JSON with a wrong
    // shape inside.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"pictures": {"item01": )", ": not a manifest"},
        {"[1, 2]", ": not a manifest"},
        {R"({"pictures": ["item01"]})", ": \"pictures\" is not an object of names"},
        {R"({"sounds": 3})", ": \"sounds\" is not an object of names"},
        {R"({"pictures": {"item01": {"width": 128}}})", ": the picture 'item01' names no atlas"},
        {R"({"pictures": {"item01": "ResourceAtlas"}})", ": the picture 'item01' names no atlas"},
    };
    for (const auto& [text, error] : cases) {
        Write(text);
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the file name and the error. More text may follow.
        EXPECT_EQ(ErrorOf().rfind(file + error, 0), 0u) << text << " gave " << ErrorOf();
    }
}

}  // namespace
