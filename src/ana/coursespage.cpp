// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibility.h"
#include "ana/action.h"
#include "ana/placement.h"
#include "ana/tform1.h"
#include "links/linktable.h"
#include "links/openlink.h"
#include "widgets/clicklabel.h"
#include "widgets/picture.h"
#include "widgets/textview.h"

#include <QPixmap>

namespace {

// The section a topic link belongs to. Every section has the same topic captions ("Dersler",
// "Örnekler", ...): a screen reader tells them apart by this.
QString sectionOf(std::string_view control) {
    for (const links::Section &section : links::sections())
        for (const links::Topic &topic : section.topics())
            if (topic.control == control)
                return tableText(section.title);
    return {};
}

} // namespace

void TForm1::createCoursesPage() {
    m_linkStyle = std::make_unique<const LabelStyle>(m_styles.linkFont(), m_styles.windowText, 13);
    // Bullets first, then titles, then topic links: in the first row a title's box reaches 2 px
    // into the link below it, and there the link must lie on top and take the click.
    // The page is hidden: what a screen reader is told about its controls is given quietly.
    const QPixmap bullet = Picture::forScale(":/bullet.bmp", devicePixelRatioF());
    for (const links::Bullet &b : links::bullets())
        accessibility::setQuietDescription(
            place(new Picture(bullet, Panel3), tableText(b.control), b.left, b.top),
            QStringLiteral("Madde işareti"));

    for (const links::LinkLabel &link : links::linkLabels()) {
        auto *label =
            place(new ClickLabel(tableText(link.caption),
                                 link.isTitle ? m_styles.verdana13Bold : *m_linkStyle, Panel3),
                  tableText(link.control), link.left, link.top, Qt::PointingHandCursor);
        label->setOpensLink(true);
        if (!link.isTitle)
            accessibility::setQuietDescription(label, sectionOf(link.control));
        const std::string &address = link.address;
        connect(label, &ClickArea::clicked, this,
                guarded([&address] { links::OpenLink(address); }));
    }

    // The announcement's lines at its font's own height.
    Memo2 = new TextView(m_linkStyle->font, 0, m_styles.pageColour, m_styles.navy,
                         TextView::Wrap::Words, TextView::VerticalBar::Never, Panel3);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(483, 17, 254, 160);
    Memo2->setReadOnly(true);
    // Read-only, the view keeps a caret the keys move, so that a screen reader reads it line by
    // line, word by word.
    Memo2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    accessibility::setQuietName(Memo2, QStringLiteral("Duyuru"));
    Memo2->setTextWhenShown(tableText(links::announcementText()));
}
