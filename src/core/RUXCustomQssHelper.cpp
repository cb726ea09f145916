/*
 * Holds the settings that a widget styled by Qt style sheets needs beyond its sheet: a selector,
 * user data and whether its font family is its own. They live in the data object behind
 * m_helperData, for which RUXCustomObject supplies a larger type through the second constructor. A
 * language change reaches the widget only while it has no font family of its own.
 */
#include <Zintra/RUXCustomQssHelper.h>

#include "core/Language.h"
#include "core/MixinData.h"
#include "core/StyleDatabase.h"

#include <Zintra/RUXCustom.h>

#include <QStyle>
#include <QWidget>

using namespace RUXCustom;

bool RUXCustomQssHelperData::takesNewLanguageFont() const
{
    // Both cLanguageChange() methods use the widget unchecked after a true result, so the null
    // test has to stay here.
    return widget && languageFontChanged() && !hasFlag(ParamPrivateFontFamily);
}

RUXCustomQssHelper::RUXCustomQssHelper(QWidget *widget)
    : RUXCustomQssHelper(new RUXCustomQssHelperData(widget))
{
}

RUXCustomQssHelper::RUXCustomQssHelper(RUXCustomQssHelperData *data)
    : m_helperData(data)
{
}

RUXCustomQssHelper::~RUXCustomQssHelper() = default;

void RUXCustomQssHelper::cSetStyleSelector(CommonStyleSelector selector)
{
    cSetStyleSelector(commonStyleSelector(selector));
}

void RUXCustomQssHelper::cSetStyleSelector(const QString &selector)
{
    m_helperData->selector = selector;
}

QString RUXCustomQssHelper::cStyleSelector() const
{
    return m_helperData->selector;
}

void RUXCustomQssHelper::cSetUserData(const QVariant &value)
{
    m_helperData->userData = value;
}

QVariant RUXCustomQssHelper::cUserData() const
{
    return m_helperData->userData;
}

QString RUXCustomQssHelper::cLanguageString() const
{
    const StyleDatabase *database = existingStyleDatabase();
    // Without a style database there is no current language, which gives a null string.
    return database ? languageString(database->language) : QString();
}

void RUXCustomQssHelper::cSetPrivateFontFamily(const QString &family)
{
    // Set before the early return, so that a widget without a style sheet also keeps its font when
    // the language changes.
    m_helperData->setFlags(ParamPrivateFontFamily);

    QWidget *widget = m_helperData->widget;
    StyleDatabase *database = existingStyleDatabase();
    if (!widget || !database || widget->styleSheet().isEmpty())
        return;

    QString sheet = widget->styleSheet();
    for (const Language language : {Zh_cn, En_us}) {
        // The sheet may name the family of either language. An empty family has to be skipped,
        // because an empty search text matches between all characters.
        if (const QString &stored = database->fontFamilies[language]; !stored.isEmpty())
            sheet.replace(stored, family);
    }
    widget->setStyleSheet(sheet);
}

void RUXCustomQssHelper::cLanguageChange()
{
    if (!m_helperData->takesNewLanguageFont())
        return;
    QWidget *widget = m_helperData->widget;
    // Polishing anew after unpolishing makes the style apply its rules, and with them the font,
    // again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void RUXCustomQssHelper::cRespondHotKey(QKeyEvent *event)
{
    activeHotKey(event);
}

void RUXCustomQssHelper::cSetShadowEnable(bool /*enable*/, QWidget * /*widget*/) {}

void RUXCustomQssHelper::cSetShadowBulrRadius(float /*radius*/) {}

void RUXCustomQssHelper::cSetShadowColor(const QColor & /*color*/) {}

void RUXCustomQssHelper::cSetShadowOffset(const QPointF & /*offset*/) {}

bool RUXCustomQssHelper::cShadowEnable() const
{
    return false;
}

float RUXCustomQssHelper::cShadowBulrRadius() const
{
    return 0;
}

QColor RUXCustomQssHelper::cShadowColor() const
{
    return {};
}

QPointF RUXCustomQssHelper::cShadowOffset() const
{
    return {};
}
