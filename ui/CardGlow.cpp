/*
 * Starts endless tweens on the pictures given: a sequence of wait, fade in, fade out and flip for
 * the sparkle, and a steady turn for the rays.
 */
#include "ui/CardGlow.h"

#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"

void CardGlow::Start(engine::Image* sparkle, engine::Image* rays) {
    if (sparkle) {
        sparkle->SetAlpha(0);
        engine::Transform* t = sparkle->transform();
        engine::Tweens::NewSequence()
            .AppendInterval(0.5f)
            .Append(engine::DOFade(sparkle, 1, 0.5f))
            .Append(engine::DOFade(sparkle, 0, 0.5f))
            .AppendCallback([t] {
                // The flip comes while alpha is 0, so it is not seen; the next loop's flip undoes
                // it.
                const engine::Vector3 s = t->localScale();
                t->SetLocalScale({-s.x, -s.y, s.z});
            })
            .SetLoops(-1)
            .SetTarget(t);
    }
    if (rays) {
        engine::DOLocalRotate(rays->transform(), {0, 0, -360}, 4.5f,
                              engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    }
}
