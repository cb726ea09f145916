#pragma once

#include <Zintra/ZintraExport.h>

#include <QDialog>

#include <memory>

class RUXCustomSaveDoneHintDlgPrivate;

/// A frameless strip that says that something was saved, with a "View" link that shows it in the
/// desktop's file manager. Hot keys are suspended while it shows.
///
/// A skin gives it the colour keys RUXCustom_SaveDoneHintDlg_Background, RUXCustom_Font_Gray (the
/// text) and RUXCustom_Button_Font (the link), and the icon ":/Zintra/Hint/success.png".
///
/// It accepts itself two seconds after its construction or the last SetMsgText(), shown or not.
class ZINTRA_EXPORT RUXCustomSaveDoneHintDlg : public QDialog
{
    Q_OBJECT

public:
    explicit RUXCustomSaveDoneHintDlg(QWidget *parent = nullptr, const QString &text = QString(),
                                      QString path = QString());
    ~RUXCustomSaveDoneHintDlg() override;

    /// `path` is a folder, which the link opens, or a file, which it shows in its folder and never
    /// opens or runs; a leading "/select," is dropped. With `multi` it lists files, separated by
    /// commas.
    void SetMsgText(const QString &text, QString path = QString(), bool multi = false);
    void SetIcon(const QPixmap &icon);
    void SetLinkBtnVisible(bool visible);

    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    ZINTRA_NO_EXPORT void OnTimerOut();
    ZINTRA_NO_EXPORT void OnLinkBtn();

private:
    ZINTRA_NO_EXPORT void InitWidget();
    ZINTRA_NO_EXPORT void InitCtrls();
    ZINTRA_NO_EXPORT void InitSignals();
    ZINTRA_NO_EXPORT void InitLayout();

    const std::unique_ptr<RUXCustomSaveDoneHintDlgPrivate> d;
};
