// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "navigation/pageswitcher.h"

#include <QApplication>
#include <QWidget>

PageSwitcher::PageSwitcher(QWidget *contents, QWidget *lesson, QWidget *courses)
    : m_contents(contents), m_lesson(lesson), m_courses(courses) {}

void PageSwitcher::ShowPage(QWidget *page) {
    if (page == m_contents) {
        show(m_contents);
        hide(m_courses);
        hide(m_lesson);
    } else if (page == m_courses) {
        hide(m_lesson);
        hide(m_contents);
        show(m_courses);
    } else if (page == m_lesson) {
        // Usually reached from the contents page, but any caller may come from the courses page.
        show(m_lesson);
        hide(m_contents);
        hide(m_courses);
    }
}

void PageSwitcher::show(QWidget *page) {
    page->setVisible(true);
}

void PageSwitcher::hide(QWidget *page) {
    // Qt leaves the focus on a control whose page is hidden, and keys would still reach it.
    // Handing the focus to the window first keeps typing out of pages nobody can see.
    QWidget *focus = QApplication::focusWidget();
    if (focus && page->isAncestorOf(focus))
        page->window()->setFocus(Qt::OtherFocusReason);
    page->setVisible(false);
}
