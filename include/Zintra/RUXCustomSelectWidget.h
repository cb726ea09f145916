#pragma once

#include <Zintra/RUXCustomLineEdit.h>

/// A line edit, 32 pixels high, whose button asks the host to let the user choose something.
///
/// Styled as a RUXCustomLineEdit with the selector "GrayWhite". The text stays editable.
class ZINTRA_EXPORT RUXCustomSelectWidget : public RUXCustomLineEdit
{
    Q_OBJECT

public:
    explicit RUXCustomSelectWidget(QWidget *parent = nullptr);
    ~RUXCustomSelectWidget() override;

    void cSetSelectBtnImg(const QString &path, RUXCustom::ItemStatus status = RUXCustom::Normal);

Q_SIGNALS:
    /// The button was clicked.
    void SigSelectBtn();

private Q_SLOTS:
    ZINTRA_NO_EXPORT void OnBtnSelect();
};
