// The pictures of things as the build made them into <build>/assets, and
// the designer's subjects in data/art steering what they show.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as stored, since they are compared as they are. A file that
// cannot be opened gives an empty string rather than an error, so the caller has to check for
// that.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The row a picture shows: both sizes of an entry are one row.
std::string rowOf(const std::string& name) {
    // The general rule below would turn this name into "collectionQuestion", which is not the name
    // of the row, so it is mapped by hand first.
    if (name == "collectionSmallQuestion") return "question";
    // The prefix is 15 characters long, so "collectionSmall07" becomes "collection07", the name of
    // the larger size.
    if (name.rfind("collectionSmall", 0) == 0) return "collection" + name.substr(15);
    return name;
}

std::vector<std::string> iconNames() {
    std::vector<std::string> names;
    std::ifstream in(fs::path(MISESAKI_SOURCE_DIR) / "data/art/icons.tsv");
    std::string line;
    // The first line of the table is dropped as its header, so it does not end up among the names.
    std::getline(in, line);
    while (std::getline(in, line)) {
        // The name is the first column. On a line without a tab, find gives npos and the whole
        // line is taken.
        std::string name = line.substr(0, line.find('\t'));
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

TEST(ThingPicturesTest, NoTwoRowsOfItemsEntriesOrIconsHaveTheSamePicture) {
    fs::path assets = fs::path(MISESAKI_BINARY_DIR) / "assets";
    std::ifstream in(assets / "manifest.json");
    ASSERT_TRUE(in) << "no " << (assets / "manifest.json") << ": build the assets first";
    // With exceptions off in the parser, a manifest without "pictures" gives null here, which the
    // next assertion rejects.
    nlohmann::json pictures = nlohmann::json::parse(in, nullptr, false)["pictures"];
    ASSERT_TRUE(pictures.is_object());
    std::vector<std::string> names;
    for (auto& [name, entry] : pictures.items()) {
        if (name.rfind("item", 0) == 0 || name.rfind("collection", 0) == 0 || name == "question")
            names.push_back(name);
    }
    // An icon that is already in the list does no harm: the same name gives the same row and so
    // passes the check below.
    for (const std::string& icon : iconNames()) {
        EXPECT_TRUE(pictures.contains(icon)) << icon;
        names.push_back(icon);
    }
    // Without a lower bound the test would pass on a nearly empty list, having compared nothing.
    ASSERT_GT(names.size(), 100u);
    std::map<std::string, std::string> rowByBytes;
    for (const std::string& name : names) {
        const auto& entry = pictures[name];
        std::string bytes =
            readFile(assets / "atlas" / entry["atlas"].get<std::string>() / (name + ".png"));
        // Two unreadable files would both be empty and look like the same picture, so the test
        // stops at the first one.
        ASSERT_FALSE(bytes.empty()) << name;
        // The map keeps the first name seen for each content, and emplace leaves it there when the
        // content comes again. If "collection07" and "collectionSmall07" have equal bytes, both
        // map to row "collection07" and pass; equal bytes under two different rows fail.
        auto [it, fresh] = rowByBytes.emplace(bytes, name);
        if (!fresh && rowOf(it->second) != rowOf(name)) {
            ADD_FAILURE() << it->second << " and " << name << " are the same picture";
        }
    }
}

}  // namespace
