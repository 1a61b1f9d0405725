// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "accessibility/accessibility.h"
#include "ana/action.h"
#include "ana/placement.h"
#include "ana/tform1.h"
#include "lessons/catalogue.h"
#include "widgets/clicklabel.h"

#include <algorithm>
#include <vector>

void TForm1::createContentsPage() {
    // Where two titles share a pixel row the one created later lies on top, and the layout
    // makes them in the order of their control names' numbers.
    std::vector<const lessons::LessonTitle *> titles;
    for (const lessons::LessonTitle &title : lessons::lessonCatalogue())
        titles.push_back(&title);
    std::ranges::sort(titles, {}, &lessons::LessonTitle::label);

    for (const lessons::LessonTitle *title : titles) {
        const auto &style =
            title->style == lessons::TitleStyle::Heading ? m_styles.heading : m_styles.item;
        const QString caption = tableText(title->caption);
        // Without a pointer of its own a title shows the page's arrow ("Döngüler" does).
        const auto pointer =
            title->handCursor ? std::optional(Qt::PointingHandCursor) : std::nullopt;
        auto *label =
            place(new ClickLabel(caption, style, Panel1),
                  QStringLiteral("Label%1").arg(title->label), title->left, title->top, pointer);
        const int lesson = title->lesson;
        connect(label, &ClickArea::clicked, this, guarded([this, lesson] { OpenLesson(lesson); }));
    }
    // The page the program starts on is named to a screen reader as every later one is.
    accessibility::announceAtStart(Panel1);
}
