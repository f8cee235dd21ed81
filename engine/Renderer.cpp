#include "engine/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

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

// A picture touches at most a pixel beyond its rectangle (filtering and
// rounding); two more keep the redrawn places safe.
constexpr int kBoundsMargin = 2;
// Redrawing more than this share of the target in places costs more than
// drawing it all.
constexpr double kMostInPlaces = 0.6;
// Places closer than this are drawn as one.
constexpr int kJoinDistance = 8;
constexpr std::size_t kMostPlaces = 12;
// Resized copies of pictures: kept while drawn in the last frames, within a budget.
constexpr int kKeepSizedFrames = 120;
constexpr std::size_t kSizedBudget = std::size_t{96} << 20;
// What changes how often is counted over this many frames; the backdrop is
// not made anew more often than that.
constexpr size_t kSteadyFrames = 30;

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{std::max(a.x, b.x), std::max(a.y, b.y), 0, 0};
    out.w = std::min(a.x + a.w, b.x + b.w) - out.x;
    out.h = std::min(a.y + a.h, b.y + b.h) - out.y;
    if (out.w < 0) out.w = 0;
    if (out.h < 0) out.h = 0;
    return out;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (empty(a)) return b;
    if (empty(b)) return a;
    SDL_Rect out{std::min(a.x, b.x), std::min(a.y, b.y), 0, 0};
    out.w = std::max(a.x + a.w, b.x + b.w) - out.x;
    out.h = std::max(a.y + a.h, b.y + b.h) - out.y;
    return out;
}

bool near(const SDL_Rect& a, const SDL_Rect& b, int distance) {
    return a.x - distance < b.x + b.w && b.x - distance < a.x + a.w && a.y - distance < b.y + b.h &&
           b.y - distance < a.y + a.h;
}

bool sameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Mirrors a picture in place, across its vertical or horizontal middle.
void mirror(SDL_Surface* s, bool acrossVertical, bool acrossHorizontal) {
    auto* pixels = static_cast<Uint8*>(s->pixels);
    if (acrossVertical) {
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(pixels + y * s->pitch);
            std::reverse(row, row + s->w);
        }
    }
    if (acrossHorizontal) {
        for (int top = 0, bottom = s->h - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(pixels + top * s->pitch, pixels + top * s->pitch + s->w * 4,
                             pixels + bottom * s->pitch);
        }
    }
}

// Pictures this large that are not opaque throughout are drawn in bands:
// blending the rows that are fully covering changes nothing, and a plain
// copy of them gives the same pixels for a fraction of the work.
constexpr int kBandedPixels = 64 * 1024;

// Whether every pixel is fully covering, whether all are one colour, and
// which runs of rows are fully covering.
void survey(const SDL_Surface* s, bool& opaque, bool& uniform, SDL_Color& colour,
            std::vector<std::pair<int, int>>& opaqueRows) {
    opaque = uniform = false;
    opaqueRows.clear();
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w <= 0 || s->h <= 0) return;
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    const Uint32 first = *reinterpret_cast<const Uint32*>(pixels);
    bool allOpaque = true, allSame = true;
    int runStart = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(pixels + y * s->pitch);
        bool rowOpaque = true;
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) != 0xFF) rowOpaque = false;
            if (row[x] != first) allSame = false;
        }
        allOpaque = allOpaque && rowOpaque;
        if (rowOpaque && runStart < 0) runStart = y;
        if (!rowOpaque && runStart >= 0) {
            opaqueRows.emplace_back(runStart, y);
            runStart = -1;
        }
    }
    if (runStart >= 0) opaqueRows.emplace_back(runStart, s->h);
    opaque = allOpaque;
    uniform = allOpaque && allSame;
    colour = {static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8),
              static_cast<Uint8>(first), 0xFF};
    if (opaque || s->w * s->h < kBandedPixels) opaqueRows.clear();
}

