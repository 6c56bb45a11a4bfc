/*
 * Turns a date and time into a bracketed stamp, leaving out the seconds.
 */
#include "frame/BuilderUtils.h"

#include "frame/StringUtil.h"

std::string BuilderUtils::ToName(const engine::DateTime& time) {
    return StringUtil::Format("[{0}-{1}-{2}_{3}h_{4}m]",
                              {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute()});
}
