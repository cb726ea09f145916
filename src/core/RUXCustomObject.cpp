/*
 * Keeps the style state of one widget: the names and selector that pick its rules, the values
 * resolved from them and the values set from code. Changing a name or the selector only marks the
 * data dirty; reading an attribute or storing a value first calls refreshValues(), so that several
 * changes in a row cost one resolving. A skin change drops the resolved values and schedules a
 * repaint. m_objectData is the object that the base class holds in m_helperData, seen as its
 * derived type.
 */
#include <Zintra/RUXCustomObject.h>

#include "core/MixinData.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QPointer>
#include <QWidget>

using namespace RUXCustom;

namespace {

/// Whether Qt repaints the widget whenever it repaints the widget's parent.
bool isRepaintedWithParent(const QWidget *widget)
{
    // The window test has to come first: a widget without a parent is a window, so parentWidget()
    // is not null in the last condition.
    return !widget->isWindow() && !widget->autoFillBackground() && !widget->graphicsEffect()
           && !widget->testAttribute(Qt::WA_OpaquePaintEvent)
           && !widget->testAttribute(Qt::WA_PaintOnScreen)
           && widget->parentWidget()->updatesEnabled();
}

/// Schedules a repaint for a widget whose neighbours all need one too. Qt's cost of merging dirty
/// regions grows with the square of their number, so they ask for their common backdrop instead.
void updateWithNeighbours(QWidget *widget)
{
    // A hidden widget would otherwise have a visible ancestor repainted for nothing.
    if (!widget->isVisible())
        return;
    // Ten plain labels in one opaque panel thus make ten update() calls on the panel, not ten
    // separate dirty regions.
    while (isRepaintedWithParent(widget))
        widget = widget->parentWidget();
    widget->update();
}

} // namespace

RUXCustomObject::RUXCustomObject(QWidget *widget, const QString &, QString selector)
    : RUXCustomQssHelper(new RUXCustomObjectData(widget))
    , m_objectData(static_cast<RUXCustomObjectData *>(m_helperData.get()))
{
    m_objectData->selector = std::move(selector);
}

RUXCustomObject::~RUXCustomObject() = default;

void RUXCustomObject::cSetClassName(const QString &className)
{
    m_objectData->className = className;
    m_objectData->markDirty();
}

void RUXCustomObject::cSetParentClassName(const QString &parentClassName)
{
    m_objectData->parentClassName = parentClassName;
    m_objectData->markDirty();
}

void RUXCustomObject::cSetStyleSelector(CommonStyleSelector selector)
{
    cSetStyleSelector(commonStyleSelector(selector));
}

void RUXCustomObject::cSetStyleSelector(const QString &selector)
{
    // An unchanged selector keeps the resolved values, while the class name setters mark the data
    // dirty on each call.
    if (m_objectData->selector == selector)
        return;
    m_objectData->selector = selector;
    m_objectData->markDirty();
}

void RUXCustomObject::cCopyAttribute(RUXCustomObject *other)
{
    if (!other)
        return;
    RUXCustomObjectData &source = *other->m_objectData;
    // Brings the source up to date, so that the values copied below fit the names and flags copied
    // with them. The class name stays this object's own.
    source.refreshValues();

    m_objectData->parentClassName = source.parentClassName;
    m_objectData->selector = source.selector;
    m_objectData->dirty = source.dirty;
    m_objectData->flags = source.flags;
    m_objectData->resolvedValues = source.resolvedValues;
    m_objectData->valuesSetFromCode = source.valuesSetFromCode;
}

QString RUXCustomObject::cAttributeValue(const QString &name, ItemStatus status,
                                         const QStringList &qualifiers, bool *ok) const
{
    m_objectData->refreshValues();
    const QString value = m_objectData->resolveAttribute(name, status, qualifiers);
    // A value that is set but empty counts as not found.
    if (ok)
        *ok = !value.isEmpty();
    return value;
}

