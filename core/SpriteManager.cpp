/*
 * Loads the animation table into a list of animations and steps the play states that refer to it
 * by index. Parsing builds picture names, and loading then replaces each name with what the atlas
 * returns for it. The manager keeps no play state of its own: callers pass theirs in, and DataOf
 * checks it before frames are read or time is moved.
 */
#include "core/SpriteManager.h"

#include <algorithm>
#include <cstdio>

#include "core/DataError.h"
#include "core/TableLoader.h"
#include "core/TsvTable.h"
#include "core/atlasManager.h"
#include "engine/Debug.h"

namespace {

// Two digits are a minimum: number 3 of "cat" gives "cat_03", number 120 gives "cat_120".
std::string PictureName(const std::string& animation, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return animation + "_" + digits;
}

SpriteManager::animData ParseAnimation(const TsvTable& table, const TsvRow& row,
                                       const std::vector<std::string>& cells) {
    SpriteManager::animData anim;
    anim.fileName = cells.front();
    if (anim.fileName.empty()) {
        throw DataError(table.Location(row.LineNumber(), 1) + "an animation needs a name");
    }
    const auto filled =
        std::count_if(cells.begin(), cells.end(), [](const std::string& c) { return !c.empty(); });
    // The name is one of the filled cells, so it is taken off first: a name and five cells make 5
    // / 2 = 2 pairs.
    const int pairs = static_cast<int>(filled - 1) / 2;
    int largest = 0;
    for (int k = 0; k < pairs; ++k) {
        const std::string& frameColumn = table.Columns().at(1 + 2 * k);
        const std::string& spanColumn = table.Columns().at(2 + 2 * k);
        const int frame = row.Int(frameColumn);
        const float span = row.Float(spanColumn);
        if (frame < 1) {
            // Columns are counted from 1 in messages but from 0 in Columns(), hence one more than
            // the index used above.
            throw DataError(table.Location(row.LineNumber(), 2 + 2 * k) + frameColumn +
                            ": frame numbers start at 1");
        }
        if (span < 0.0f) {
            throw DataError(table.Location(row.LineNumber(), 3 + 2 * k) + spanColumn +
                            ": a frame cannot last negative seconds");
        }
        // The table counts pictures from 1, spriteList from 0. Frames 3, 1 become indexes 2, 0,
        // and largest = 3 makes three names, so every index has its picture.
        anim.indexList.push_back(frame - 1);
        anim.spanList.push_back(span);
        largest = std::max(largest, frame);
    }
    for (int number = 1; number <= largest; ++number) {
        anim.spriteList.push_back(PictureName(anim.fileName, number));
    }
    return anim;
}

}  // namespace

std::vector<SpriteManager::animData> SpriteManager::ParseAnimationTable(const TsvTable& table) {
    std::vector<animData> list;
    for (int i = 0; i < table.RowCount(); ++i) {
        TsvRow row = table.Row(i);
        std::vector<std::string> cells = row.StringsFrom(0);
        if (cells.empty()) continue;  // an empty line
        list.push_back(ParseAnimation(table, row, cells));
    }
    return list;
}

void SpriteManager::OnAwake() {
    LoadAnimationTable();
}

void SpriteManager::LoadAnimationTable() {
    isLoaded_ = true;  // one attempt: a broken table is reported once
    animDataList = ParseAnimationTable(
        TsvTable::Load(TableLoader::DataFolder() / "tables" / (animFileName + ".tsv")));
    atlasManager* atlas = atlasManager::FindInstance();
    for (animData& anim : animDataList) {
        for (std::string& picture : anim.spriteList) {
            // Replaced in place, so the list keeps its length and indexList still fits. Without an
            // atlas all pictures become empty.
            picture = atlas ? atlas->LoadSpriteFromAtlas(picture) : std::string();
        }
    }
}

int SpriteManager::GetAnimDataIndex(const std::string& name) {
    if (!isLoaded_) LoadAnimationTable();
    // If two animations share a name, the first one in the table is found.
    for (size_t i = 0; i < animDataList.size(); ++i) {
        if (animDataList[i].fileName == name) return static_cast<int>(i);
    }
    if (engine::Debug::isDebugBuild())
        engine::Debug::LogError("アニメーション指定がおかしいようです");
    return -1;
}

// The common check for play states: it rejects an unknown animation, including the default index
// -1, and one without frames. Animate relies on the latter, as its modulo divides by the number of
// frames.
const SpriteManager::animData& SpriteManager::DataOf(const AnimationLocalData& data) const {
    if (data.animDataIndex < 0 || data.animDataIndex >= static_cast<int>(animDataList.size())) {
        throw DataError("SpriteManager: no animation " + std::to_string(data.animDataIndex));
    }
    const animData& anim = animDataList[data.animDataIndex];
    if (anim.indexList.empty()) {
        throw DataError("SpriteManager: the animation " + anim.fileName + " has no frames");
    }
    return anim;
}

// Goes from the position in the animation to a picture number, then to the picture. The reference
// points into animDataList and must not be kept across a reload.
const std::string& SpriteManager::CurrentSprite(const AnimationLocalData& data) const {
    const animData& anim = DataOf(data);
    const int frame = anim.indexList.at(data.nowAnimIndex);
    return anim.spriteList.at(frame);
}

void SpriteManager::Animate(AnimationLocalData& data, float dt) const {
    const animData& anim = DataOf(data);
    data.nowTime += dt;
    // Moves at most one frame per call and drops the time left over: with a span of 0.1 and dt
    // 0.25 the next frame starts at 0, not 0.15.
    if (data.nowTime >= anim.spanList.at(data.nowAnimIndex)) {
        data.nowAnimIndex = (data.nowAnimIndex + 1) % static_cast<int>(anim.indexList.size());
        data.nowTime = 0.0f;
    }
}

void SpriteManager::Reset(AnimationLocalData& data) const {
    // Called only for its checks, so an invalid state throws instead of being reset.
    DataOf(data);
    data.nowAnimIndex = 0;
    data.nowTime = 0.0f;
}