float pixelsPerUnit(const Camera& camera) {
    float visible = camera.orthographicSize() * 2.0f;
    return visible > 0.0f ? camera.pixelRect().height / visible : 1.0f;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target), texts_(target) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    last_.reserve(256);
    next_.reserve(256);
}

Renderer::~Renderer() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    if (scratch_) SDL_DestroyTexture(scratch_);
    for (auto& [name, picture] : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    for (auto& [key, copy] : sized_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
}

std::size_t Renderer::SizedKeyHash::operator()(const SizedKey& k) const {
    std::size_t h = std::hash<const void*>()(k.pixels);
    h ^= (static_cast<std::size_t>(k.w) * 0x9E3779B1u) ^ (static_cast<std::size_t>(k.h) << 20);
    return h ^ (k.flipX ? 0x55555555u : 0u) ^ (k.flipY ? 0xAAAAAAAAu : 0u);
}

void Renderer::beginFrame() {
    SDL_GetRendererOutputSize(target_, &targetWidth_, &targetHeight_);
    if (picturesGeneration_ != PictureLibrary::Shared().generation()) {
        for (auto& [name, picture] : pictures_)
            if (picture.texture) SDL_DestroyTexture(picture.texture);
        pictures_.clear();
        for (auto& [key, copy] : sized_)
            if (copy.texture) SDL_DestroyTexture(copy.texture);
        sized_.clear();
        sizedBytes_ = 0;
        picturesGeneration_ = PictureLibrary::Shared().generation();
        recorded_ = false;
    }
}

// The texture is kept for the next backdrop: an idle frame allocates nothing.
void Renderer::dropBackdrop() {
    backdropCount_ = 0;
}

// Counts, for each place of the list, the frames in which it changed; every
// kSteadyFrames frames the backdrop is chosen to hold the items before the
// first one that changed in at least half of them.
void Renderer::countChurn() {
    if (churn_.size() < nextCount_) churn_.resize(nextCount_, 0);
    for (size_t i = 0; i < nextCount_; ++i) {
        if (i >= lastCount_ || last_[i].source != next_[i].source || !sameLook(last_[i], next_[i]))
            ++churn_[i];
    }
    if (++churnFrames_ < kSteadyFrames) return;
    size_t busy = 0;
    while (busy < nextCount_ && churn_[busy] < kSteadyFrames / 2) ++busy;
    backdropWanted_ = software_ ? busy : 0;
    std::fill(churn_.begin(), churn_.end(), 0);
    churnFrames_ = 0;
}

// Brings the backdrop up to date with the first items of the next list:
// the places of those that changed are drawn again in it. False when they
// are no longer the same items in the same places.
bool Renderer::repairBackdrop(const DrawList& list) {
    const size_t count = backdropCount_;
    if (lastCount_ < count || nextCount_ < count) return false;
    repairs_.clear();
    for (size_t i = 0; i < count; ++i) {
        if (last_[i].source != next_[i].source) return false;
        if (sameLook(last_[i], next_[i])) continue;
        const SDL_Rect both = unite(last_[i].bounds, next_[i].bounds);
        if (!empty(both)) repairs_.push_back(both);
    }
    if (repairs_.empty()) return true;
    if (repairs_.size() > kMostPlaces) {
        SDL_Rect all = repairs_[0];
        for (const SDL_Rect& r : repairs_) all = unite(all, r);
        repairs_.assign(1, all);
    }
    const SDL_Rect whole{0, 0, targetWidth_, targetHeight_};
    if (SDL_SetRenderTarget(target_, backdrop_) != 0) return false;
    for (const SDL_Rect& r : repairs_) {
        const SDL_Rect place = intersect(r, whole);
        if (!empty(place)) drawFirst(list, place, count);
    }
    SDL_SetRenderTarget(target_, nullptr);
    return true;
}

// Draws the first count items of the list into a new backdrop.
void Renderer::buildBackdrop(const DrawList& list, size_t count) {
    framesSinceBackdrop_ = 0;
    if (!backdrop_ || backdropWidth_ != targetWidth_ || backdropHeight_ != targetHeight_) {
        if (backdrop_) SDL_DestroyTexture(backdrop_);
        backdrop_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      targetWidth_, targetHeight_);
        if (!backdrop_) return;
        backdropWidth_ = targetWidth_;
        backdropHeight_ = targetHeight_;
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    }
    backdropCount_ = 0;
    if (SDL_SetRenderTarget(target_, backdrop_) != 0) return;
    drawFirst(list, {0, 0, targetWidth_, targetHeight_}, count);
    SDL_SetRenderTarget(target_, nullptr);
    backdropCount_ = count;
}

