#include "engine/Screen.h"

#include "engine/Camera.h"

namespace engine {
namespace {

// Until a back end says otherwise, one pixel per design unit.
int g_width = static_cast<int>(Camera::kDesignWidth);
int g_height = static_cast<int>(Camera::kDesignHeight);

}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}

}  // namespace engine
