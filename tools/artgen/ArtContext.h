#pragma once
// What every painter draws with and from: the game's data, the art
// parameters and the fonts. Lives for the whole run; jobs keep a reference.

#include "ArtParams.h"
#include "EmojiFont.h"
#include "FigurePainter.h"
#include "GameData.h"
#include "TextFont.h"

namespace artgen {

struct ArtContext {
    const GameData& data;
    const ArtParams& params;
    const EmojiFont& emoji;
    const TextFont& text;
    FigurePainter figures{emoji};
};

}  // namespace artgen
