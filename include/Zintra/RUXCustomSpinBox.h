#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QSpinBox>

/// A spin box that reports focus changes and mouse releases, and takes part in the hot keys.
///
/// Styled by the sheet "CustomSpinBox", whose rules can select on the properties StyleSelector and
/// LanguageString. The mouse wheel never changes the value: it goes to the parent.
class ZINTRA_EXPORT RUXCustomSpinBox : public QSpinBox, public RUXCustomQssHelper
{
    Q_OBJECT
    Q_PROPERTY(QString StyleSelector READ cStyleSelector WRITE cSetStyleSelector)
    Q_PROPERTY(QString LanguageString READ cLanguageString)

public:
    explicit RUXCustomSpinBox(QWidget *parent = nullptr,
                              RUXCustom::CommonStyleSelector selector = RUXCustom::GrayWhite);
    ~RUXCustomSpinBox() override;

    /// The line edit inside the spin box.
    QLineEdit *cInterLineEdit() const;

    bool event(QEvent *event) override;

Q_SIGNALS:
    /// The spin box is getting the focus. Qt goes on using it, so a receiver must not delete it.
    void SigForceIn();
    /// It is losing the focus; what was typed may not have become its value yet.
    void SigForceOut();
    /// A mouse button was released, as at the end of a click on an arrow.
    void SigSaveParam();

protected:
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
