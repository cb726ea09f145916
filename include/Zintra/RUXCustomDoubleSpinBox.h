#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QDoubleSpinBox>

/// A spin box for whole numbers beyond the range of int; otherwise like RUXCustomSpinBox.
///
/// Styled by the sheet "CustomDoubleSpinBox", whose rules can select on the properties
/// StyleSelector and LanguageString. It shows no decimals, whatever setDecimals() says.
class ZINTRA_EXPORT RUXCustomDoubleSpinBox : public QDoubleSpinBox, public RUXCustomQssHelper
{
    Q_OBJECT
    Q_PROPERTY(QString StyleSelector READ cStyleSelector WRITE cSetStyleSelector)
    Q_PROPERTY(QString LanguageString READ cLanguageString)

public:
    explicit RUXCustomDoubleSpinBox(QWidget *parent = nullptr,
                                    RUXCustom::CommonStyleSelector selector = RUXCustom::GrayWhite);
    ~RUXCustomDoubleSpinBox() override;

    /// The line edit inside the spin box.
    QLineEdit *cInterLineEdit() const;

    /// The nearest qint64, a half rounded away from zero, without group separators.
    QString textFromValue(double value) const override;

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
