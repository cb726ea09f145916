#pragma once

#include <QProxyStyle>

/// The two things about a RUXCustomComboBox that only a Qt style can say: that it is as high as the
/// skin's other controls, and that its list drops down. Some styles lay the list over the box.
class ComboBoxStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    /// Wraps the application's style, the first time that it is called.
    static void install();

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
};
