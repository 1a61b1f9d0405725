// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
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

    // Lines `lineHeight` pixels apart (or at the font's own height where that is taller; 0: at
    // the font's own height always).
    TextView(const QFont &font, int lineHeight, QColor pageColour, QColor textColour, Wrap wrap,
             VerticalBar bar, QWidget *parent);

    // The text the view takes when it is first shown, for a view made while its page is hidden.
    void setTextWhenShown(const QString &text);

    // Where the character at `position` is drawn, in the viewport's coordinates, on its own
    // line (scrolled out of sight it lies above or below the viewport); empty past the end.
    QRect characterRect(int position) const;
    // The character drawn at `point` of the viewport, or -1 where none is.
    int characterAt(QPoint point) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // What changes while the view is hidden waits until it is shown: a screen reader hears of
    // every change, looks at the view then and keeps what it saw, a view that is not visible.
    void updateBarEnabled();

    QString m_textWhenShown;
    bool m_barAlways = false;
};
