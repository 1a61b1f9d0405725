#include "platform/fontfamily.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace {

std::future<void> &configurationLoaded() {
    // Destroyed at exit, after waiting for the thread if it should still run.
    static std::future<void> loaded;
    return loaded;
}

} // namespace

void preloadFontConfiguration() {
    if (!configurationLoaded().valid())
        configurationLoaded() = std::async(std::launch::async, [] { FcInit(); });
}

QString substituteFamily(const char *family) {
    if (configurationLoaded().valid())
        configurationLoaded().wait();
    // One match through the configuration's aliases. Qt would find the same face by sorting
    // every installed font against the name, once per variant asked for: far slower at start-up.
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(family));
    if (!pattern)
        return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    QString found;
    FcChar8 *name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        found = QString::fromUtf8(reinterpret_cast<const char *>(name));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}
