#include "windows/MenuItemPainter.h"

#include "core/ButtonText.h"
#include "core/SkinImage.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomMenu.h>

#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

using namespace RUXCustom;

namespace {

const QString kArrowImage = QStringLiteral("ArrowImage");
const QString kCheckImage = QStringLiteral("CheckImage");
const QString kHoverLineColor = QStringLiteral("HoverLineColor");
const QString kSeparatorColor = QStringLiteral("SeparatorColor");

constexpr int kMinIconColumnWidth = 12;
constexpr int kMarkRightMargin = 6;
/// Around the text, between the icon column and the shortcut column.
constexpr QMargins kTextMargins(3, 2, 14, 2);

struct ItemLayout
{
    QRect background;
    QLine hoverLine;
    QLine separator;
    QRect iconColumn;
    QRect text;
    QRect shortcut;
    QRect mark; ///< The check mark, or the arrow of a sub-menu.
};

ItemLayout layOutItem(const QStyleOptionMenuItem &item)
{
    const QRect &area = item.rect;
    const auto visual = [&](const QRect &rect) {
        return QStyle::visualRect(item.direction, area, rect);
    };
    const int iconWidth = std::max(item.maxIconWidth, kMinIconColumnWidth);
    const QRect text = area.adjusted(iconWidth, 0, -item.tabWidth, 0) - kTextMargins;
    const int half = area.height() / 2;
    const int separatorRow = area.top() + half - 1;

    ItemLayout layout;
    layout.background = area.adjusted(0, 0, -1, 0);
    layout.hoverLine = {area.left() + 1, area.bottom(), area.right() - 1, area.bottom()};
    layout.separator = {area.left() + 2, separatorRow, area.right() - 3, separatorRow};
    layout.iconColumn = visual({area.left(), area.top(), iconWidth, area.height()});
    layout.text = visual(text);
    layout.shortcut = visual({text.topRight(), QPoint(area.right(), text.bottom())});
    layout.mark = visual({area.left() + area.width() - kMarkRightMargin - half,
                          area.top() + half - half / 2, half, half});
    return layout;
}

class MenuItemPainter
{
public:
    MenuItemPainter(const RUXCustomMenu &menu, const QStyleOptionMenuItem &item, QPainter *painter)
        : m_menu(menu)
        , m_item(item)
        , m_painter(painter)
        , m_style(menu.style()->proxy())
        , m_layout(layOutItem(item))
    {
    }

    void paint() const;

private:
    bool isEnabled() const { return m_item.state.testFlag(QStyle::State_Enabled); }
    bool isSelected() const { return m_item.state.testFlag(QStyle::State_Selected); }
    bool isChecked() const
    {
        return m_item.checkType != QStyleOptionMenuItem::NotCheckable && m_item.checked;
    }

    // A disabled item can be selected. It then has the hover background under disabled text.
    ItemStatus itemStatus() const { return isSelected() ? Hover : textStatus(); }
    ItemStatus textStatus() const
    {
        if (!isEnabled())
            return Disabled;
        return isSelected() ? Hover : Normal;
    }

    QBrush fillBrush() const;
    QStyleOptionMenuItem markOption() const;
    bool drawMarkImage(const QString &attribute, ItemStatus status) const;

    void drawBackground() const;
    void drawLine(const QLine &line, const QString &colorAttribute) const;
    void drawIconPanel() const;
    void drawIcon() const;
    void drawCheckMark() const;
    void drawLabel() const;
    void drawText(const QRect &rect, const QString &text) const;
    void drawArrow() const;

