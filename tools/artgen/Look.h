#pragma once
// How one character is drawn: body proportions, colours, clothes, hair and
// the emoji they carry. Filled from data/art/characters.json.

#include <string>

#include "Color.h"

namespace artgen {

struct Look {
    std::string name;     // the character's NAME in the character table
    double height = 1.0;  // 1 = grown-up; children about 0.8
    double width = 1.0;   // 1 = slim; a big build about 1.3
    Color skin = Color::hex("#F8D9C0");
    Color hair = Color::hex("#3A2A22");
    Color eyes = Color::hex("#3A2A22");
    Color top = Color::hex("#FFFFFF");
    Color bottom = Color::hex("#5A7FB8");
    Color accent = Color::hex("#F29C9C");
    Color shoes = Color::hex("#8A5A44");
    std::string hairStyle = "short";  // short spiky buzz bun long ponytail bob perm wild bald twin
    std::string topStyle = "tshirt";  // tshirt tank blouse sailor apron kimono dress uniform vest
    std::string bottomStyle = "shorts";  // shorts pants skirt longskirt none
    std::string hat = "none";            // none cap strawhat captain police headband
    bool glasses = false;
    bool moustache = false;
    bool beard = false;
    bool stripes = false;   // a band of the accent colour across the top
    std::string headEmoji;  // worn in the hair
    std::string handEmoji;  // held in the hand

    // Every field written out, for the recipes of the pictures it is in.
    std::string recipe() const;
};

}  // namespace artgen
