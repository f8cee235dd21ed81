/*
 * Scales once, at start, with z kept at 1: 1080 by 1920 pixels give (1080, 1920, 1).
 */
#include "core/FillBG.h"

#include "engine/Screen.h"
#include "engine/Transform.h"

void FillBG::Start() {
    transform()->SetLocalScale({static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height()), 1.0f});
}
