#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QBrush>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QStyle>

class QEvent;
class QPainter;
class QStyleOption;
class RUXCustomObjectData;

/// The second base of the widgets that paint themselves from style attributes.
///
/// A value is looked up by name, qualifiers and status: first among the values set from code, then
/// under the widget's selector in its style class, then under "Default". A status without a value
/// takes the Normal one, unless the value is "#Empty#". The flag word (RUXCustom::ObjectParameter)
/// decides which of the values are painted.
///
/// No setter repaints. The first value set from code for an attribute hides the skin's values of
/// that attribute, for every status, until the next skin or selector change; values set from code
/// survive those. A getter's `ok` tells whether there was a value.
class ZINTRA_EXPORT RUXCustomObject : public RUXCustomQssHelper
{
public:
    /// `widget` is the widget that carries the mixin; the second argument is not used.
    explicit RUXCustomObject(QWidget *widget, const QString & = QString(),
                             QString selector = QStringLiteral("Default"));
    ~RUXCustomObject() override;

    /// \name Where the values come from
    ///@{
    void cSetClassName(const QString &className);
    /// With a parent class only the definition nested in that class counts, not the top-level one.
    void cSetParentClassName(const QString &parentClassName);
    void cSetStyleSelector(RUXCustom::CommonStyleSelector selector) override;
    void cSetStyleSelector(const QString &selector) override;
    /// Takes over the selector, parent class, flag word and all values of `other`.
    void cCopyAttribute(RUXCustomObject *other);
    ///@}

    /// \name Any attribute
    ///@{
    QString cAttributeValue(const QString &name, RUXCustom::ItemStatus status = RUXCustom::Normal,
                            const QStringList &qualifiers = {}, bool *ok = nullptr) const;
    void cSetAttributeValue(const QString &name, const QString &value,
                            RUXCustom::ItemStatus status = RUXCustom::Normal,
                            const QStringList &qualifiers = {});
    ///@}

    /// \name Flag word
    ///@{
    /// Whether all of `bits` are set; for 0, whether none is.
    bool cHasParameter(RUXCustom::ObjectParameter bits) const;
    void cSetParameter(RUXCustom::ObjectParameter bits, bool on = true);
    /// While on, the font family is the attribute "FontFamily" and not the language's.
    void cSetIsUserFontFamily(bool on);
    ///@}

    /// \name Background
    ///@{
    /// A gradient is scaled to `rect`, or to the widget if that is invalid.
    QBrush cBackgroundColor(RUXCustom::ItemStatus status = RUXCustom::Normal, QRect rect = QRect(),
                            const QStringList &qualifiers = {}, bool *ok = nullptr) const;
    void cSetBackgroundColor(const QString &color, RUXCustom::ItemStatus status = RUXCustom::Normal,
                             const QStringList &qualifiers = {});
    QString cBackgroundImage(RUXCustom::ItemStatus status = RUXCustom::Normal,
                             const QStringList &qualifiers = {}, bool *ok = nullptr) const;
    void cSetBackgroundImage(const QString &path, RUXCustom::ItemStatus status = RUXCustom::Normal,
                             const QStringList &qualifiers = {});
    /// Stores a rectangle for cDrawColorRect(), which also needs RUXCustom::ParamColorRect.
    void cSetColorRect(int index, const QRect &rect, const QBrush &brush);
    ///@}

    /// \name Border
    /// Setting AllEdge or AllCorner sets each of the four too; a getter reads the one it is given.
    ///@{
    QBrush cBorderColor(RUXCustom::BorderEdge edge = RUXCustom::AllEdge,
                        RUXCustom::ItemStatus status = RUXCustom::Normal,
                        const QStringList &qualifiers = {}, QRect rect = QRect(),
                        bool *ok = nullptr) const;
    void cSetBorderColor(const QString &color, RUXCustom::BorderEdge edge = RUXCustom::AllEdge,
                         RUXCustom::ItemStatus status = RUXCustom::Normal,
                         const QStringList &qualifiers = {});
    QString cBorderImage(RUXCustom::ItemStatus status = RUXCustom::Normal,
                         const QStringList &qualifiers = {}, bool *ok = nullptr) const;
    void cSetBorderImage(const QString &path, RUXCustom::ItemStatus status = RUXCustom::Normal,
                         const QStringList &qualifiers = {});
    int cBorderRadius(RUXCustom::BorderCorner corner = RUXCustom::AllCorner,
                      RUXCustom::ItemStatus status = RUXCustom::Normal,
                      const QStringList &qualifiers = {}, bool *ok = nullptr) const;
    /// A radius of 0 for AllCorner switches rounding off.
    void cSetBorderRadius(int radius, RUXCustom::BorderCorner corner = RUXCustom::AllCorner,
                          RUXCustom::ItemStatus status = RUXCustom::Normal,
                          const QStringList &qualifiers = {});
    int cBorderWidth(RUXCustom::BorderEdge edge = RUXCustom::AllEdge,
                     RUXCustom::ItemStatus status = RUXCustom::Normal,
                     const QStringList &qualifiers = {}, bool *ok = nullptr) const;
    void cSetBorderWidth(int width, RUXCustom::BorderEdge edge = RUXCustom::AllEdge,
                         RUXCustom::ItemStatus status = RUXCustom::Normal,
                         const QStringList &qualifiers = {});
    ///@}

