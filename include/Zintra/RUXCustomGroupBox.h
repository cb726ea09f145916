#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QGroupBox>

class RUXCustomGroupBoxPrivate;

/// A group box that reports the toggling of its check box with an index, so that one slot can
/// serve several boxes.
///
/// Styled by the sheet "CustomGroupBox", whose rules can select on the property LanguageString.
class ZINTRA_EXPORT RUXCustomGroupBox : public QGroupBox, public RUXCustomQssHelper
{
    Q_OBJECT
    Q_PROPERTY(QString LanguageString READ cLanguageString)

public:
    explicit RUXCustomGroupBox(QWidget *parent = nullptr);
    explicit RUXCustomGroupBox(const QString &title, QWidget *parent = nullptr);
    ~RUXCustomGroupBox() override;

    /// -1 unless set.
    void SetIndex(int index);

Q_SIGNALS:
    /// Comes with every toggled().
    void Toggled(int iIndex, bool bChecked);

protected:
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;

private Q_SLOTS:
    ZINTRA_NO_EXPORT void OnToggled(bool bChecked);

private:
    const std::unique_ptr<RUXCustomGroupBoxPrivate> d;
};
