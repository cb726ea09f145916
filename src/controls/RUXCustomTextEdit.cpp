#include <Zintra/RUXCustomTextEdit.h>

#include "core/Language.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QFontInfo>
#include <QRegularExpression>

namespace {

QString sheetTemplate()
{
    constexpr int kGap = 34;
    return QStringList{QStringLiteral("RUXCustomTextEdit{color:%1;"),
                       QStringLiteral("background-color:%2;"), QStringLiteral("font-size: %3px;"),
                       QStringLiteral("font-family: %4;"),
                       QStringLiteral("border: %5px solid %6;}")}
        .join(QString(kGap, QLatin1Char(' ')));
}

/// A name such as "Courier [Adobe]" would make Qt reject the whole sheet unless it is quoted.
QString familyForSheet(QString family)
{
    static const QRegularExpression readable(QStringLiteral(R"(^([\w ,-]|"[^"\\]*"|'[^'\\]*')*$)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    if (readable.match(family).hasMatch())
        return family;
    family.remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    return QLatin1Char('"') + family.simplified() + QLatin1Char('"');
}

} // namespace

RUXCustomTextEdit::RUXCustomTextEdit(QWidget *parent)
    : RUXCustomTextEdit(QString(), parent)
{
}

RUXCustomTextEdit::RUXCustomTextEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
    , RUXCustomObject(this)
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
    cResetAllValue();
    refreshStyleSheet();
}

RUXCustomTextEdit::~RUXCustomTextEdit() = default;

void RUXCustomTextEdit::refreshStyleSheet()
{
    // A font sized in points has the pixel size -1, of which Qt would warn.
    const int fontSize = cFontSize() > 0 ? cFontSize() : QFontInfo(font()).pixelSize();
    const QString ownRules = sheetTemplate().arg(
        RUXCustom::color2String(cFontColor()), RUXCustom::color2String(cBackgroundColor().color()),
        QString::number(fontSize), familyForSheet(cFontFamily()), QString::number(cBorderWidth()),
        RUXCustom::brush2String(cBorderColor()));
    setStyleSheet(ownRules + RUXCustom::styleSheet(RUXCustom::CustomScrollBar));
}

void RUXCustomTextEdit::cNotifyUpdateValue(const QString & /*name*/, const QString & /*value*/,
                                           RUXCustom::ItemStatus /*status*/)
{
    refreshStyleSheet();
}

void RUXCustomTextEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && RUXCustom::languageFontChanged())
        refreshStyleSheet();
    QTextEdit::changeEvent(event);
}

void RUXCustomTextEdit::customEvent(QEvent *event)
{
    if (event->type() == RUXChangeSkinEvent::EventType)
        refreshStyleSheet();
}

void RUXCustomTextEdit::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    QTextEdit::keyPressEvent(event);
}