// The background and the first count items that reach into the region.
void Renderer::drawFirst(const DrawList& list, const SDL_Rect& region, size_t count) {
    region_ = &region;
    SDL_RenderSetClipRect(target_, &region);
    bool covered = false;
    const size_t first = firstVisible(next_, count, region, covered);
    if (!covered) {
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderFillRect(target_, &region);
    }
    const auto& items = list.items();
    for (size_t i = first; i < count; ++i) {
        if (empty(intersect(next_[i].bounds, region))) continue;
        drawItem(items[i]);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    region_ = nullptr;
}

// The pictures of a whole new frame are read together.
void Renderer::preload(const DrawList& list) {
    names_.clear();
    for (const DrawItem& item : list.items()) {
        const std::string* name = nullptr;
        if (item.kind == DrawKind::Image)
            name = &static_cast<const Image*>(item.source)->sprite();
        else if (item.kind == DrawKind::Sprite)
            name = &static_cast<const SpriteRenderer*>(item.source)->sprite();
        if (name && !name->empty() && !pictures_.count(*name)) names_.push_back(*name);
    }
    PictureLibrary::Shared().Preload(names_);
}

void Renderer::Draw(const DrawList& list) {
    beginFrame();
    preload(list);
    dropBackdrop();
    framesSinceBackdrop_ = 0;
    lastCount_ = record(list, last_, lastBySource_);
    drawAll(list, last_);
    recorded_ = true;
    recordedWidth_ = targetWidth_;
    recordedHeight_ = targetHeight_;
    texts_.EndFrame();
    dropUnusedSized();
}

bool Renderer::DrawChanges(const DrawList& list) {
    beginFrame();
    if (!recorded_ || recordedWidth_ != targetWidth_ || recordedHeight_ != targetHeight_) {
        Draw(list);
        return true;
    }
    nextCount_ = record(list, next_, nextBySource_);
    collectChanges();
    countChurn();
    if (backdropCount_ > 0 && !repairBackdrop(list)) {
        dropBackdrop();
        framesSinceBackdrop_ = 0;
    }
    if (framesSinceBackdrop_ < kSteadyFrames) ++framesSinceBackdrop_;
    if (backdropWanted_ != backdropCount_ && framesSinceBackdrop_ >= kSteadyFrames) {
        if (backdropWanted_ > 0)
            buildBackdrop(list, backdropWanted_);
        else
            dropBackdrop();
    }
    bool drew = !changed_.empty();
    if (drew) {
        double area = 0.0;
        for (const SDL_Rect& r : changed_) area += static_cast<double>(r.w) * r.h;
        if (!software_ || area > kMostInPlaces * targetWidth_ * targetHeight_) {
            drawAll(list, next_);
        } else {
            for (const SDL_Rect& r : changed_) drawRegion(list, r);
            SDL_RenderSetClipRect(target_, nullptr);
        }
    }
    std::swap(last_, next_);
    std::swap(lastBySource_, nextBySource_);
    std::swap(lastCount_, nextCount_);
    texts_.EndFrame();
    dropUnusedSized();
    return drew;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !empty(outer) && outer.x <= inner.x && outer.y <= inner.y &&
           outer.x + outer.w >= inner.x + inner.w && outer.y + outer.h >= inner.y + inner.h;
}

size_t Renderer::firstVisible(const std::vector<Look>& looks, size_t count, const SDL_Rect& region,
                              bool& covered) {
    covered = false;
    for (size_t i = count; i-- > 0;) {
        if (contains(looks[i].cover, region)) {
            covered = true;
            return i;
        }
    }
    return 0;
}

// What an opaque picture covers is not drawn below it; what the backdrop
// holds is copied from it.
void Renderer::drawAll(const DrawList& list, const std::vector<Look>& looks) {
    const auto& items = list.items();
    bool covered = false;
    const size_t first =
        firstVisible(looks, items.size(), {0, 0, targetWidth_, targetHeight_}, covered);
    SDL_RenderSetClipRect(target_, nullptr);
    size_t i = first;
    if (backdropCount_ > first) {
        SDL_RenderCopy(target_, backdrop_, nullptr, nullptr);
        i = backdropCount_;
    } else if (!covered) {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    }
    for (; i < items.size(); ++i) drawItem(items[i]);
    SDL_RenderSetClipRect(target_, nullptr);
}

// The background and every item that reaches into the region, drawn again
// within it only; the rest of the target keeps its pixels.
void Renderer::drawRegion(const DrawList& list, const SDL_Rect& region) {
    region_ = &region;
    SDL_RenderSetClipRect(target_, &region);
    const auto& items = list.items();
    bool covered = false;
    size_t first = firstVisible(next_, items.size(), region, covered);
    if (backdropCount_ > first) {
        SDL_RenderCopy(target_, backdrop_, &region, &region);
        first = backdropCount_;
    } else if (!covered) {
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderFillRect(target_, &region);
    }
    for (size_t i = first; i < items.size(); ++i) {
        if (empty(intersect(next_[i].bounds, region))) continue;
        drawItem(items[i]);
    }
    region_ = nullptr;
}

// How each item looks and which pixels it may touch.
size_t Renderer::record(const DrawList& list, std::vector<Look>& into,
                        std::vector<std::pair<const void*, int>>& bySource) {
    const auto& items = list.items();
    if (into.size() < items.size()) into.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        Look& look = into[i];
        look.source = item.source;
        look.kind = static_cast<int>(item.kind);
        look.color = item.color;
        look.flipX = item.flipX;
        look.flipY = item.flipY;
        look.preserveAspect = false;
        look.bounds = {0, 0, 0, 0};
        look.cover = {0, 0, 0, 0};
        look.quad = quadOf(item, item.localRect);
        if (item.color.a <= 0.0f || !clipRectOf(item, look.clip)) look.clip = {0, 0, 0, 0};
        float left = look.quad.corner[0].x, right = left;
        float top = look.quad.corner[0].y, bottom = top;
        auto cover = [&](const Quad& q) {
            for (const SDL_FPoint& c : q.corner) {
                left = std::min(left, c.x);
                right = std::max(right, c.x);
                top = std::min(top, c.y);
                bottom = std::max(bottom, c.y);
            }
        };
        cover(look.quad);
        switch (item.kind) {
            case DrawKind::Image: {
                const auto* image = static_cast<const Image*>(item.source);
                look.picture.assign(image->sprite());
                look.preserveAspect = image->preserveAspect();
                break;
            }
            case DrawKind::Sprite:
                look.picture.assign(static_cast<const SpriteRenderer*>(item.source)->sprite());
                break;
            case DrawKind::Text: {
                const auto* text = static_cast<const Text*>(item.source);
                look.picture.assign(text->text());
                look.font.assign(text->font());
                look.fontSize = text->fontSize();
                look.fontStyle = static_cast<int>(text->fontStyle());
                look.alignment = text->alignment();
                look.richText = text->supportRichText();
                look.wrap = text->wrap();
                look.lineSpacing = text->lineSpacing();
                look.outlineWidth = text->outlineWidth();
                look.outlineColor = text->outlineColor();
                // The painted lines may run past the box.
                if (!empty(look.clip)) {
                    const Camera& camera = item.camera ? *item.camera : Camera::ui();
                    const Rect& box = item.localRect;
                    const TextCache::Entry& entry =
                        texts_.Get(*text, box.width, pixelsPerUnit(camera));
                    float blockTop = box.yMax() - VerticalFraction(text->alignment()) *
                                                      (box.height - entry.blockHeight);
                    float top2 = blockTop - entry.y;
                    cover(quadOf(
                        item, {box.x + entry.x, top2 - entry.height, entry.width, entry.height}));
                }
                break;
            }
        }
        if (empty(look.clip)) continue;
        coverOf(item, look);
        SDL_Rect drawn{static_cast<int>(std::floor(left)) - kBoundsMargin,
                       static_cast<int>(std::floor(top)) - kBoundsMargin, 0, 0};
        drawn.w = static_cast<int>(std::ceil(right)) + kBoundsMargin - drawn.x;
        drawn.h = static_cast<int>(std::ceil(bottom)) + kBoundsMargin - drawn.y;
        look.bounds = intersect(drawn, look.clip);
    }
    // The items by source, to find each one again in the next list.
    bySource.clear();
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        bySource.emplace_back(into[i].source, i);
    std::sort(bySource.begin(), bySource.end());
    return items.size();
}

