#pragma once

#include <Zintra/RUXCustomGlobal.h>

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <memory>

class QKeyEvent;
class QWidget;
class RUXCustomQssHelperData;

/// The second base of the widgets that keep Qt's painting and take one of the skin's style sheets.
///
/// It holds the selector and answers for the language; widgets publish the two as the properties
/// StyleSelector and LanguageString, on which a sheet's rules can select.
class ZINTRA_EXPORT RUXCustomQssHelper
{
    Q_DISABLE_COPY_MOVE(RUXCustomQssHelper)

public:
    /// `widget` is the widget that carries the mixin.
    explicit RUXCustomQssHelper(QWidget *widget);
    virtual ~RUXCustomQssHelper();

    virtual void cSetStyleSelector(RUXCustom::CommonStyleSelector selector);
    /// Only stores the selector: a sheet already applied matches it when it is polished again.
    virtual void cSetStyleSelector(const QString &selector);
    QString cStyleSelector() const;

    void cSetUserData(const QVariant &value);
    QVariant cUserData() const;

    /// "Zh_cn" or "En_us"; empty until the style database exists.
    QString cLanguageString() const;

    /// Puts `family` in place of both languages' families in the widget's style sheet, and keeps
    /// language changes from touching the font.
    virtual void cSetPrivateFontFamily(const QString &family);

    /// \name Shadow
    /// These keep nothing and draw nothing; RUXCustomShadowWidget is the panel with a shadow.
    ///@{
    virtual void cSetShadowEnable(bool enable, QWidget *widget = nullptr);
    void cSetShadowBulrRadius(float radius);
    void cSetShadowColor(const QColor &color);
    void cSetShadowOffset(const QPointF &offset);
    bool cShadowEnable() const;
    float cShadowBulrRadius() const;
    QColor cShadowColor() const;
    QPointF cShadowOffset() const;
    ///@}

protected:
    /// Takes ownership of `data`.
    explicit RUXCustomQssHelper(RUXCustomQssHelperData *data);

    /// Call it on QEvent::LanguageChange. Polishes the widget again if the font family changed.
    virtual void cLanguageChange();

    /// Call it first in keyPressEvent() to take part in the hot keys.
    void cRespondHotKey(QKeyEvent *event);

private:
    friend class RUXCustomObject;

    const std::unique_ptr<RUXCustomQssHelperData> m_helperData;
};
