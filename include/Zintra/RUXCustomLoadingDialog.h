#pragma once

#include <Zintra/ZintraExport.h>

#include <QDialog>

#include <memory>

class RUXCustomLoadingDialogPrivate;

/// A frameless busy indicator: an animation beside a text. Hot keys are suspended while it shows.
///
/// A skin gives it the colour keys RUXCustom_Loading_Background and RUXCustom_Loading_Font and the
/// animation ":/Zintra/dialog/Loading.gif", without which it shows its text alone.
///
/// The static functions keep one modal dialog for each id. Any of them creates it, as a child of
/// RUXCustom::mainDialog() or else of the active window, and it lives as long as that parent. The
/// animation moves only while the event loop runs.
class ZINTRA_EXPORT RUXCustomLoadingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RUXCustomLoadingDialog(QWidget *parent = nullptr);
    ~RUXCustomLoadingDialog() override;

    /// Also the window title. The dialog becomes as wide as the text needs, at most as its screen.
    void SetLabelText(const QString &text);
    /// Shows a still image in place of the animation.
    void SetLabelImage(const QString &path);

    /// Creates the dialog ahead of its first use, without showing it.
    static void initLoading(int id = 0);
    /// Shows the dialog over the middle of the main dialog, or gives the shown one a new text.
    static void showLoading(const QString &text, int id = 0);
    /// The same, but returns only when the dialog is closed.
    static void execLoading(const QString &text, int id = 0);
    static void hideLoading(int id = 0);
    static bool isLoading(int id = 0);

    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    void customEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ZINTRA_NO_EXPORT void InitWidget();
    ZINTRA_NO_EXPORT void applyBackground();
    ZINTRA_NO_EXPORT void runUntilClosed();

    const std::unique_ptr<RUXCustomLoadingDialogPrivate> d;
};
