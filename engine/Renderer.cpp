#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/PictureLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TextAnchor.h"

namespace engine {
namespace {

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_FPoint minus(SDL_FPoint a, SDL_FPoint b) {
    return {a.x - b.x, a.y - b.y};
}

float length(SDL_FPoint v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The part of the rect a picture of the given aspect fills when it keeps it.
Rect fitted(const Rect& box, float pictureWidth, float pictureHeight) {
    if (pictureWidth <= 0.0f || pictureHeight <= 0.0f || box.width <= 0.0f || box.height <= 0.0f)
        return box;
    float scale = std::min(box.width / pictureWidth, box.height / pictureHeight);
    float w = pictureWidth * scale, h = pictureHeight * scale;
    return {box.x + (box.width - w) * 0.5f, box.y + (box.height - h) * 0.5f, w, h};
}

float pixelsPerUnit(const Camera& camera) {
    float visible = camera.orthographicSize() * 2.0f;
    return visible > 0.0f ? camera.pixelRect().height / visible : 1.0f;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target), texts_(target) {}

Renderer::~Renderer() {
    for (auto& [name, texture] : pictures_)
        if (texture) SDL_DestroyTexture(texture);
}

void Renderer::Draw(const DrawList& list) {
    int width = 0;
    SDL_GetRendererOutputSize(target_, &width, &targetHeight_);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    if (picturesGeneration_ != PictureLibrary::Shared().generation()) {
        for (auto& [name, texture] : pictures_)
            if (texture) SDL_DestroyTexture(texture);
        pictures_.clear();
        picturesGeneration_ = PictureLibrary::Shared().generation();
    }
    for (const DrawItem& item : list.items()) drawItem(item);
    SDL_RenderSetClipRect(target_, nullptr);
    texts_.EndFrame();
}

void Renderer::drawItem(const DrawItem& item) {
    if (item.color.a <= 0.0f || !clipTo(item)) return;
    switch (item.kind) {
        case DrawKind::Image:
            drawImage(item);
            break;
        case DrawKind::Sprite:
            drawSprite(item);
            break;
        case DrawKind::Text:
            drawText(item);
            break;
    }
}

SDL_FPoint Renderer::toTarget(const Camera& camera, Vector2 world) const {
    Vector3 screen = camera.WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, static_cast<float>(targetHeight_) - screen.y};
}

// The camera's viewport, narrowed by the masks above the item.
bool Renderer::clipTo(const DrawItem& item) {
    const Camera& camera = item.camera ? *item.camera : Camera::ui();
    Rect view = camera.pixelRect();
    float left = view.x, right = view.xMax();
    float top = static_cast<float>(targetHeight_) - view.yMax();
    float bottom = static_cast<float>(targetHeight_) - view.y;
    if (item.clipped) {
        SDL_FPoint a = toTarget(camera, {item.clip.xMin(), item.clip.yMin()});
        SDL_FPoint b = toTarget(camera, {item.clip.xMax(), item.clip.yMax()});
        left = std::max(left, std::min(a.x, b.x));
        right = std::min(right, std::max(a.x, b.x));
        top = std::max(top, std::min(a.y, b.y));
        bottom = std::min(bottom, std::max(a.y, b.y));
    }
    SDL_Rect clip{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), 0, 0};
    clip.w = static_cast<int>(std::lround(right)) - clip.x;
    clip.h = static_cast<int>(std::lround(bottom)) - clip.y;
    if (clip.w <= 0 || clip.h <= 0) return false;
    SDL_RenderSetClipRect(target_, &clip);
    return true;
}

Renderer::Quad Renderer::quadOf(const DrawItem& item, const Rect& local) const {
    const Camera& camera = item.camera ? *item.camera : Camera::ui();
    const Vector2 corners[4] = {{local.xMin(), local.yMin()},
                                {local.xMax(), local.yMin()},
                                {local.xMax(), local.yMax()},
                                {local.xMin(), local.yMax()}};
    Quad quad;
    for (int i = 0; i < 4; ++i)
        quad.corner[i] = toTarget(camera, item.world.MultiplyPoint(corners[i]).xy());
    return quad;
}

SDL_Texture* Renderer::picture(const std::string& name) {
    if (auto found = pictures_.find(name); found != pictures_.end()) return found->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = PictureLibrary::Shared().Find(name)) {
        texture = SDL_CreateTextureFromSurface(target_, surface);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    pictures_.emplace(name, texture);
    return texture;
}

void Renderer::drawImage(const DrawItem& item) {
    const auto* image = static_cast<const Image*>(item.source);
    Rect local = item.localRect;
    if (image->sprite().empty()) return drawSolid(quadOf(item, local), item.color);
    SDL_Texture* texture = picture(image->sprite());
    if (!texture) return;
    if (image->preserveAspect()) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        local = fitted(local, static_cast<float>(w), static_cast<float>(h));
    }
    drawTexture(texture, quadOf(item, local), item.color, item.flipX, item.flipY);
}

