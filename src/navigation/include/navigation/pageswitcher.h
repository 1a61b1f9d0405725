// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Decides which of the three page containers is visible. The visibility flags are the whole
// state: whichever page is visible is the current one.
class PageSwitcher final {
public:
    PageSwitcher(QWidget *contents, QWidget *lesson, QWidget *courses);

    // Afterwards `page` is visible and the other two are hidden. Never gives a text view the
    // keyboard focus, and takes it away (back to the window) from a page that is hidden.
    void ShowPage(QWidget *page);

private:
    void show(QWidget *page);
    void hide(QWidget *page);

    QWidget *m_contents;
    QWidget *m_lesson;
    QWidget *m_courses;
};