void RUXCustomObject::cSetAttributeValue(const QString &name, const QString &value,
                                         ItemStatus status, const QStringList &qualifiers)
{
    cStoreValue({name}, value, status, qualifiers);
}

bool RUXCustomObject::cStoreValue(const QStringList &names, const QString &value, ItemStatus status,
                                  const QStringList &qualifiers)
{
    // Tells an object that never had a widget, whose null pointer is normal, from one whose widget
    // is destroyed during the loop.
    const bool hasWidget = m_objectData->widget != nullptr;
    const QPointer<QWidget> alive(m_objectData->widget);
    for (const QString &name : names) {
        // Repeated for each name, since the notification for the one before may have marked the
        // data dirty.
        m_objectData->refreshValues();
        // The first value set from code for a name blanks the resolved values of that attribute;
        // later ones add to what code has set.
        if (!m_objectData->namesSetFromCode.contains(name)) {
            m_objectData->blankResolvedValues(
                [&name](const QString &key) { return isKeyOfAttribute(key, name); });
            m_objectData->namesSetFromCode.append(name);
        }
        m_objectData->storeOverride(name, value, status, qualifiers);
        cNotifyUpdateValue(name, value, status);
        // In classes such as RUXCustomWidget this object is part of the widget, so once that is
        // gone no member may be touched. The result tells the caller to stop too.
        if (hasWidget && !alive)
            return false;
        m_objectData->dropSizeHint();
    }
    return true;
}

void RUXCustomObject::cClearValue(const QString &name)
{
    // Matches by prefix: "ToolTipFont" blanks the keys of "ToolTipFontColor" and "ToolTipFontSize"
    // alike.
    m_objectData->blankResolvedValues(
        [&name](const QString &key) { return key.startsWith(name, Qt::CaseInsensitive); });
}

void RUXCustomObject::cResetAllValue()
{
    m_objectData->markDirty();
    m_objectData->refreshValues();
}

bool RUXCustomObject::cHasParameter(ObjectParameter bits) const
{
    m_objectData->refreshValues();
    // Zero asks whether no flag is set at all; otherwise each bit asked for must be set. With
    // flags 6, bits 2 gives true and bits 3 gives false.
    return bits == 0 ? m_objectData->flags == 0 : (m_objectData->flags & bits) == bits;
}

void RUXCustomObject::cSetParameter(ObjectParameter bits, bool on)
{
    m_objectData->refreshValues();
    m_objectData->setFlags(bits, on);
}

void RUXCustomObject::cSetIsUserFontFamily(bool on)
{
    m_objectData->setFlags(ParamPrivateFontFamily, on);
}

void RUXCustomObject::cCustomEvent(QEvent *event)
{
    if (!event || event->type() != RUXChangeSkinEvent::EventType)
        return;
    event->ignore();
    m_objectData->resolvedValues.clear();
    m_objectData->markDirty();
    // Nothing is resolved here; the new skin's values are looked up when they are next needed.
    if (m_objectData->widget)
        updateWithNeighbours(m_objectData->widget);
}

void RUXCustomObject::cLanguageChange()
{
    if (!m_objectData->takesNewLanguageFont())
        return;
    QFont font = m_objectData->widget->font();
    if (font.family() == globalFontFamily())
        return;
    font.setFamily(globalFontFamily());
    // Dropped before setFont(), which sends its change event at once, so that a layout asking
    // during it gets no outdated size.
    m_objectData->dropSizeHint();
    m_objectData->widget->setFont(font);
}

// Runs for each name that cStoreValue() stores, before the size hint is dropped. An override may
// delete the widget.
void RUXCustomObject::cNotifyUpdateValue(const QString & /*name*/, const QString & /*value*/,
                                         ItemStatus /*status*/)
{
}

bool RUXCustomObject::cDrawContent(QPainter * /*painter*/, QStyleOption * /*option*/)
{
    return false;
}
