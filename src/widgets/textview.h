#pragma once

#include <QPlainTextEdit>

// The borderless multi-line text view of the pages: it blends into the page (same colour, no
// frame), wraps long lines, lets Tab move the focus instead of typing it, and hides its
// selection while another control holds the focus.
class TextView final : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class Wrap { WordsThenAnywhere, Words };
    enum class VerticalBar { Always, Never };

    TextView(const QFont &font, QColor pageColour, QColor textColour, Wrap wrap, VerticalBar bar,
             QWidget *parent);

    // Where the character at `position` is drawn, in the viewport's coordinates, on its own
    // line (scrolled out of sight it lies above or below the viewport); empty past the end.
    QRect characterRect(int position) const;
    // The character drawn at `point` of the viewport, or -1 where none is.
    int characterAt(QPoint point) const;
};
