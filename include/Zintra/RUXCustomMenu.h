#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QMenu>

/// A pop-up menu whose frame and items are painted from style attributes.
///
/// Styled as "RUXCustomMenu": the frame by the background and border attributes; the items by
/// BackgroundColor, BackgroundImage, FontColor, FontFamily and FontSize with the qualifier "item",
/// and by HoverLineColor, SeparatorColor, CheckImage and ArrowImage. Only the hovered item is
/// filled with its colour. With a Qt style sheet of its own, QMenu paints it.
///
/// addMenu() with a title makes a plain QMenu: for a styled sub-menu, pass it a RUXCustomMenu.
/// As with any QMenu, an action must not delete the menu or its parent: use deleteLater().
class ZINTRA_EXPORT RUXCustomMenu : public QMenu, public RUXCustomObject
{
    Q_OBJECT

public:
    explicit RUXCustomMenu(QWidget *parent = nullptr);
    explicit RUXCustomMenu(const QString &title, QWidget *parent = nullptr);
    ~RUXCustomMenu() override;

    /// \name Items
    /// Colours lose their alpha. As with any value set from code, the first one hides the skin's
    /// other values of the attribute, the frame's included, until the next skin change.
    ///@{
    void cSetItemBackgroundColor(const QColor &color,
                                 RUXCustom::ItemStatus status = RUXCustom::Normal);
    void cSetItemBackgroundImage(const QString &path,
                                 RUXCustom::ItemStatus status = RUXCustom::Normal);
    void cSetItemFontColor(const QColor &color, RUXCustom::ItemStatus status = RUXCustom::Normal);
    ///@}

protected:
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    /// Paints one item into the option's rectangle, to which the painter is clipped.
    virtual void drawActionItem(QStyleOptionMenuItem *option, QPainter *painter);

private:
    ZINTRA_NO_EXPORT void applyItemFont();

    QStyle *const m_style;
};