// An opaque picture, unfaded and upright, copied to whole pixels (see
// drawTexture) covers its rectangle within its clip.
void Renderer::coverOf(const DrawItem& item, Look& look) {
    if (item.kind == DrawKind::Text || toSdl(item.color).a != 255 || look.preserveAspect ||
        look.picture.empty())
        return;
    const Picture& found = picture(look.picture);
    if (!found.texture || !found.opaque) return;
    const SDL_FPoint origin = look.quad.corner[0];
    const SDL_FPoint u = minus(look.quad.corner[1], origin);
    const SDL_FPoint v = minus(look.quad.corner[3], origin);
    const float lu = length(u), lv = length(v);
    if (lu < 1.0f || lv < 1.0f || std::fabs(u.y) > 1e-3f * lu || std::fabs(v.x) > 1e-3f * lv ||
        v.y >= 0.0f)
        return;
    const SDL_FRect dst{origin.x + (u.x + v.x) * 0.5f - lu * 0.5f,
                        origin.y + (u.y + v.y) * 0.5f - lv * 0.5f, lu, lv};
    const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    // Copies of another size are made only on a software target.
    if (!software_ && (at.w != found.w || at.h != found.h)) return;
    look.cover = intersect(at, look.clip);
}

bool Renderer::sameLook(const Look& a, const Look& b) {
    if (a.kind != b.kind || !sameRect(a.clip, b.clip)) return false;
    if (empty(a.clip)) return true;  // neither is drawn
    for (int i = 0; i < 4; ++i) {
        if (a.quad.corner[i].x != b.quad.corner[i].x || a.quad.corner[i].y != b.quad.corner[i].y)
            return false;
    }
    if (!sameColor(a.color, b.color) || a.flipX != b.flipX || a.flipY != b.flipY ||
        a.preserveAspect != b.preserveAspect || a.picture != b.picture)
        return false;
    if (a.kind != static_cast<int>(DrawKind::Text)) return true;
    return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle &&
           a.alignment == b.alignment && a.richText == b.richText && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.outlineWidth == b.outlineWidth &&
           sameColor(a.outlineColor, b.outlineColor);
}

