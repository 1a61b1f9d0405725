// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "ana/tform1.h"

#include "accessibility/accessibility.h"
#include "ana/action.h"
#include "ana/framelayout.h"
#include "ana/placement.h"
#include "lessons/lessonview.h"
#include "widgets/clicklabel.h"
#include "widgets/picture.h"
#include "widgets/textview.h"

#include <QFocusEvent>
#include <QPixmap>
#include <QTimer>

namespace {

using framelayout::LayoutClientSize;
using framelayout::OuterGeometry;
using framelayout::PageRect;

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_placement(this, OuterGeometry, LayoutClientSize),
      Panel1(createPage("Panel1", QStringLiteral("İçindekiler"))),
      Panel2(createPage("Panel2", QStringLiteral("Ders"))),
      Panel3(createPage("Panel3", QStringLiteral("Kurslar"))), m_pages(Panel1, Panel2, Panel3) {
    accessibility::setApplicationWindow(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tolvarin Offline Javascript Dersler"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // The window itself takes the focus that leaves a hidden page; only Tab may bring it here.
    setFocusPolicy(Qt::TabFocus);
    Panel1->show();
    connect(this, &TForm1::firstFrameShown, this, guarded([this] { createHiddenPages(); }));
}

void TForm1::setVisible(bool visible) {
    if (m_placement.holdsBack(visible))
        return;
    QWidget::setVisible(visible);
    // Shown, the window has its geometry and has asked to be mapped, and nothing has been drawn
    // yet: nothing is until the event loop runs again. Making the controls now lets the window
    // manager frame and map the window meanwhile; the first frame has all of them.
    if (visible)
        createControls();
}

void TForm1::createControls() {
    if (m_controlsCreated)
        return;
    m_controlsCreated = true;
    createHeader();
    createFooter();
    createContentsPage();
}

void TForm1::createHiddenPages() {
    // The lesson and courses pages are hidden at start, so they are made just after the first
    // frame is on the screen rather than before it: the window comes up sooner, and no click
    // can reach them earlier. Anything that needs them earlier makes them on the spot.
    if (m_hiddenPagesCreated)
        return;
    m_hiddenPagesCreated = true;
    createControls();
    createLessonPage();
    createCoursesPage();
}

void TForm1::paintEvent(QPaintEvent *event) {
    // The window paints first, its controls after it in the same pass; a zero timer fires once
    // the whole frame has been handed to the screen.
    if (!m_firstFrameQueued) {
        m_firstFrameQueued = true;
        QTimer::singleShot(0, this, &TForm1::firstFrameShown);
    }
    QWidget::paintEvent(event);
}

TForm1::~TForm1() = default;

void TForm1::createHeader() {
    const qreal ratio = devicePixelRatioF();
    auto picture = [this, ratio](const framelayout::HeaderPicture &p,
                                 std::optional<Qt::CursorShape> pointer = {}) {
        auto *control = place(new Picture(Picture::forScale(p.resource, ratio), this), p.name,
                              p.left, p.top, pointer);
        if (!p.size.isEmpty())
            control->resize(p.size);
        return control;
    };
    Image12 = picture(framelayout::Logo, Qt::PointingHandCursor);
    connect(Image12, &ClickArea::clicked, this, guarded([this] { Image12Click(); }));
    // Named by where they lead, for a screen reader; the pictures themselves are described.
    Image12->setAccessibleName(QStringLiteral("Kurslar"));
    Image12->setAccessibleDescription(QStringLiteral("Tolvarin logosu"));

    // The banner acts on a click but keeps the ordinary arrow.
    Image6 = picture(framelayout::Banner);
    connect(Image6, &ClickArea::clicked, this, guarded([this] { Image6Click(); }));
    Image6->setAccessibleName(QStringLiteral("İçindekiler"));
    Image6->setAccessibleDescription(QStringLiteral("Offline PHP dersleri"));

    Image11 = picture(framelayout::TopLine);
    Image10 = picture(framelayout::BottomLine);
    for (Picture *line : {Image11, Image10})
        line->setAccessibleDescription(QStringLiteral("Ayırıcı çizgi"));
}

void TForm1::createFooter() {
    auto label = [this](const framelayout::FooterText &t) {
        const LabelStyle &style =
            t.face == framelayout::FooterFace::Bold ? m_styles.verdana13Bold : m_styles.verdana13;
        return place(new ClickLabel(QStringView(t.text).toString(), style, this), t.name, t.left,
                     t.top, Qt::PointingHandCursor);
    };
    Label1 = label(framelayout::CreditLine);
    Label54 = label(framelayout::ContentsCommand);
    Label55 = label(framelayout::ExitCommand);
    connect(Label1, &ClickArea::clicked, this, guarded([this] { Label1Click(); }));
    connect(Label54, &ClickArea::clicked, this, guarded([this] { Label54Click(); }));
    connect(Label55, &ClickArea::clicked, this, guarded([this] { Label55Click(); }));
}

QWidget *TForm1::createPage(const char *name, const QString &title) {
    auto *page = new QWidget(this);
    page->setObjectName(QString::fromLatin1(name));
    // What a screen reader calls the page when it comes up.
    page->setAccessibleName(title);
    page->setGeometry(PageRect);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, m_styles.pageColour);
    page->setPalette(pal);
    page->setAutoFillBackground(true);
    page->hide();
    return page;
}

void TForm1::ShowPage(QWidget *page) {
    createHiddenPages();
    m_pages.ShowPage(page);
    accessibility::announcePage(page);
}

void TForm1::FormShow() {
    m_placement.place();
}

void TForm1::Image12Click() {
    ShowPage(Panel3);
}
void TForm1::Image6Click() {
    ShowPage(Panel1);
}
void TForm1::Label1Click() {
    ShowPage(Panel3);
}
void TForm1::Label54Click() {
    ShowPage(Panel1);
}
void TForm1::Label55Click() {
    close();
}

void TForm1::showEvent(QShowEvent *event) {
    // Sent after the native window exists and before it is mapped: the last moment at which
    // the outer geometry can be set without the user seeing the laid-out size first.
    if (!m_formShown && !event->spontaneous()) {
        m_formShown = true;
        FormShow();
    }
    QWidget::showEvent(event);
}

QWidget *TForm1::textViewOfVisiblePage() const {
    // Before the hidden pages exist only the contents page can be visible.
    if (Panel2->isVisible())
        return Memo1;
    if (Panel3->isVisible())
        return Memo2;
    return nullptr;
}

void TForm1::focusInEvent(QFocusEvent *event) {
    // Coming back to the window: Qt has already given the focus back to a text view that held
    // it. It lands here when none did, and then the visible page's text view gets it.
    if (event->reason() == Qt::ActiveWindowFocusReason)
        if (QWidget *view = textViewOfVisiblePage())
            view->setFocus(Qt::ActiveWindowFocusReason);
    QWidget::focusInEvent(event);
}

bool TForm1::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab lead to the visible page's text view, and nowhere else.
    if (QWidget *view = textViewOfVisiblePage())
        view->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
