#pragma once

#include "ana/styles.h"
#include "navigation/pageswitcher.h"
#include "platform/outergeometry.h"

#include <QWidget>
#include <memory>

class ClickLabel;
class FrameExtentsRequest;
class FrameWatch;
class QTimer;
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

    void ShowPage(QWidget *page);
    void OpenLesson(int n);

    void FormShow();
    void Image12Click();
    void Image6Click();
    void Label1Click();
    void Label54Click();
    void Label55Click();

signals:
    // The first frame is on the screen: what is not needed to draw it can be done now.
    void firstFrameShown();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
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
    void watchFrame();
    void showHeldBack();
    void placeInFrame(const QMargins &frame);
    void followFrame(const QMargins &frame);
    void checkPlacement();

    // First, so the window manager works out the frame while the fonts are being loaded.
    std::unique_ptr<FrameExtentsRequest> m_frameExtents;
    // The manager may also answer after the wait, start later, or be replaced.
    std::unique_ptr<FrameWatch> m_frameWatch;
    OuterPlacement m_placement;
    std::optional<QMargins> m_announcedFrame;
    QTimer *m_showLimit = nullptr;
    bool m_showHeld = false;
    bool m_showHeldOnce = false;
    QTimer *m_frameSettled = nullptr;
    QTimer *m_placementCheck = nullptr;
    int m_placementRetries = 0;
    const Styles m_styles;
    std::unique_ptr<const LabelStyle> m_linkStyle;
    std::unique_ptr<lessons::LessonViewText> m_lessonText;
    bool m_formShown = false;
    bool m_decorationsFitted = false;
    bool m_firstFrameQueued = false;
    bool m_controlsCreated = false;
    bool m_hiddenPagesCreated = false;

    Picture *Image12 = nullptr;
    Picture *Image6 = nullptr;
    Picture *Image11 = nullptr;
    Picture *Image10 = nullptr;
    ClickLabel *Label1 = nullptr;
    ClickLabel *Label54 = nullptr;
    ClickLabel *Label55 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;
    TextView *Memo1 = nullptr;
    TextView *Memo2 = nullptr;

    PageSwitcher m_pages;
};