// The places where the next list looks different from the last: items
// gone, come, changed, or drawn in another order than before.
void Renderer::collectChanges() {
    changed_.clear();
    auto add = [this](const SDL_Rect& r) {
        if (!empty(r)) changed_.push_back(r);
    };
    std::vector<int>& matched = matched_;
    matched.assign(nextCount_, -1);
    size_t a = 0, b = 0;
    while (a < lastBySource_.size() || b < nextBySource_.size()) {
        if (b == nextBySource_.size() ||
            (a < lastBySource_.size() && lastBySource_[a].first < nextBySource_[b].first)) {
            add(last_[lastBySource_[a++].second].bounds);
        } else if (a == lastBySource_.size() || nextBySource_[b].first < lastBySource_[a].first) {
            add(next_[nextBySource_[b++].second].bounds);
        } else {
            const Look& before = last_[lastBySource_[a].second];
            const Look& now = next_[nextBySource_[b].second];
            if (sameLook(before, now)) {
                matched[nextBySource_[b].second] = lastBySource_[a].second;
            } else {
                add(before.bounds);
                add(now.bounds);
            }
            ++a;
            ++b;
        }
    }
    // An unchanged item now drawn before one it followed changes where they overlap.
    int latest = -1;
    for (size_t i = 0; i < nextCount_; ++i) {
        if (matched[i] < 0) continue;
        if (matched[i] < latest) {
            add(next_[i].bounds);
        } else {
            latest = matched[i];
        }
    }
    if (changed_.empty()) return;
    // Many places are drawn as the one around them all; a few that touch
    // are joined.
    if (changed_.size() > kMostPlaces * 4) {
        SDL_Rect all = changed_[0];
        for (const SDL_Rect& r : changed_) all = unite(all, r);
        changed_.assign(1, all);
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < changed_.size() && !joined; ++i) {
            for (size_t j = i + 1; j < changed_.size(); ++j) {
                if (!near(changed_[i], changed_[j], kJoinDistance)) continue;
                changed_[i] = unite(changed_[i], changed_[j]);
                changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                break;
            }
        }
    }
    if (changed_.size() > kMostPlaces) {
        SDL_Rect all = changed_[0];
        for (const SDL_Rect& r : changed_) all = unite(all, r);
        changed_.assign(1, all);
    }
    const SDL_Rect whole{0, 0, targetWidth_, targetHeight_};
    for (SDL_Rect& r : changed_) r = intersect(r, whole);
    std::erase_if(changed_, [](const SDL_Rect& r) { return empty(r); });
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
bool Renderer::clipRectOf(const DrawItem& item, SDL_Rect& clip) const {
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
    clip = {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), 0, 0};
    clip.w = static_cast<int>(std::lround(right)) - clip.x;
    clip.h = static_cast<int>(std::lround(bottom)) - clip.y;
    return !empty(clip);
}

