/*
 * Measures, wraps and paints text whose lines lie a fixed distance apart, and puts it in a scroll
 * area. The line breaks are kept in the label's own text, which is split afresh for measuring and
 * for painting. Wrapping relies on the width that measuring has fixed, so adjustLabelSize() comes
 * before wrapLabelText().
 */
#include "windows/MessageBoxText.h"

#include "core/ColorKeys.h"
#include "core/Saturation.h"
#include "windows/LineWrapping.h"

#include <Zintra/RUXCustom.h>

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kMinLineCount = 2;

} // namespace

CMessageBoxLabel::CMessageBoxLabel(int lineHeight, QWidget *parent)
    : RUXCustomLabel(parent)
    , m_lineHeight(lineHeight)
{
}

// Empty parts are skipped, so the break that wrapLabelText() puts at the end adds no line; an
// empty text has no lines.
QStringList CMessageBoxLabel::lines() const
{
    return text().split(kMessageLineBreak, Qt::SkipEmptyParts);
}

void CMessageBoxLabel::adjustLabelSize()
{
    const QStringList allLines = lines();
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString &line : allLines)
        widest = std::max(widest, metrics.boundingRect(line).width() + kPadding);
    // One line of height 18 still gets 18 * 2 - 1 = 35 pixels.
    setFixedSize(boundedPixels(widest),
                 boundedPixels(m_lineHeight * std::max(allLines.size(), kMinLineCount) - 1));
}

void CMessageBoxLabel::wrapLabelText(int width)
{
    if (this->width() > width && !text().contains(kMessageLineBreak)) {
        // The padding is taken off here because adjustLabelSize() adds it again to the widest
        // line. The break at the end marks the text as wrapped, so a second call does not wrap it
        // again.
        setText(wrapAnywhere(text(), fontMetrics(), width - kPadding).join(kMessageLineBreak)
                + kMessageLineBreak);
        adjustLabelSize();
    }
    setFixedWidth(std::max(width, this->width()));
}

void CMessageBoxLabel::paintEvent(QPaintEvent *event)
{
    if (openExternalLinks()) {
        RUXCustomLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(event->rect(), RUXCustom::getDataBaseColor(ColorKey::kMessageBackground));

    QPalette colors;
    // An unknown color leaves the palette's default text color.
    if (const QColor color = RUXCustom::string2Color(m_textColorKey); color.isValid())
        colors.setColor(QPalette::WindowText, color);
    const auto draw = [&](const QRect &area, const QString &line) {
        style()->drawItemText(&painter, area, int(alignment()), colors, isEnabled(), line,
                              QPalette::WindowText);
    };

    const QStringList allLines = lines();
    // A single line is drawn over the whole label, so that the alignment can center it in the
    // height of two.
    if (allLines.size() < kMinLineCount) {
        draw(rect(), allLines.value(0));
        return;
    }
    const int last = std::min(event->rect().bottom() / m_lineHeight, allLines.size() - 1);
    for (int index = event->rect().top() / m_lineHeight; index <= last; ++index)
        draw({0, index * m_lineHeight, width(), m_lineHeight}, allLines[index]);
}

CMessageBoxScrollText::CMessageBoxScrollText(int lineHeight, QWidget *parent)
    : QScrollArea(parent)
    , m_label(new CMessageBoxLabel(lineHeight, this))
{
    setObjectName(QStringLiteral("MessageBoxScrollText"));
    setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomScrollBar));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area takes ownership of the label and leaves its size alone, as the label fixes
    // that itself.
    setWidget(m_label);
}
