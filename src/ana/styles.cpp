// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "ana/styles.h"

#include "platform/fontfamily.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

enum Face : unsigned { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// Asked for by name once; the family it resolves to (the font itself, or the desktop's
// stand-in) is then named directly, which spares a fallback search per variant.
QString resolvedFamily(const char *family) {
    const QString found = substituteFamily(family);
    return found.isEmpty() ? QString::fromLatin1(family) : found;
}

QFont font(const QString &family, int pixels, unsigned face = Regular) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(face & Bold);
    f.setItalic(face & Italic);
    f.setUnderline(face & Underline);
    // Labels are laid out as the desktop the layout was made on drew them: glyph after glyph,
    // without kerning or ligatures. It also spares shaping 160 labels at start-up.
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

void Styles::preloadFamilies() {
    ::preloadFamilies({"Verdana", "Arial"});
}

Styles::Styles() : Styles(resolvedFamily("Verdana"), resolvedFamily("Arial")) {}

Styles::Styles(const QString &verdana, const QString &arial)
    : pageColour(240, 240, 240), navy(0, 0, 128),
      windowText(QGuiApplication::palette().color(QPalette::WindowText)),
      verdana13(font(verdana, 13), windowText, 16),
      verdana13Bold(font(verdana, 13, Bold), windowText, 16),
      heading(font(verdana, 11, Bold | Italic | Underline), navy, 13),
      item(font(arial, 11), windowText, 14), m_verdana(verdana) {}

QFont Styles::linkFont() const {
    return font(m_verdana, 11);
}