    /// \name Font
    /// Family and size fall back to the widget's font; their setters change that font at once,
    /// whatever the status. Sizes are in pixels.
    ///@{
    QColor cFontColor(RUXCustom::ItemStatus status = RUXCustom::Normal,
                      const QStringList &qualifiers = {}, bool *ok = nullptr) const;
    void cSetFontColor(const QString &color, RUXCustom::ItemStatus status = RUXCustom::Normal,
                       const QStringList &qualifiers = {});
    QString cFontFamily(RUXCustom::ItemStatus status = RUXCustom::Normal,
                        const QStringList &qualifiers = {}, bool *ok = nullptr) const;
    void cSetFontFamily(const QString &family, RUXCustom::ItemStatus status = RUXCustom::Normal,
                        const QStringList &qualifiers = {});
    int cFontSize(RUXCustom::ItemStatus status = RUXCustom::Normal,
                  const QStringList &qualifiers = {}, bool *ok = nullptr) const;
    void cSetFontSize(int size, RUXCustom::ItemStatus status = RUXCustom::Normal,
                      const QStringList &qualifiers = {});
    /// The widget's font with the skin applied; the same for every status and qualifier.
    QFont cFont(RUXCustom::ItemStatus status = RUXCustom::Normal,
                const QStringList &qualifiers = {}) const;
    void cSetFont(const QFont &font, RUXCustom::ItemStatus status = RUXCustom::Normal,
                  const QStringList &qualifiers = {});
    /// Gives the widget a family that language and skin changes leave alone.
    void cSetPrivateFontFamily(const QString &family) override;
    ///@}

    /// Paints a whole control. `option` is the Qt style option of that kind of control, and is
    /// changed on the way. For a slider it must be a RUXCustomSliderStyleOption.
    void cDrawWidget(RUXCustom::CustomWidgetType type, QPainter *painter, const QRect &rect,
                     QStyleOption *option);

protected:
    /// Call it on QEvent::LanguageChange. Takes the new font family if that changed.
    void cLanguageChange() override;
    /// Runs after every value set from code.
    virtual void cNotifyUpdateValue(const QString &name, const QString &value,
                                    RUXCustom::ItemStatus status);
    /// Runs after a push button's background and border are painted. Return true if it has painted
    /// the contents, and the button's icon and text are left out. Like any paint handler, it must
    /// not delete the widget.
    virtual bool cDrawContent(QPainter *painter, QStyleOption *option);

    /// Call it from customEvent() to follow skin changes.
    void cCustomEvent(QEvent *event);
    /// Call it from resizeEvent() to cut a widget with rounded corners to its shape.
    void cResizeEvent();

    /// Blanks every value from the skin whose key begins with `name`, so "Icon" also blanks
    /// "IconAlignment". A value set from code blanks only the keys of its own attribute.
    void cClearValue(const QString &name);
    /// Reads the values from the skin again, now.
    void cResetAllValue();

    /// Whether a background colour or image was drawn; the base image alone does not count.
    bool cDrawBackground(QPainter *painter, const QRect &rect,
                         RUXCustom::ItemStatus status = RUXCustom::Normal,
                         const QStringList &qualifiers = {});
    /// Whether a border image or the edges were drawn.
    bool cDrawBorder(QPainter *painter, const QRect &rect,
                     RUXCustom::ItemStatus status = RUXCustom::Normal,
                     const QStringList &qualifiers = {});
    /// Fills the colour rectangles that lie inside `rect`, cut to its rounded outline.
    void cDrawColorRect(QPainter *painter, const QRect &rect);

    /// Fills arrays of four, in the order of BorderEdge and BorderCorner; any may be null.
    void cGetBorderParameter(int *widths, QSize *radii, QBrush *colours,
                             const QRect &rect = QRect(),
                             RUXCustom::ItemStatus status = RUXCustom::Normal,
                             const QStringList &qualifiers = {}) const;
    RUXCustom::ItemStatus cGetItemStatus(QStyle::State state) const;
    /// The size hint of a push button, check box or radio button; (-1, -1) for other widgets.
    QSize cSizeHint(QStyleOption *option) const;

private:
    /// Sets the value under each name. Returns false if cNotifyUpdateValue() deleted the widget.
    ZINTRA_NO_EXPORT bool cStoreValue(const QStringList &names, const QString &value,
                                      RUXCustom::ItemStatus status, const QStringList &qualifiers);

    ZINTRA_NO_EXPORT void cDrawCheckBox(RUXCustom::CustomWidgetType type, QPainter *painter,
                                        const QRect &rect, QStyleOption *option, QWidget *widget);
    ZINTRA_NO_EXPORT void cDrawPushButton(RUXCustom::CustomWidgetType type, QPainter *painter,
                                          const QRect &rect, QStyleOption *option, QWidget *widget);
    ZINTRA_NO_EXPORT void cDrawComboBox(RUXCustom::CustomWidgetType type, QPainter *painter,
                                        const QRect &rect, QStyleOption *option, QWidget *widget);
    ZINTRA_NO_EXPORT void cDrawSlider(RUXCustom::CustomWidgetType type, QPainter *painter,
                                      const QRect &rect, QStyleOption *option, QWidget *widget);

    RUXCustomObjectData *const m_objectData; // owned by the base
};
