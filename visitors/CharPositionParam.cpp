/*
 * Loads a create point's standing settings, which Chara::Init reads when it places a visitor
 * there.
 */
#include "visitors/CharPositionParam.h"

#include "engine/ComponentReader.h"

void CharPositionParam::ReadFields(engine::ComponentReader& reader) {
    const std::string direction = reader.String("Direction", "FRONT");
    if (direction == "BACK") {
        Direction = DIRECTION::BACK;
    } else if (direction == "FRONT") {
        Direction = DIRECTION::FRONT;
    } else {
        // An unknown word is reported, and Direction keeps the value it had.
        reader.Error("Direction must be FRONT or BACK, not \"" + direction + "\"");
    }
    orderInLayer = reader.Int("orderInLayer", orderInLayer);
    isFlip = reader.Bool("isFlip", isFlip);
}
