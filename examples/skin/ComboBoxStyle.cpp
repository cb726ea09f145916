/*
 * Adjusts two answers of the wrapped style for RUXCustomComboBox and passes the rest on.
 */
#include "ComboBoxStyle.h"

#include <Zintra/RUXCustomComboBox.h>

#include <QApplication>

#include <utility>

namespace {

constexpr int kControlHeight = 32;

} // namespace

void ComboBoxStyle::install()
{
    static bool installed = false;
    // exchange() returns the old value, false only once, so later calls do not wrap the style
    // again.
    if (!std::exchange(installed, true))
        QApplication::setStyle(new ComboBoxStyle(QApplication::style()));
}

QSize ComboBoxStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                      const QSize &contents, const QWidget *widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_ComboBox && qobject_cast<const RUXCustomComboBox *>(widget))
        return size.expandedTo({0, kControlHeight});
    return size;
}

int ComboBoxStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    // Zero asks for a list that drops down.
    if (hint == SH_ComboBox_Popup && qobject_cast<const RUXCustomComboBox *>(widget))
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
