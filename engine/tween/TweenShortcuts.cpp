/*
 * Warns and returns a registered tween with an empty driver, which drives no value but still has
 * its duration.
 */
#include "engine/tween/TweenShortcuts.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"

namespace engine {

TweenerPtr TweenShortcuts::Nothing(const char* what, float duration) {
    Debug::LogWarning(std::string(what) + " has nothing to tween; the tween does nothing.");
    return Tweens::Create({}, duration);
}

}  // namespace engine