void Renderer::drawSprite(const DrawItem& item) {
    const auto* sprite = static_cast<const SpriteRenderer*>(item.source);
    if (SDL_Texture* texture = picture(sprite->sprite()))
        drawTexture(texture, quadOf(item, item.localRect), item.color, item.flipX, item.flipY);
}

void Renderer::drawText(const DrawItem& item) {
    const auto* text = static_cast<const Text*>(item.source);
    const Camera& camera = item.camera ? *item.camera : Camera::ui();
    const Rect& box = item.localRect;
    const TextCache::Entry& entry = texts_.Get(*text, box.width, pixelsPerUnit(camera));
    if (!entry.texture) return;
    float blockTop =
        box.yMax() - VerticalFraction(text->alignment()) * (box.height - entry.blockHeight);
    float top = blockTop - entry.y;
    Rect local{box.x + entry.x, top - entry.height, entry.width, entry.height};
    drawTexture(entry.texture, quadOf(item, local), Color::white().WithAlpha(item.color.a), false,
                false);
}

// A plain colour: an upright rectangle is filled exactly, any other shape as
// two triangles.
void Renderer::drawSolid(const Quad& quad, Color color) {
    const SDL_Color tint = toSdl(color);
    const SDL_FPoint* c = quad.corner;
    if (c[0].y == c[1].y && c[0].x == c[3].x) {
        SDL_FRect rect{std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y),
                       std::fabs(c[1].x - c[0].x), std::fabs(c[3].y - c[0].y)};
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(target_, &rect);
        return;
    }
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {c[i], tint, {0.0f, 0.0f}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target_, nullptr, vertices, 4, indices, 6);
}

// A quad that is still a rectangle on screen (the usual case) goes through
// the filtered copy; a sheared one is drawn as two textured triangles.
void Renderer::drawTexture(SDL_Texture* texture, const Quad& quad, Color color, bool flipX,
                           bool flipY) {
    const SDL_FPoint origin = quad.corner[0];
    const SDL_FPoint u = minus(quad.corner[1], origin);  // along the picture's bottom
    const SDL_FPoint v = minus(quad.corner[3], origin);  // up the picture's left side
    const float lu = length(u), lv = length(v);
    if (lu < 0.01f || lv < 0.01f) return;  // edge-on
    const SDL_Color tint = toSdl(color);
    if (std::fabs(u.x * v.x + u.y * v.y) <= 1e-3f * lu * lv) {
        // On a y-down target an unmirrored picture has its "up" side turning
        // counter-clockwise from its bottom edge; the other way it is mirrored.
        const bool mirrored = u.x * v.y - u.y * v.x > 0.0f;
        const SDL_FRect dst{origin.x + (u.x + v.x) * 0.5f - lu * 0.5f,
                            origin.y + (u.y + v.y) * 0.5f - lv * 0.5f, lu, lv};
        const double angle = std::atan2(u.y, u.x) * 180.0 / M_PI;
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY != mirrored ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopyExF(target_, texture, nullptr, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const float left = flipX ? 1.0f : 0.0f, right = 1.0f - left;
    const float bottom = flipY ? 0.0f : 1.0f, top = 1.0f - bottom;
    const SDL_FPoint uv[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {quad.corner[i], tint, uv[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target_, texture, vertices, 4, indices, 6);
}

}  // namespace engine