    const RUXCustomMenu &m_menu;
    const QStyleOptionMenuItem &m_item;
    QPainter *const m_painter;
    const QStyle *const m_style;
    const ItemLayout m_layout;
};

void MenuItemPainter::paint() const
{
    drawBackground();
    if (itemStatus() == Hover)
        drawLine(m_layout.hoverLine, kHoverLineColor);
    if (m_item.menuItemType == QStyleOptionMenuItem::Separator) {
        drawLine(m_layout.separator, kSeparatorColor);
        return;
    }

    if (!m_item.icon.isNull()) {
        drawIconPanel();
        drawIcon();
    } else if (isChecked()) {
        drawCheckMark();
    }
    m_painter->setPen(m_menu.cFontColor(textStatus(), kMenuItemQualifier));
    if (!m_item.text.isEmpty())
        drawLabel();
    if (m_item.menuItemType == QStyleOptionMenuItem::SubMenu)
        drawArrow();
}

QBrush MenuItemPainter::fillBrush() const
{
    bool found = false;
    const QBrush brush =
        m_menu.cBackgroundColor(itemStatus(), m_layout.background, kMenuItemQualifier, &found);
    return found ? brush
                 : m_item.palette.brush(isSelected() ? QPalette::Highlight : QPalette::Button);
}

QStyleOptionMenuItem MenuItemPainter::markOption() const
{
    QStyleOptionMenuItem option = m_item;
    option.rect = m_layout.mark;
    option.state &= QStyle::State_Enabled;
    return option;
}

/// False if the skin names no image, and the style has to draw the mark.
bool MenuItemPainter::drawMarkImage(const QString &attribute, ItemStatus status) const
{
    const QString path = m_menu.cAttributeValue(attribute, status);
    SkinImage(path).drawAligned(m_painter, m_layout.mark, Qt::AlignCenter);
    return !path.isEmpty();
}

void MenuItemPainter::drawBackground() const
{
    const QString image = m_menu.cBackgroundImage(itemStatus(), kMenuItemQualifier);
    if (image.isEmpty() && itemStatus() == Hover)
        m_painter->fillRect(m_layout.background, fillBrush());
    else
        SkinImage(image).draw(m_painter, m_layout.background);
}

void MenuItemPainter::drawLine(const QLine &line, const QString &colorAttribute) const
{
    m_painter->setPen(string2Color(m_menu.cAttributeValue(colorAttribute)));
    m_painter->drawLine(line);
}

void MenuItemPainter::drawIconPanel() const
{
    if (!isChecked() && textStatus() != Hover)
        return;
    const QBrush fill = isSelected()
                            ? fillBrush()
                            : QBrush(m_item.palette.color(QPalette::Light), Qt::Dense4Pattern);
    qDrawShadePanel(m_painter, m_layout.iconColumn, m_item.palette, isChecked(), 1, &fill);
}

void MenuItemPainter::drawIcon() const
{
    QIcon::Mode mode = QIcon::Disabled;
    if (isEnabled())
        mode = isSelected() ? QIcon::Active : QIcon::Normal;
    const int extent = m_style->pixelMetric(QStyle::PM_SmallIconSize, &m_item, &m_menu);
    const QPixmap pixmap = m_item.icon.pixmap(extent, mode, isChecked() ? QIcon::On : QIcon::Off);

    QRect target(0, 0, int(pixmap.width() / pixmap.devicePixelRatio()),
                 int(pixmap.height() / pixmap.devicePixelRatio()));
    target.moveCenter(m_layout.iconColumn.center());
    m_painter->setPen(m_item.palette.color(QPalette::Text)); // the colour of a one-bit icon
    m_painter->drawPixmap(target.topLeft(), pixmap);
}

void MenuItemPainter::drawCheckMark() const
{
    if (drawMarkImage(kCheckImage, itemStatus()))
        return;
    QStyleOptionMenuItem option = markOption();
    option.state.setFlag(QStyle::State_On, isSelected());
    m_style->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &option, m_painter, &m_menu);
}

void MenuItemPainter::drawLabel() const
{
    m_painter->save();
    const int tab = m_item.text.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        drawText(m_layout.shortcut, m_item.text.mid(tab + 1));

    QFont font = m_menu.font();
    if (m_item.menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setBold(true);
    m_painter->setFont(font);
    drawText(m_layout.text, m_item.text.left(tab));
    m_painter->restore();
}

void MenuItemPainter::drawText(const QRect &rect, const QString &text) const
{
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine
                      | mnemonicFlags(m_style, &m_item, &m_menu);
    if (itemStatus() == Disabled
        && m_style->styleHint(QStyle::SH_EtchDisabledText, &m_item, &m_menu)) {
        const QPen textPen = m_painter->pen();
        m_painter->setPen(m_item.palette.color(QPalette::Light));
        m_painter->drawText(rect.translated(1, 1), flags, text);
        m_painter->setPen(textPen);
    }
    m_painter->drawText(rect, flags, text);
}

void MenuItemPainter::drawArrow() const
{
    if (drawMarkImage(kArrowImage, textStatus()))
        return;
    QStyleOptionMenuItem option = markOption();
    if (isSelected()) {
        option.palette.setColor(QPalette::ButtonText,
                                option.palette.color(QPalette::HighlightedText));
    }
    m_style->drawPrimitive(m_item.direction == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft
                                                               : QStyle::PE_IndicatorArrowRight,
                           &option, m_painter, &m_menu);
}

} // namespace

void paintMenuItem(const RUXCustomMenu &menu, const QStyleOptionMenuItem &item, QPainter *painter)
{
    MenuItemPainter(menu, item, painter).paint();
}
