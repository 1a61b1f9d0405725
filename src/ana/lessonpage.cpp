// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibility.h"
#include "ana/placement.h"
#include "ana/tform1.h"
#include "lessons/capacity.h"
#include "lessons/catalogue.h"
#include "lessons/lessonfile.h"
#include "lessons/lessonpath.h"
#include "lessons/lessonview.h"
#include "widgets/textview.h"

#include <QAccessible>
#include <QScrollBar>

void TForm1::createLessonPage() {
    // The lesson's lines at the layout's line height of its font, on every font engine.
    Memo1 = new TextView(m_styles.verdana13.font, m_styles.verdana13.lineHeight,
                         m_styles.pageColour, m_styles.windowText,
                         TextView::Wrap::WordsThenAnywhere, TextView::VerticalBar::Always, Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, 793, 441);
    // Unnamed, a screen reader reviews the bar as nothing more than "scroll bar".
    accessibility::setQuietName(Memo1->verticalScrollBar(), QStringLiteral("Ders metni"));
    m_lessonText = std::make_unique<lessons::LessonViewText>(*Memo1);
}

void TForm1::OpenLesson(int n) {
    createHiddenPages();
    // Any failure throws before the view or the page is touched.
    const std::string text = lessons::readLessonFile(lessons::LessonPath(n));
    const bool replace = !m_lessonText->holds(text);
    if (replace && !lessons::fitsView(text))
        throw lessons::exceedsCapacity();
    // A screen reader hears of every change to the view's text and name, and looks at the view
    // then: were it still hidden, the reader would keep it as not visible. So with one listening
    // the page is shown first; without one the text is given to the hidden view, which is
    // cheaper: nothing on the screen is laid out anew twice.
    const bool listened = QAccessible::isActive();
    if (listened)
        m_pages.ShowPage(Panel2);
    // A text the view holds already is left as it is, and so is the reader's place in it.
    if (replace)
        m_lessonText->replace(text);
    if (const lessons::LessonTitle *title = lessons::lessonTitle(n)) {
        const QString caption = tableText(title->caption);
        Panel2->setAccessibleName(caption);
        Memo1->setAccessibleName(caption);
    }
    if (!listened)
        m_pages.ShowPage(Panel2);
    accessibility::announcePage(Panel2);
}
