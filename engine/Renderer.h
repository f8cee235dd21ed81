#pragma once
// Draws the scenes' draw list onto an SDL renderer (a window's or an
// offscreen one): pictures, sprites and labels in list order, each through
// its camera, tinted and faded by its colour, clipped to its camera's
// viewport and its masks. A turn about the vertical or horizontal axis
// narrows a picture, as a coin turning; past 90 degrees its back shows.
//
// A frame costs what changed: DrawChanges compares the list with the one it
// drew last and draws nothing when they look the same. On a software target,
// whose pixels stay from one frame to the next, it draws again only the
// places where something changed. Upright pictures are copied without
// resampling: at their own size directly, at another size through a resized
// copy kept for as long as it is drawn. The first items of the list that
// seldom change (the shop and its visitors, below the coins that fly every
// frame) are kept drawn in a backdrop, mended where one of them changes, so
// a redrawn place starts from one copy of it.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/PictureSurface.h"
#include "engine/TextAnchor.h"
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
    // Draws what differs from the last drawn list (all of it the first time
    // or after Invalidate). False when nothing differs: nothing was drawn and
    // the frame need not be shown again. Does not present.
    bool DrawChanges(const DrawList& list);
    // The target lost its pixels (a window uncovered): the next
    // DrawChanges draws everything.
    void Invalidate() { recorded_ = false; }

    TextCache& texts() { return texts_; }
    // How many first items of the list the backdrop holds (0: none).
    size_t backdropItems() const { return backdropCount_; }

  private:
    // The four corners of a drawn rectangle on the target, in pixels with y
    // down: lower-left, lower-right, upper-right, upper-left of the picture.
    struct Quad {
        SDL_FPoint corner[4];
    };
    // A picture's texture with its pixels, for resized copies.
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
        int w = 0;
        int h = 0;
        bool opaque = false;   // every pixel fully covering
        bool uniform = false;  // every pixel the same colour: a plain fill
        SDL_Color colour{0, 0, 0, 0};
        // Runs of whole rows that are fully covering, [first, end), in a
        // large picture that is not opaque throughout.
        std::vector<std::pair<int, int>> opaqueRows;
    };
    struct SizedKey {
        SDL_Surface* pixels;
        int w, h;
        bool flipX, flipY;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedKeyHash {
        std::size_t operator()(const SizedKey& k) const;
    };
    struct Sized {
        SDL_Texture* texture = nullptr;
        PictureSurface pixels;
        int lastFrame = 0;
        std::size_t bytes = 0;
    };
    // What an item of the list looked like when drawn, to tell what changed.
    struct Look {
        const void* source = nullptr;
        int kind = 0;
        Quad quad;
        SDL_Rect clip{0, 0, 0, 0};  // empty: not drawn
        Color color;
        bool flipX = false, flipY = false, preserveAspect = false;
        std::string picture;  // the picture, or the label's text
        // A label's look besides its text and colour.
        std::string font;
        int fontSize = 0, fontStyle = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool richText = false, wrap = false;
        float lineSpacing = 0.0f, outlineWidth = 0.0f;
        Color outlineColor;
        SDL_Rect bounds{0, 0, 0, 0};  // the pixels it may touch
        SDL_Rect cover{0, 0, 0, 0};   // the pixels it surely covers fully
    };

    void beginFrame();
    void drawAll(const DrawList& list, const std::vector<Look>& looks);
    void drawRegion(const DrawList& list, const SDL_Rect& region);
    // The last item of looks that covers the whole region, or 0 (nothing to skip).
    static size_t firstVisible(const std::vector<Look>& looks, size_t count, const SDL_Rect& region,
                               bool& covered);
    // Fills into (kept large between frames) and its index by source; the count.
    size_t record(const DrawList& list, std::vector<Look>& into,
                  std::vector<std::pair<const void*, int>>& bySource);
    void collectChanges();
    void countChurn();
    bool repairBackdrop(const DrawList& list);
    void buildBackdrop(const DrawList& list, size_t count);
    void drawFirst(const DrawList& list, const SDL_Rect& region, size_t count);
    void dropBackdrop();
    void preload(const DrawList& list);
    static bool sameLook(const Look& a, const Look& b);
    void coverOf(const DrawItem& item, Look& look);

    void drawItem(const DrawItem& item);
    void drawImage(const DrawItem& item);
    void drawSprite(const DrawItem& item);
    void drawText(const DrawItem& item);
    void drawTexture(const Picture& picture, const Quad& quad, Color color, bool flipX, bool flipY);
    void drawSolid(const Quad& quad, Color color);
    void drawBanded(const Picture& picture, const SDL_Rect& at);
    Quad quadOf(const DrawItem& item, const Rect& local) const;
    bool clipRectOf(const DrawItem& item, SDL_Rect& clip) const;
    bool clipTo(const DrawItem& item);
    SDL_FPoint toTarget(const Camera& camera, Vector2 world) const;
    // Stays valid until the pictures are let go (a new picture generation).
    const Picture& picture(const std::string& name);
    const Sized* sized(const Picture& picture, int w, int h, bool flipX, bool flipY);
    void drawTinted(const SDL_Surface* pixels, const SDL_Rect& at, SDL_Color tint);
    void dropUnusedSized();

    SDL_Renderer* target_;
    bool software_ = false;  // pixels stay between frames; resized copies pay
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    const SDL_Rect* region_ = nullptr;  // drawing is limited to it when set
    TextCache texts_;
    std::unordered_map<std::string, Picture> pictures_;
    unsigned picturesGeneration_ = 0;
    std::unordered_map<SizedKey, Sized, SizedKeyHash> sized_;
    std::size_t sizedBytes_ = 0;
    int frame_ = 0;

    bool recorded_ = false;
    int recordedWidth_ = 0, recordedHeight_ = 0;
    std::vector<Look> last_, next_;
    size_t lastCount_ = 0, nextCount_ = 0;
    std::vector<std::pair<const void*, int>> lastBySource_, nextBySource_;
    std::vector<int> matched_;  // for each next item, the last one it equals
    std::vector<SDL_Rect> changed_;

    // On a software target: the target's pixels with only the first
    // backdropCount_ items of the list drawn (those that seldom change),
    // kept up to date place by place while they stay the same items.
    SDL_Texture* backdrop_ = nullptr;
    size_t backdropCount_ = 0;
    size_t backdropWanted_ = 0;
    int backdropWidth_ = 0, backdropHeight_ = 0;
    size_t framesSinceBackdrop_ = 0;
    std::vector<SDL_Rect> repairs_;
    std::vector<std::string> names_;  // pictures to read, kept between frames
    SDL_Texture* scratch_ = nullptr;  // tinted pictures' pixels, see drawTinted
    int scratchWidth_ = 0, scratchHeight_ = 0;
    // For each place of the list, the frames it changed in lately.
    std::vector<std::uint16_t> churn_;
    size_t churnFrames_ = 0;
};

}  // namespace engine