bool Renderer::clipTo(const DrawItem& item) {
    SDL_Rect clip;
    if (!clipRectOf(item, clip)) return false;
    if (region_) clip = intersect(clip, *region_);
    if (empty(clip)) return false;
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

const Renderer::Picture& Renderer::picture(const std::string& name) {
    if (auto found = pictures_.find(name); found != pictures_.end()) return found->second;
    Picture picture;
    if (SDL_Surface* surface = PictureLibrary::Shared().Find(name)) {
        picture.texture = SDL_CreateTextureFromSurface(target_, surface);
        if (picture.texture) {
            survey(surface, picture.opaque, picture.uniform, picture.colour, picture.opaqueRows);
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
            picture.pixels = surface;
            picture.w = surface->w;
            picture.h = surface->h;
        }
    }
    return pictures_.emplace(name, std::move(picture)).first->second;
}

// The picture resized (and mirrored) as asked, filtered as the renderer's own
// resizing filters it, made once for as long as it is drawn at that size.
const Renderer::Sized* Renderer::sized(const Picture& picture, int w, int h, bool flipX,
                                       bool flipY) {
    if (!picture.pixels || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    const SizedKey key{picture.pixels, w, h, flipX, flipY};
    if (auto found = sized_.find(key); found != sized_.end()) {
        found->second.lastFrame = frame_;
        return &found->second;
    }
    // The texture and the pixels it was made from (for tinted drawing).
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 8;
    if (sizedBytes_ + bytes > kSizedBudget) return nullptr;
    PictureSurface copy = MakePictureSurface(w, h);
    if (!copy) return nullptr;
    if (w == picture.w && h == picture.h) {
        SDL_SetSurfaceBlendMode(picture.pixels, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(picture.pixels, nullptr, copy.get(), nullptr);
    } else if (SDL_SoftStretchLinear(picture.pixels, nullptr, copy.get(), nullptr) != 0) {
        return nullptr;
    }
    mirror(copy.get(), flipX, flipY);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target_, copy.get());
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sizedBytes_ += bytes;
    return &sized_.emplace(key, Sized{texture, std::move(copy), frame_, bytes}).first->second;
}

// SDL blends a tinted or faded picture through its slowest, general copy
// (several times the cost of a plain blend): the tint is put into the
// pixels of a scratch picture instead, as SDL would apply it, and that is
// blended plainly.
void Renderer::drawTinted(const SDL_Surface* pixels, const SDL_Rect& at, SDL_Color tint) {
    const int w = pixels->w, h = pixels->h;
    if (!scratch_ || scratchWidth_ < w || scratchHeight_ < h) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratchWidth_ = std::max(w, scratchWidth_);
        scratchHeight_ = std::max(h, scratchHeight_);
        scratch_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     scratchWidth_, scratchHeight_);
        if (!scratch_) {
            scratchWidth_ = scratchHeight_ = 0;
            return;
        }
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect part{0, 0, w, h};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch_, &part, &out, &pitch) != 0) return;
    // Each channel through a table of its tinted values, as SDL works them
    // out: value * tint / 255.
    std::array<std::array<Uint32, 256>, 4> scaled;
    const Uint8 mods[4] = {tint.b, tint.g, tint.r, tint.a};
    for (int c = 0; c < 4; ++c)
        for (Uint32 v = 0; v < 256; ++v) scaled[c][v] = (v * mods[c] / 255) << (8 * c);
    const bool fadedOnly = tint.r == 255 && tint.g == 255 && tint.b == 255;
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out) + y * pitch);
        if (fadedOnly) {
            for (int x = 0; x < w; ++x) to[x] = (from[x] & 0xFFFFFF) | scaled[3][from[x] >> 24];
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const Uint32 p = from[x];
            to[x] = scaled[3][p >> 24] | scaled[2][p >> 16 & 0xFF] | scaled[1][p >> 8 & 0xFF] |
                    scaled[0][p & 0xFF];
        }
    }
    SDL_UnlockTexture(scratch_);
    SDL_RenderCopy(target_, scratch_, &part, &at);
}

