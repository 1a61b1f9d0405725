// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "ana/styles.h"
#include "navigation/pageswitcher.h"
#include "platform/windowplacement.h"

#include <QWidget>
#include <memory>

class ClickLabel;
class Picture;
class TextView;
namespace lessons {
class LessonViewText;
}

// The reader's one window: header, separators, footer and the three pages, built from the
// layout tables. It owns every control; the handlers are named after their controls.
class TForm1 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void setVisible(bool visible) override;

    // Makes `page` (Panel1, Panel2 or Panel3) the one page showing.
    void ShowPage(QWidget *page);
    // Reads dersler/<n>.txt into the lesson view and shows the lesson page.
    void OpenLesson(int n);

    // The first show: the whole window, frame included, at the screen's top-left corner.
    void FormShow();
    void Image12Click(); // the logo: the courses page
    void Image6Click();  // the banner: the contents page
    void Label1Click();  // the credit line: the courses page
    void Label54Click(); // "İÇİNDEKİLER": the contents page
    void Label55Click(); // "CIKIŞ": closes the window, which ends the program

signals:
    // The first frame is on the screen: what is not needed to draw it can be done now.
    void firstFrameShown();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createHeader();
    void createFooter();
    QWidget *createPage(const char *name, const QString &title);
    void createContentsPage();
    void createLessonPage();
    void createCoursesPage();
    void createControls();
    void createHiddenPages();
    QWidget *textViewOfVisiblePage() const;

    // First, so the window manager works out the frame while the fonts are being loaded.
    WindowPlacement m_placement;
    // Made before the controls, which copy what they draw with.
    const Styles m_styles;
    std::unique_ptr<const LabelStyle> m_linkStyle;
    std::unique_ptr<lessons::LessonViewText> m_lessonText;
    bool m_formShown = false;
    bool m_firstFrameQueued = false;
    bool m_controlsCreated = false;
    bool m_hiddenPagesCreated = false;

    Picture *Image12 = nullptr;    // the logo
    Picture *Image6 = nullptr;     // the banner
    Picture *Image11 = nullptr;    // the upper separator line
    Picture *Image10 = nullptr;    // the lower separator line
    ClickLabel *Label1 = nullptr;  // the footer's credit line
    ClickLabel *Label54 = nullptr; // the footer's "İÇİNDEKİLER"
    ClickLabel *Label55 = nullptr; // the footer's "CIKIŞ"
    QWidget *Panel1 = nullptr;     // the contents page: the 107 lesson titles
    QWidget *Panel2 = nullptr;     // the lesson page
    QWidget *Panel3 = nullptr;     // the courses page
    TextView *Memo1 = nullptr;     // the lesson page's text view
    TextView *Memo2 = nullptr;     // the courses page's announcement box

    PageSwitcher m_pages;
};
