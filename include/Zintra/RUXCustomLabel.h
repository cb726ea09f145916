#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QLabel>

class RUXCustomLabelPrivate;

/// A label whose font, colours and picture come from style attributes, with a click signal.
///
/// Styled as "RUXCustomLabel" by FontColor, FontSize, BackgroundColor, BackgroundImage (its
/// picture) and the border attributes, with Hover values under the mouse. A new label has the
/// skin's font only: colours and picture follow at cSetStyleSelector(), when the mouse enters or
/// leaves, and at a skin change. Normal values set from code show at once, and only a background
/// colour set from code makes the label fill its background.
class ZINTRA_EXPORT RUXCustomLabel : public QLabel, public RUXCustomObject
{
    Q_OBJECT

public:
    explicit RUXCustomLabel(QWidget *parent = nullptr);
    explicit RUXCustomLabel(const QString &text, QWidget *parent = nullptr);
    ~RUXCustomLabel() override;

    /// Shortens the text to the label's present width. The full text is not kept.
    void cDisplayElidedText();

    using RUXCustomObject::cSetStyleSelector;
    void cSetStyleSelector(const QString &selector) override;

Q_SIGNALS:
    /// Any mouse button was released on the label.
    void clicked();

protected:
    void cNotifyUpdateValue(const QString &name, const QString &value,
                            RUXCustom::ItemStatus status) override;

    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ZINTRA_NO_EXPORT void refreshLabelStyle(RUXCustom::ItemStatus status);

    const std::unique_ptr<RUXCustomLabelPrivate> d;
};