void Renderer::dropUnusedSized() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (frame_ - it->second.lastFrame > kKeepSizedFrames) {
            SDL_DestroyTexture(it->second.texture);
            sizedBytes_ -= it->second.bytes;
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::drawImage(const DrawItem& item) {
    const auto* image = static_cast<const Image*>(item.source);
    Rect local = item.localRect;
    if (image->sprite().empty()) return drawSolid(quadOf(item, local), item.color);
    const Picture& found = picture(image->sprite());
    if (!found.texture) return;
    if (image->preserveAspect())
        local = fitted(local, static_cast<float>(found.w), static_cast<float>(found.h));
    drawTexture(found, quadOf(item, local), item.color, item.flipX, item.flipY);
}

void Renderer::drawSprite(const DrawItem& item) {
    const auto* sprite = static_cast<const SpriteRenderer*>(item.source);
    const Picture& found = picture(sprite->sprite());
    if (found.texture)
        drawTexture(found, quadOf(item, item.localRect), item.color, item.flipX, item.flipY);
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
    Picture label;
    label.texture = entry.texture;
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &label.w, &label.h);
    drawTexture(label, quadOf(item, local), Color::white().WithAlpha(item.color.a), false, false);
}

// Rows that are fully covering copied, the others blended.
void Renderer::drawBanded(const Picture& picture, const SDL_Rect& at) {
    int y = 0;
    auto copy = [&](int from, int to, SDL_BlendMode mode) {
        if (to <= from) return;
        const SDL_Rect src{0, from, picture.w, to - from};
        const SDL_Rect dst{at.x, at.y + from, picture.w, to - from};
        SDL_SetTextureBlendMode(picture.texture, mode);
        SDL_RenderCopy(target_, picture.texture, &src, &dst);
    };
    for (const auto& [first, end] : picture.opaqueRows) {
        copy(y, first, SDL_BLENDMODE_BLEND);
        copy(first, end, SDL_BLENDMODE_NONE);
        y = end;
    }
    copy(y, picture.h, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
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

// A quad that is still a rectangle on screen (the usual case) is copied: an
// upright one at the picture's own size as it is, at another size from a
// resized copy where the target draws in software; turned ones go through
// the renderer's filtered copy. A sheared one is drawn as two textured
// triangles.
void Renderer::drawTexture(const Picture& picture, const Quad& quad, Color color, bool flipX,
                           bool flipY) {
    SDL_Texture* texture = picture.texture;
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
        const bool vertical = flipY != mirrored;
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        // Upright: the bottom edge runs to the right (or, mirrored, to the left).
        const bool upright = std::fabs(u.y) <= 1e-3f * lu && std::fabs(v.x) <= 1e-3f * lv &&
                             (u.x > 0.0f) != mirrored && v.y < 0.0f;
        if (upright) {
            // Mirrored, it is the picture turned half round and flipped
            // vertically: flipped horizontally.
            const bool horizontal = flipX != mirrored;
            // Whole pixels, as the renderer's own copy places them.
            const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y),
                              static_cast<int>(dst.w), static_cast<int>(dst.h)};
            // One opaque colour, tinted: a fill of the same pixels.
            if (picture.uniform && tint.a == 255) {
                const SDL_Color c = picture.colour;
                SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(target_, static_cast<Uint8>(c.r * tint.r / 255),
                                       static_cast<Uint8>(c.g * tint.g / 255),
                                       static_cast<Uint8>(c.b * tint.b / 255), 255);
                SDL_RenderFillRect(target_, &at);
                return;
            }
            const bool native = at.w == picture.w && at.h == picture.h && !horizontal && !flipY;
            const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
            if (software_ && tinted && picture.pixels) {
                if (native) return drawTinted(picture.pixels, at, tint);
                if (const Sized* copy = sized(picture, at.w, at.h, horizontal, flipY))
                    return drawTinted(copy->pixels.get(), at, tint);
            }
            if (native) {
                if (!picture.opaqueRows.empty() && tint.a == 255) {
                    drawBanded(picture, at);
                    return;
                }
                const bool plain = picture.opaque && tint.a == 255;
                if (plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(target_, texture, nullptr, &at);
                if (plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                return;
            }
            if (software_) {
                if (const Sized* found = sized(picture, at.w, at.h, horizontal, flipY)) {
                    SDL_Texture* copy = found->texture;
                    SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
                    SDL_SetTextureAlphaMod(copy, tint.a);
                    // Resizing blends edge pixels with their neighbours: a
                    // resized opaque picture stays opaque.
                    SDL_SetTextureBlendMode(copy, picture.opaque && tint.a == 255
                                                      ? SDL_BLENDMODE_NONE
                                                      : SDL_BLENDMODE_BLEND);
                    SDL_RenderCopy(target_, copy, nullptr, &at);
                    return;
                }
            }
        }
        const double angle = std::atan2(u.y, u.x) * 180.0 / M_PI;
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (vertical ? SDL_FLIP_VERTICAL : 0);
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
