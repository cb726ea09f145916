#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QLineEdit>

class RUXCustomLineEditPrivate;
class RUXCustomPushButton;

/// A line edit with an optional search button at its right edge.
///
/// Styled by the sheet CustomLineEdit, in which "*PaddingLeft*" stands for 41 while the search
/// button is enabled and for 0 otherwise. The button is styled as "RUXCustomPushButton" nested in
/// the class "RUXCustomLineEdit", under the selector that the line edit was made with.
///
/// The first click after the focus came selects the whole text. There is no context menu, and a
/// read-only line edit passes every key on to its parent, those for copying included.
class ZINTRA_EXPORT RUXCustomLineEdit : public QLineEdit, public RUXCustomQssHelper
{
    Q_OBJECT
    Q_PROPERTY(QString StyleSelector READ cStyleSelector WRITE cSetStyleSelector)
    Q_PROPERTY(QString LanguageString READ cLanguageString)

public:
    /// Each stands for the selector string of its name.
    enum StyleSelector : int { Default, DarkBlack, GrayWhite };

    explicit RUXCustomLineEdit(QWidget *parent = nullptr, StyleSelector selector = GrayWhite);
    explicit RUXCustomLineEdit(const QString &text, QWidget *parent = nullptr,
                               StyleSelector selector = GrayWhite);
    ~RUXCustomLineEdit() override;

    /// The button comes or goes when the line edit is next shown.
    void cSetEnableSearchButton(bool enable);
    void cSetSearchBackImg(const QString &path, RUXCustom::ItemStatus status = RUXCustom::Normal);
    RUXCustomPushButton *getSearchButton() const;

    /// Whether the first click selects the whole text; on unless set.
    void cSetEnableIntoSelected(bool enable);

    void setVisible(bool visible) override;
    bool event(QEvent *event) override;

Q_SIGNALS:
    void cSigSearchClicked();

protected:
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const std::unique_ptr<RUXCustomLineEditPrivate> d;
};
