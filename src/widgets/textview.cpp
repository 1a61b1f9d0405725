#include "widgets/textview.h"

#include <QScrollBar>

TextView::TextView(const QFont &font, QColor pageColour, QColor textColour, Wrap wrap,
                   VerticalBar bar, QWidget *parent)
    : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setFont(font);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(wrap == Wrap::WordsThenAnywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                    : QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, pageColour);
        pal.setColor(group, QPalette::Window, pageColour);
        pal.setColor(group, QPalette::Text, textColour);
    }
    // Unfocused, the selection is drawn like plain text: invisible, as the reader expects.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pageColour);
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, textColour);
    setPalette(pal);

    if (bar == VerticalBar::Always) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // A bar that is always there but has nothing to scroll is shown inactive.
        QScrollBar *scrollBar = verticalScrollBar();
        auto updateEnabled = [scrollBar](int min, int max) { scrollBar->setEnabled(max > min); };
        connect(scrollBar, &QScrollBar::rangeChanged, scrollBar, updateEnabled);
        updateEnabled(scrollBar->minimum(), scrollBar->maximum());
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}
