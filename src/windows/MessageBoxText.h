#pragma once

#include <Zintra/RUXCustomLabel.h>

#include <QScrollArea>

/// Parts the lines of a CMessageBoxLabel.
inline const QString kMessageLineBreak = QStringLiteral("\r\n");

/// A label that paints its lines a fixed distance apart. With external links on, it paints as any
/// label does, so that they show.
class CMessageBoxLabel : public RUXCustomLabel
{
public:
    /// What a label adds to the width of its widest line.
    static constexpr int kPadding = 8;

    CMessageBoxLabel(int lineHeight, QWidget *parent);

    void setTextColorKey(const QString &key) { m_textColorKey = key; }

    /// Fixes the size to that of the lines, but to the height of two at least.
    void adjustLabelSize();
    /// After adjustLabelSize(): breaks a wider text into lines, and becomes at least that wide.
    void wrapLabelText(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList lines() const;

    const int m_lineHeight;
    QString m_textColorKey;
};

/// Scrolls a CMessageBoxLabel that has more lines than there is room for.
class CMessageBoxScrollText : public QScrollArea
{
public:
    CMessageBoxScrollText(int lineHeight, QWidget *parent);

    CMessageBoxLabel *label() const { return m_label; }

private:
    CMessageBoxLabel *const m_label;
};
