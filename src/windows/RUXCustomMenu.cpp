/*
 * Paints a QMenu from the attribute values kept by RUXCustomObject, and leaves the painting to
 * QMenu once a style sheet is set. The setters store colours and images per item status under
 * kMenuItemQualifier. The font is read from the same store, just before the menu shows and again
 * at each paint. paintEvent draws background and border for the whole menu, then sends each action
 * in the exposed area through drawActionItem to paintMenuItem.
 */
#include <Zintra/RUXCustomMenu.h>

#include "core/AttributeNames.h"
#include "core/Fonts.h"
#include "windows/MenuItemPainter.h"
#include "windows/MenuStyle.h"

#include <Zintra/RUXCustom.h>

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

RUXCustomMenu::RUXCustomMenu(QWidget *parent)
    : RUXCustomMenu(QString(), parent)
{
}

RUXCustomMenu::RUXCustomMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
    , RUXCustomObject(this)
    , m_style(new CMenuStyle)
{
    // QWidget::setStyle does not take ownership, so the style remains this class's to dispose of;
    // the destructor does that by making it a child.
    setStyle(m_style);
    cSetClassName(QLatin1String(staticMetaObject.className()));
    // Left to the first paint, the font would resize a menu that has already been placed.
    connect(this, &QMenu::aboutToShow, this, &RUXCustomMenu::applyItemFont);
}

RUXCustomMenu::~RUXCustomMenu()
{
    // Under a style sheet the menu's children use its style too. The last child is deleted last.
    m_style->setParent(this);
}

void RUXCustomMenu::cSetItemBackgroundColor(const QColor &color, RUXCustom::ItemStatus status)
{
    // Attributes are text, so the colour is stored by name: QColor(255, 0, 0) becomes "#ff0000".
    cSetAttributeValue(Attribute::kBackgroundColor, color.name(), status, kMenuItemQualifier);
}

void RUXCustomMenu::cSetItemBackgroundImage(const QString &path, RUXCustom::ItemStatus status)
{
    cSetAttributeValue(Attribute::kBackgroundImage, path, status, kMenuItemQualifier);
}

void RUXCustomMenu::cSetItemFontColor(const QColor &color, RUXCustom::ItemStatus status)
{
    cSetAttributeValue(Attribute::kFontColor, color.name(), status, kMenuItemQualifier);
}

void RUXCustomMenu::applyItemFont()
{
    // A style sheet decides the font itself, just as it takes over the painting in paintEvent.
    if (!styleSheet().isEmpty())
        return;
    const auto value = [this](const QString &name) {
        return cAttributeValue(name, RUXCustom::Normal, kMenuItemQualifier);
    };
    const QString family = value(Attribute::kFontFamily);
    // With no family of its own the menu uses the global one. A size that is missing or not a
    // whole number reaches pixelFont as 0.
    setFont(pixelFont(family.isEmpty() ? RUXCustom::globalFontFamily() : family,
                      value(Attribute::kFontSize).toInt()));
}

void RUXCustomMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QMenu::changeEvent(event);
}

void RUXCustomMenu::customEvent(QEvent *event)
{
    cCustomEvent(event);
}

void RUXCustomMenu::paintEvent(QPaintEvent *event)
{
    if (!styleSheet().isEmpty()) {
        QMenu::paintEvent(event);
        return;
    }
    // Attributes may have changed since aboutToShow, so the font is brought up to date before
    // anything is drawn.
    applyItemFont();

    QPainter painter(this);
    cDrawBackground(&painter, rect());
    cDrawBorder(&painter, rect());

    const QList<QAction *> items = actions();
    for (QAction *action : items) {
        const QRect area = actionGeometry(action);
        if (!area.intersects(event->rect()))
            continue;
        // Replaces the clip of the previous item, so no item can paint over its neighbours.
        painter.setClipRect(area);
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        // Set after initStyleOption, which starts from the rectangle of the whole menu.
        option.rect = area;
        drawActionItem(&option, &painter);
    }
}

void RUXCustomMenu::resizeEvent(QResizeEvent *event)
{
    cResizeEvent();
    QMenu::resizeEvent(event);
}

void RUXCustomMenu::drawActionItem(QStyleOptionMenuItem *option, QPainter *painter)
{
    paintMenuItem(*this, *option, painter);
}
