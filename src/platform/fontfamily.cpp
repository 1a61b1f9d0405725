// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/fontfamily.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <map>
#include <utility>

namespace {

using Substitutes = std::map<std::string, QString>;

std::future<Substitutes> &preloaded() {
    // Destroyed at exit, after waiting for the thread if it should still run.
    static std::future<Substitutes> substitutes;
    return substitutes;
}

QString lookUp(const char *family) {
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

} // namespace

void preloadFamilies(std::vector<std::string> families) {
    if (preloaded().valid())
        return;
    preloaded() = std::async(std::launch::async, [families = std::move(families)] {
        Substitutes substitutes;
        for (const std::string &family : families)
            substitutes.emplace(family, lookUp(family.c_str()));
        return substitutes;
    });
}

QString substituteFamily(const char *family) {
    static const Substitutes substitutes = preloaded().valid() ? preloaded().get() : Substitutes{};
    if (const auto found = substitutes.find(family); found != substitutes.end())
        return found->second;
    return lookUp(family);
}
