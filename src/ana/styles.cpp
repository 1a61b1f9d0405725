#include "ana/styles.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

enum Face : unsigned { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont font(const char *family, int pixels, unsigned face = Regular) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(face & Bold);
    f.setItalic(face & Italic);
    f.setUnderline(face & Underline);
    return f;
}

} // namespace

Styles::Styles()
    : pageColour(240, 240, 240), navy(0, 0, 128),
      windowText(QGuiApplication::palette().color(QPalette::WindowText)),
      footer(font("Verdana", 13), windowText, 16),
      footerBold(font("Verdana", 13, Bold), windowText, 16),
      heading(font("Verdana", 11, Bold | Italic | Underline), navy, 13),
      item(font("Arial", 11), windowText, 14), link(font("Verdana", 11), windowText, 13) {}
