#pragma once
// Draws the scenes' draw list onto an SDL renderer (a window's or an
// offscreen one): pictures, sprites and labels in list order, each through
// its camera, tinted and faded by its colour, clipped to its camera's
// viewport and its masks. A turn about the vertical or horizontal axis
// narrows a picture, as a coin turning; past 90 degrees its back shows.

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/Color.h"
#include "engine/TextCache.h"
#include "engine/Vector2.h"

namespace engine {

class Camera;
class DrawList;
struct DrawItem;
struct Rect;

class Renderer {
  public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the whole target to black (the bars around the design area),
    // then draws the list. Does not present.
    void Draw(const DrawList& list);

    TextCache& texts() { return texts_; }

  private:
    // The four corners of a drawn rectangle on the target, in pixels with y
    // down: lower-left, lower-right, upper-right, upper-left of the picture.
    struct Quad {
        SDL_FPoint corner[4];
    };

    void drawItem(const DrawItem& item);
    void drawImage(const DrawItem& item);
    void drawSprite(const DrawItem& item);
    void drawText(const DrawItem& item);
    void drawTexture(SDL_Texture* texture, const Quad& quad, Color color, bool flipX, bool flipY);
    void drawSolid(const Quad& quad, Color color);
    Quad quadOf(const DrawItem& item, const Rect& local) const;
    bool clipTo(const DrawItem& item);
    SDL_FPoint toTarget(const Camera& camera, Vector2 world) const;
    SDL_Texture* picture(const std::string& name);

    SDL_Renderer* target_;
    int targetHeight_ = 0;
    TextCache texts_;
    std::unordered_map<std::string, SDL_Texture*> pictures_;
    unsigned picturesGeneration_ = 0;
};

}  // namespace engine
